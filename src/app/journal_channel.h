#pragma once

#include "app/letterbox.h"
#include "platform/line_channel.h"
#include "runtime/array.h"
#include "runtime/journal.h"
#include "runtime/object.h"

#include <deque>
#include <optional>

namespace quillory {

/// Tells whoever watches the program in its window what happens in it, as lines that they can wait on: each
/// event of the journal, each frame once it is drawn, each touch that it takes and each change of focus.
/// It answers the questions that come, a line each and in turn:
/// - `place @lid+0,-80 210,198` asks where a place that a script names is, from the mouse at 210,198, in the
///   mouse's points. The answer is `FRAME place X,Y`, `none` while the target cannot be touched, or `shared
///   N` while N things have targets of that name.
/// - `hold FRAME` keeps the program from going past that frame until another hold or `go` comes, or the
///   watcher closes the standard input or goes; the questions after it wait for that frame. It is answered
///   with `FRAME held` once the program stands there. A touch that comes meanwhile (a finger that lands,
///   moves or lifts) moves the hold on by a frame: the program takes it, steps once, stands again and says
///   `held` once more. So each touch lands in the very frame after the one a script means, on a target found
///   in that frame, however busy the machine and however long the watcher takes to send the next.
/// - `hold FRAME KIND VALUE` stands instead in the frame in which the next event of that kind and value is
///   told, if it comes by FRAME (any `complete` will do); `hold` alone stands in the frame it is in.
/// - A hold for a frame already gone by is answered `FRAME past ASKED`, and the program stands where it is.
/// - Anything else is answered `FRAME unreadable QUESTION`, the question cut to its first `ECHOED` bytes, and
///   a line longer than LineBuffer::LONGEST `FRAME too-long LONGEST`; the program goes on as before.
class JournalChannel : public Object {
public:
    /// So much of an unreadable question is told back, enough to show which it was: the whole of the longest
    /// would make a line longer than a watcher takes.
    static constexpr std::size_t ECHOED = 80;

    /// Throws a std::runtime_error when the file cannot be written.
    explicit JournalChannel(const std::string& path);
    ~JournalChannel() override;

    /// True when the touch came in a held frame, and so moves the hold on to the next.
    bool tellTouch(std::string_view change);
    void tellFocus(bool hasFocus) { tell("focus", hasFocus ? "gained" : "lost"); }

    /// Before each step: whether it must wait for a touch.
    bool holdsSteps();

    /// Once a pass of the frame loop: the frame, when it is a new one, and the answers that are due.
    void tellFrameAndAnswer(const Letterbox& letterbox, const Window& window);

private:
    /// An event that a hold waits for.
    struct Awaited {
        Journal::Kind kind{};
        std::string value;
    };

    void hear(Journal::Kind kind, std::string_view value);
    void tell(std::string_view kind, std::string_view value);
    void tellUnreadable(std::string_view question);
    void takeQuestions();
    void takeHold(std::string_view question);
    /// Keeps the program from going past `frame`, or from none, and from the frame of the awaited event;
    /// `isHeld` when it already stands there.
    void holdAt(std::optional<std::int64_t> frame, std::optional<Awaited> awaited = std::nullopt,
                bool isHeld = false);
    void answer(const LineBuffer::Line& question, const Letterbox& letterbox, const Window& window);
    /// Nothing for a question that cannot be read.
    static std::optional<std::string> findPlace(const Array<std::string>& question,
                                                const Letterbox& letterbox, const Window& window);

    LineChannel _lines;
    std::deque<LineBuffer::Line> _questions;
    std::int64_t _toldFrame = -1;
    std::optional<std::int64_t> _holdFrame;
    std::optional<Awaited> _awaited; ///< Told before `_holdFrame`, it holds the program in its own frame.
    bool _isHeld = false;            ///< It has said that it stands at the frame held.
};

} // namespace quillory
