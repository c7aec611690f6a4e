#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace quillory {

/// Bytes as they come in, given back a whole line at a time.
class LineBuffer {
public:
    void add(std::string_view bytes) { _bytes += bytes; }
    /// The next whole line, without its end, once it has all come.
    std::optional<std::string> take();

private:
    std::string _bytes;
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
    std::optional<std::string> receive();
    /// Whoever wrote to the standard input has closed it, or gone: no more lines will come.
    bool hasEnded() const { return _hasEnded; }

private:
    std::FILE* _out = nullptr;
    LineBuffer _incoming;
    int _stdinFlags = -1;
    bool _hasEnded = false;
};

} // namespace quillory
