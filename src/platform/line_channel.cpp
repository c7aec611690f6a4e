/*
 * Sends lines out through a file and takes lines in from a standard input set to non-blocking.
 * `receive` takes turns between asking the buffer for a line and reading another block, until a
 * line is there or nothing more can be read now. Between calls, `LineBuffer` remembers how far it
 * has searched and whether it is dropping an overlong line.
 */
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

void LineBuffer::add(std::string_view bytes) {
    if (_isDropping) {
        const std::size_t end = bytes.find('\n');
        if (end == std::string_view::npos) return;
        // Only what follows the newline is kept: "xx\nab" leaves "ab".
        bytes.remove_prefix(end + 1);
        _isDropping = false;
    }
    _bytes += bytes;
}

std::optional<LineBuffer::Line> LineBuffer::take() {
    const std::size_t end = _bytes.find('\n', _searched);
    if (end == std::string::npos) {
        _searched = _bytes.size();
        // Exactly `LONGEST` bytes may still become a valid line if the newline comes next; one
        // more cannot.
        if (_bytes.size() <= LONGEST) return std::nullopt;
        _bytes.clear();
        _searched = 0;
        _isDropping = true;
        return Line{.isTooLong = true};
    }
    // The newline of this overlong line is already here, so it is erased whole and nothing is left
    // to drop.
    Line line = end <= LONGEST ? Line{.text = _bytes.substr(0, end)} : Line{.isTooLong = true};
    _bytes.erase(0, end + 1);
    _searched = 0;
    return line;
}

std::optional<LineBuffer::Line> LineChannel::receive() {
    for (;;) {
        // The buffer comes first, since one block can bring several lines.
        if (std::optional<LineBuffer::Line> line = _incoming.take()) return line;
        char block[4096];
        const ssize_t count = ::read(STDIN_FILENO, block, sizeof block);
        if (count < 0 && errno == EINTR) continue;
        if (count == 0) _hasEnded = true;
        if (count <= 0) return std::nullopt;
        _incoming.add({block, static_cast<std::size_t>(count)});
    }
}

} // namespace quillory
