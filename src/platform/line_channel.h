#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace quillory {

/// Bytes as they come in, given back a whole line at a time. A line longer than `LONGEST` is given back
/// at once as one that is too long, without its text, and the rest of it is dropped as it comes, so that
/// a line that never ends costs no more than one that does.
class LineBuffer {
public:
    static constexpr std::size_t LONGEST = 4096;

    struct Line {
        std::string text;
        bool isTooLong = false;
        bool operator==(std::string_view other) const { return !isTooLong && text == other; }
    };

    void add(std::string_view bytes);
    /// The next whole line, without its end, once it has all come, or once it is too long.
    std::optional<Line> take();

private:
    std::string _bytes;
    std::size_t _searched = 0; ///< Of `_bytes`, the part known to hold no line's end.
    bool _isDropping = false;  ///< The rest of a line that was too long is still to come.
};

/// Lines of text to and from whoever watches the program: out to a file, each written through at once, and
/// in on the standard input, taken as they come.
class LineChannel {
public:
    /// Throws a std::runtime_error when the file cannot be opened for writing.
    explicit LineChannel(const std::string& path);
    LineChannel(const LineChannel&) = delete;
    LineChannel& operator=(const LineChannel&) = delete;
    ~LineChannel();

    void send(std::string_view line);

    /// The next whole line that has come in, without waiting for one.
    std::optional<LineBuffer::Line> receive();
    /// Whoever wrote to the standard input has closed it, or gone: no more lines will come.
    bool hasEnded() const { return _hasEnded; }

private:
    std::FILE* _out = nullptr;
    LineBuffer _incoming;
    int _stdinFlags = -1;
    bool _hasEnded = false;
};

} // namespace quillory
