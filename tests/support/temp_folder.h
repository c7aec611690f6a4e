#pragma once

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

} // namespace quillory
