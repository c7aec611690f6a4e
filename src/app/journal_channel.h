#pragma once

#include "app/letterbox.h"
#include "platform/line_channel.h"
#include "runtime/journal.h"
#include "runtime/object.h"

namespace quillory {

/// Tells whoever watches the program in its window what happens in it, as lines that they can wait on: each
/// event of the journal, each frame once it is drawn, each touch that it takes and each change of focus. It
/// answers, in the window's pixels, where a place that a script names is: `place @lid+0,-80 210,198` asks for
/// a place from the finger at 210,198, and is answered with `FRAME place X,Y`, `none` while the target cannot
/// be touched, or `shared N` while N things have targets of that name.
class JournalChannel : public Object {
public:
    /// Throws a std::runtime_error when the file cannot be written.
    explicit JournalChannel(const std::string& path);
    ~JournalChannel() override;

    /// True when the touch ends a hold.
    bool tellTouch(std::string_view change);
    void tellFocus(bool hasFocus) { tell("focus", hasFocus ? "gained" : "lost"); }

    /// Once a pass of the frame loop: the frame, when it is a new one, and then the answers to the questions
    /// that have come meanwhile.
    void tellFrameAndAnswer(const Letterbox& letterbox, const Window& window, double now);

    /// Whether steps wait for the touch that was asked for; a second at most, for a watcher may fail to send
    /// it.
    bool holdsSteps(double now) const { return now < _holdUntil; }

private:
    void hear(Journal::Kind kind, std::string_view value);
    void tell(std::string_view kind, std::string_view value);
    std::string answer(std::string_view question, const Letterbox& letterbox, const Window& window,
                       double now);

    LineChannel _lines;
    std::int64_t _toldFrame = -1;
    double _holdUntil = 0;
};

} // namespace quillory
