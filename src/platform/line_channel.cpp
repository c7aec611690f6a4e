#include "platform/line_channel.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace quillory {

LineChannel::LineChannel(const std::string& path) : _out(std::fopen(path.c_str(), "we")) {
    if (!_out) throw std::runtime_error("cannot write to " + path);
    _stdinFlags = ::fcntl(STDIN_FILENO, F_GETFL);
    if (_stdinFlags >= 0) ::fcntl(STDIN_FILENO, F_SETFL, _stdinFlags | O_NONBLOCK);
}

/// The standard input may be shared with a shell that reads it after us, so it is given back as it came.
LineChannel::~LineChannel() {
    if (_stdinFlags >= 0) ::fcntl(STDIN_FILENO, F_SETFL, _stdinFlags);
    std::fclose(_out);
}

void LineChannel::send(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), _out);
    std::fputc('\n', _out);
    std::fflush(_out);
}

std::optional<std::string> LineBuffer::take() {
    const std::size_t end = _bytes.find('\n');
    if (end == std::string::npos) return std::nullopt;
    std::string line = _bytes.substr(0, end);
    _bytes.erase(0, end + 1);
    return line;
}

std::optional<std::string> LineChannel::receive() {
    for (;;) {
        if (std::optional<std::string> line = _incoming.take()) return line;
        char block[4096];
        const ssize_t count = ::read(STDIN_FILENO, block, sizeof block);
        if (count < 0 && errno == EINTR) continue;
        if (count == 0) _hasEnded = true;
        if (count <= 0) return std::nullopt;
        _incoming.add({block, static_cast<std::size_t>(count)});
    }
}

} // namespace quillory
