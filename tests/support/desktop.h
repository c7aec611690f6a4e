#pragma once

#include "platform/files.h"
#include "support/temp_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

namespace quillory {

/// As long as another process may take to start, end or bring something about, on a machine that runs the
/// sanitized build under load.
inline constexpr std::chrono::seconds PROCESS_PATIENCE{60};

/// Waits for something that another process brings about; false once `patience` has run out.
template <class Condition>
bool eventually(Condition isMet, std::chrono::milliseconds pause = std::chrono::milliseconds(20),
                std::chrono::milliseconds patience = PROCESS_PATIENCE) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!isMet()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(pause);
    }
    return true;
}

/// A pipe whose two ends close themselves; one of them may be handed to a Process.
class Pipe {
public:
    Pipe() {
        if (pipe2(_ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    ~Pipe() {
        closeReading();
        closeWriting();
    }

    int reading() const { return _ends[0]; }
    int writing() const { return _ends[1]; }
    /// Once the other process has its own, so that the pipe ends when it does.
    void closeReading() { close(0); }
    void closeWriting() { close(1); }

private:
    void close(int end) {
        if (_ends[end] >= 0) ::close(_ends[end]);
        _ends[end] = -1;
    }

    int _ends[2] = {-1, -1};
};

/// A shell command running in the background, until it ends or this goes.
class Process {
public:
    /// `handed` are this process's files that the command gets, each as {ours, its number there}.
    explicit Process(const std::string& command, const std::vector<std::pair<int, int>>& handed = {})
        : _command(command) {
        const std::string line = "exec " + command;
        const char* arguments[] = {"sh", "-c", line.c_str(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        for (const auto& [ours, theirs] : handed)
            posix_spawn_file_actions_adddup2(&actions, ours, theirs);
        const int failure =
            posix_spawnp(&_id, "sh", &actions, nullptr, const_cast<char**>(arguments), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (failure != 0) throw std::runtime_error("cannot run " + command);
    }

    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// Asks it to end, and ends it without warning if it does not.
    ~Process() {
        if (hasEnded()) return;
        ::kill(_id, SIGTERM);
        if (endsWithin(PROCESS_PATIENCE)) return;
        kill();
        waitpid(_id, nullptr, 0);
    }

    pid_t id() const { return _id; }

    /// Ends it without warning.
    void kill() { ::kill(_id, SIGKILL); }

    /// Once it ends; -1 when it is killed. Throws a std::runtime_error, naming the command, when it goes on
    /// for longer than `patience`.
    int exitStatus(std::chrono::milliseconds patience = PROCESS_PATIENCE) {
        if (!endsWithin(patience))
            throw std::runtime_error(
                fmt::format("{} has not ended after {:g} s", _command, patience.count() / 1000.0));
        return WIFEXITED(_status) ? WEXITSTATUS(_status) : -1;
    }

    /// Whether it has ended by then.
    bool endsWithin(std::chrono::milliseconds patience) {
        return eventually([&] { return hasEnded(); }, std::chrono::milliseconds(5), patience);
    }

private:
    bool hasEnded() { return _hasEnded = _hasEnded || waitpid(_id, &_status, WNOHANG) == _id; }

    std::string _command;
    pid_t _id = 0;
    int _status = 0;
    bool _hasEnded = false;
};

/// An X server of the test's own, with a fresh state folder, whose screen can be read.
class Desktop {
public:
    Desktop(int width, int height) : Desktop(width, height, Pipe()) {}

    /// One of the programs that are built beside the test. Leaks go unchecked, because the GL driver and
    /// D-Bus leave some behind when SDL unloads them; the plays check the same code without a window.
    /// There is no sound device, unless `variables` name a driver. It draws as it would outside the tests,
    /// with the renderer's own threads.
    Process start(std::string_view program, std::string_view options = "", std::string_view variables = "",
                  const std::vector<std::pair<int, int>>& handed = {}) const {
        return Process(fmt::format("env -C / -u WAYLAND_DISPLAY -u LP_NUM_THREADS -u "
                                   "MESA_SHADER_CACHE_DISABLE DISPLAY=:{} ALSOFT_DRIVERS=none "
                                   "LSAN_OPTIONS=detect_leaks=0 XDG_STATE_HOME='{}' {} '{}/{}' {}",
                                   _display, _folder.path().string(), variables, programDirectory(), program,
                                   options),
                       handed);
    }

    /// xdotool, reading its commands from `commands` a line at a time and carrying out each as it comes.
    Process startInput(int commands) const {
        return Process(fmt::format("env DISPLAY=:{} xdotool -", _display), {{commands, 0}});
    }

    /// Where the programs keep their progress.
    std::string stateFolder() const { return _folder / "quillory"; }

    /// The whole screen at once, for reading many pixels of one frame.
    struct Picture {
        int width = 0;
        std::vector<int> pixels;
        int at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    };
    Picture picture() const {
        Picture shot{_width, {}};
        shot.pixels.reserve(static_cast<std::size_t>(_width * _height));
        const std::string dump = readFile(_folder / "Xvfb_screen0").value_or("");
        if (dump.size() < MAP_ENTRY_SIZE * 8) throw std::runtime_error("the screen cannot be read");
        const auto field = [&](std::size_t offset) {
            std::uint32_t value = 0;
            std::memcpy(&value, dump.data() + offset, sizeof value);
            return ntohl(value);
        };
        const std::size_t pixels = field(HEADER_SIZE) + field(MAP_ENTRIES) * MAP_ENTRY_SIZE;
        if (dump.size() < pixels + field(BYTES_A_ROW) * _height)
            throw std::runtime_error("the screen is cut short");
        for (int y = 0; y < _height; ++y)
            for (int x = 0; x < _width; ++x) {
                std::uint32_t value = 0;
                std::memcpy(&value, dump.data() + pixels + y * field(BYTES_A_ROW) + x * 4, sizeof value);
                shot.pixels.push_back(static_cast<int>(value & 0xFFFFFF));
            }
        return shot;
    }

    /// The server keeps its screen in an XWD file: big-endian header fields, a colour map, then the pixels.
    int colorAt(int x, int y) const {
        std::ifstream dump(_folder / "Xvfb_screen0", std::ios::binary);
        dump.exceptions(std::ios::failbit);
        const auto word = [&](std::streamoff offset) {
            std::uint32_t value = 0;
            dump.seekg(offset).read(reinterpret_cast<char*>(&value), sizeof value);
            return value;
        };
        const auto field = [&](int offset) { return ntohl(word(offset)); };
        const std::streamoff pixels = field(HEADER_SIZE) + field(MAP_ENTRIES) * MAP_ENTRY_SIZE;
        return static_cast<int>(word(pixels + y * field(BYTES_A_ROW) + x * 4) & 0xFFFFFF);
    }

private:
    static constexpr int HEADER_SIZE = 0, BYTES_A_ROW = 48, MAP_ENTRIES = 76, MAP_ENTRY_SIZE = 12;

    /// The server says its display's number on `number` once it is ready.
    Desktop(int width, int height, Pipe&& number)
        : _width(width), _height(height),
          _server(fmt::format("Xvfb -screen 0 {}x{}x24 -nocursor -noreset -fbdir '{}' -displayfd 1", width,
                              height, _folder.path().string()),
                  {{number.writing(), 1}}) {
        number.closeWriting();
        char digit = 0;
        pollfd said{.fd = number.reading(), .events = POLLIN, .revents = 0};
        const int patience = static_cast<int>(std::chrono::milliseconds(PROCESS_PATIENCE).count());
        while (::poll(&said, 1, patience) == 1 && ::read(number.reading(), &digit, 1) == 1 && digit != '\n')
            _display += digit;
        if (_display.empty() || digit != '\n')
            throw std::runtime_error(
                fmt::format("Xvfb did not say its display's number within {} s", PROCESS_PATIENCE.count()));
    }

    int _width, _height;
    TempFolder _folder;
    Process _server;
    std::string _display;
};

} // namespace quillory
