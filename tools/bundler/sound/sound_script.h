#pragma once

#include "bundler/sound/process.h"

namespace quillory::bundler {

/// One entry of a ".sounds" file, split into words: `event options = recipe = another recipe`.
struct SoundEntry {
    Place place;
    std::string event;
    Words options;
    std::vector<Words> takes;
};

/// An entry goes on over indented lines. Braces, as in `{C5,D5}`, repeat a recipe for each choice, or the
/// whole entry if the event's name has them too.
std::vector<SoundEntry> parseSoundScript(std::string_view text, const Path& file);

} // namespace quillory::bundler
