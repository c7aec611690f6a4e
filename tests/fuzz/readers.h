#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quillory::fuzz {

/// One reader of what comes from outside the program: a data file of the bundle, the saved progress, or a
/// replay script.
struct Reader {
    const char* name;
    /// The one-line complaint that the program gives, or empty when the bytes are accepted. Anything else
    /// that goes wrong escapes, or stops the program.
    std::string (*read)(std::string_view bytes);
};

/// The files of the bundle that each reader is given at first, to begin from something real.
struct Seed {
    const char* reader;
    const char* file;
};

std::span<const Reader> readers();
const Reader* readerNamed(std::string_view name);
std::span<const Seed> seeds();

} // namespace quillory::fuzz
