#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace quillory {

/// A folder of a test's own, which goes when the test ends.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "quillory-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        _path = pattern;
    }

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(_path); }

    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path operator/(std::string_view name) const { return _path / name; }

    /// Makes the folders on the way.
    void write(std::string_view name, std::string_view bytes) const {
        create_directories((_path / name).parent_path());
        std::filesystem::remove(_path / name); // Overwriting in place would wait for the disk.
        std::ofstream(_path / name, std::ios::binary) << bytes;
    }

private:
    std::filesystem::path _path;
};

/// Keeps anything from being made, changed or removed in a folder while it lives, even by root, for whom
/// the folder is made immutable. `holds()` is false where the file system cannot do that.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path path) : _path(std::move(path)) {
        std::filesystem::create_directories(_path);
        std::filesystem::permissions(_path, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
        if (geteuid() == 0) setImmutable(true);
    }

    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    ~ReadOnlyFolder() {
        if (geteuid() == 0) setImmutable(false);
        std::filesystem::permissions(_path, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
    }

    bool holds() const {
        const std::string probe = _path / "probe";
        const int file = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file < 0) return true;
        ::close(file);
        ::unlink(probe.c_str());
        return false;
    }

private:
    void setImmutable(bool isImmutable) const {
        const int folder = ::open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int flags = 0;
        if (folder < 0) return;
        if (::ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = isImmutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ::ioctl(folder, FS_IOC_SETFLAGS, &flags);
        }
        ::close(folder);
    }

    std::filesystem::path _path;
};

} // namespace quillory
