#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace quillory {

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

private:
    std::FILE* _out = nullptr;
    std::string _incoming;
    int _stdinFlags = -1;
};

} // namespace quillory
