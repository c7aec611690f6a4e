/*
 * Finds the modules of the content folder, and reads and writes whole files for the bundler.
 * scanContent makes a module of each folder but two, and scanModule takes its words from its
 * letter.xml, if it has one. Modules and file lists are sorted, because directories are listed in
 * no certain order and the output should not depend on it.
 */
#include "bundler/content.h"

#include "bundler/text.h"
#include "bundler/xml_source.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>

namespace quillory::bundler {
namespace {

namespace fs = std::filesystem;

std::string describe(const Place& place, std::string_view message) {
    if (place.line == 0) return fmt::format("{}: {}", place.file.string(), message);
    return fmt::format("{}:{}: {}", place.file.string(), place.line, message);
}

Module scanModule(const Path& folder) {
    Module module{capitalised(folder.filename().string()), folder};
    if (const Path letter = folder / "letter.xml"; fs::exists(letter)) {
        const XmlSource source(letter);
        // Without a <labels> section pugixml gives an empty node, and the loop does not run.
        for (const pugi::xml_node label : source.root().child("labels").children())
            module.words.push_back(lowerCase(label.attribute("text").value()));
    }
    return module;
}

} // namespace

ContentError::ContentError(const Place& place, std::string_view message)
    : std::runtime_error(describe(place, message)) {}

std::vector<Path> Module::files(std::string_view extension) const {
    std::vector<Path> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == extension) found.push_back(entry.path());
    std::ranges::sort(found);
    return found;
}

Content scanContent(const Path& root) {
    Content content{root};
    for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
        const Path name = entry.path().filename();
        // These two are copied into the bundle file by file. Loose files, such as the shared
        // letter.xml, are no modules either.
        if (entry.is_directory() && name != "shaders" && name != "pages")
            content.modules.push_back(scanModule(entry.path()));
    }
    std::ranges::sort(content.modules, {}, &Module::key);
    return content;
}

std::string readFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::error_code error;
    // The error code keeps a missing file from throwing a filesystem_error, so that it ends in a
    // ContentError below.
    const auto size = fs::file_size(file, error);
    std::string bytes(error ? 0 : size, '\0');
    // A read that comes up short fails as well. An empty file is no fault and gives an empty
    // string.
    if (error || !stream.read(bytes.data(), std::ssize(bytes))) throw ContentError({file}, "cannot be read");
    return bytes;
}

void writeFile(const Path& file, std::string_view bytes) {
    std::ofstream stream(file, std::ios::binary);
    // Flushed before the test, since a full disk may show only when the buffer is written out.
    if (!stream.write(bytes.data(), std::ssize(bytes)).flush())
        throw ContentError({file}, "cannot be written");
}

} // namespace quillory::bundler
