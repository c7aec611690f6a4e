#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillory {

/// The folder that holds the running executable.
std::string programDirectory();

/// Where the art, data and sound are: the folder "bundle" beside the executable.
const std::string& bundleDirectory();

/// Throws a std::runtime_error when there is no such folder.
void requireBundle();

/// Points the program at another bundle, for tools and tests.
void setBundleDirectory(std::string directory);

/// The path of a file of the bundle, e.g. "palettes.xml". The file need not exist.
std::string bundlePath(std::string_view name);

/// The user's folder for saved progress, by the XDG rules; it need not exist yet. Empty without a home.
std::string stateDirectory();

bool fileExists(const std::string& path);

/// Makes a folder and those above it. True when it is there afterwards.
bool makeDirectories(const std::string& path);

/// A file's bytes, or nothing when it cannot be read to its end.
std::optional<std::string> readFile(const std::string& path);

/// Writes a file in place, making its folder if need be.
[[nodiscard]] bool writeFile(const std::string& path, std::string_view bytes);

/// Like `writeFile`, but whatever stops the program or the machine, the file is either the old or the new
/// one.
[[nodiscard]] bool replaceFile(const std::string& path, std::string_view bytes);

} // namespace quillory
