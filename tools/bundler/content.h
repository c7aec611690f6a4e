#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quillory::bundler {

using Path = std::filesystem::path;

/// A place in a source file. Line 0 is the file as a whole.
struct Place {
    Path file;
    int line = 0;
};

/// A fault in the sources, which stops the build with "file:line: message".
class ContentError : public std::runtime_error {
public:
    ContentError(const Place& place, std::string_view message);
};

/// One folder of content/.
struct Module {
    /// The folder's name with a capital: "H", "Title", "Menu", "Nav".
    std::string key;
    Path folder;

    /// The words of its labels in lower case, in file order.
    std::vector<std::string> words;

    bool isLetter() const { return key.size() == 1; }

    /// Its files with an extension (".svg"), from all its subfolders too, sorted by path.
    std::vector<Path> files(std::string_view extension) const;
};

struct Content {
    Path root;

    /// Sorted by key.
    std::vector<Module> modules;
};

Content scanContent(const Path& root);

/// Both throw a ContentError when they fail.
std::string readFile(const Path& file);
void writeFile(const Path& file, std::string_view bytes);

} // namespace quillory::bundler
