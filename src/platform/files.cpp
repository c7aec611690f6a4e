/*
 * Finds the program's folders and reads and writes whole files through POSIX descriptors. Failures
 * come back as false, an empty optional or an empty string, except that requireBundle throws.
 * writeFile overwrites in place, while replaceFile builds a draft beside the target and renames
 * it, so that readers find either the old contents or the new.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace quillory {
namespace {

namespace fs = std::filesystem;

/// An open file that closes itself.
class Descriptor {
public:
    // O_CLOEXEC keeps the file from leaking into programs that this one starts.
    Descriptor(const std::string& path, int flags) : _number(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    ~Descriptor() {
        if (isOpen()) ::close(_number);
    }

    bool isOpen() const { return _number >= 0; }
    bool sync() const { return ::fsync(_number) == 0; }
    // Waits for any other holder. The lock goes when the descriptor is closed.
    void lock() const { ::flock(_number, LOCK_EX); }

    // The system may take part of the bytes at a time, so the rest is offered again, as it is
    // after an interrupting signal. A file that did not open gives false even for empty bytes.
    bool write(std::string_view bytes) const {
        while (isOpen() && !bytes.empty()) {
            const ssize_t count = ::write(_number, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) bytes.remove_prefix(count);
        }
        return isOpen();
    }

    // A file that did not open fails at the first read, so readFile needs no check of its own. An
    // empty file gives an empty string, not nullopt.
    std::optional<std::string> readAll() const {
        std::string bytes;
        char block[1 << 16];
        while (const ssize_t count = ::read(_number, block, sizeof block)) {
            if (count < 0 && errno != EINTR) return std::nullopt;
            if (count > 0) bytes.append(block, count);
        }
        return bytes;
    }

private:
    int _number = -1;
};

constexpr int OVERWRITE = O_WRONLY | O_CREAT | O_TRUNC;

std::string folderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    // A bare name such as "a.txt" has no parent, and "." stands for the current folder.
    return folder.empty() ? "." : folder.string();
}

std::string& currentBundle() {
    // Built at the first call and kept, so setBundleDirectory can replace it through the
    // reference.
    static std::string directory = programDirectory() + "/bundle";
    return directory;
}

/// The XDG rules say to ignore a relative path.
std::string absolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : "";
}

} // namespace

std::string programDirectory() {
    std::error_code ignored;
    // If the link cannot be read the path is empty, and the answer is ".".
    return folderOf(fs::read_symlink("/proc/self/exe", ignored));
}

const std::string& bundleDirectory() {
    return currentBundle();
}

void requireBundle() {
    if (!fileExists(bundleDirectory()))
        throw std::runtime_error("cannot find the bundle " + bundleDirectory());
}

void setBundleDirectory(std::string directory) {
    currentBundle() = std::move(directory);
}

std::string bundlePath(std::string_view name) {
    return (bundleDirectory() + '/').append(name);
}

std::string stateDirectory() {
    if (const std::string state = absolutePathIn("XDG_STATE_HOME"); !state.empty())
        return state + "/quillory";
    const std::string home = absolutePathIn("HOME");
    // Empty when neither variable holds an absolute path, so callers must check.
    return home.empty() ? "" : home + "/.local/state/quillory";
}

bool fileExists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

bool makeDirectories(const std::string& path) {
    std::error_code ignored;
    fs::create_directories(path, ignored);
    // Asks for the outcome, because create_directories also returns false for a folder that
    // already exists.
    return fs::is_directory(path, ignored);
}

std::optional<std::string> readFile(const std::string& path) {
    return Descriptor(path, O_RDONLY).readAll();
}

bool writeFile(const std::string& path, std::string_view bytes) {
    return makeDirectories(folderOf(path)) && Descriptor(path, OVERWRITE).write(bytes);
}

bool replaceFile(const std::string& path, std::string_view bytes) {
    if (!makeDirectories(folderOf(path))) return false;

    // One draft name means that a killed program leaves no litter; the lock keeps two programs off it.
    const Descriptor folder(folderOf(path), O_RDONLY | O_DIRECTORY);
    folder.lock();
    const std::string draftPath = path + ".new";
    // Opened after the lock is taken, since opening truncates and would wipe a draft that another
    // program is writing.
    const Descriptor draft(draftPath, OVERWRITE);
    // The draft is synced before the rename, so that a crash cannot leave the final name on
    // unwritten data. Syncing the folder then makes the rename itself last; if that fails the
    // answer is false, though the new contents are already in place.
    if (draft.write(bytes) && draft.sync() && ::rename(draftPath.c_str(), path.c_str()) == 0)
        return folder.sync();
    ::unlink(draftPath.c_str());
    return false;
}

} // namespace quillory
