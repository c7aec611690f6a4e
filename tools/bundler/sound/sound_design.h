#pragma once

#include "bundler/sound/sound_script.h"
#include "bundler/sound/studio.h"

#include <map>

namespace quillory::bundler {

/// An entry worked out: the engine's group, and how its files are made. One without recipes is silent.
struct SoundDesign {
    using Attributes = std::map<std::string, std::string>;

    /// Throws a ContentError.
    explicit SoundDesign(const SoundEntry& entry);

    Place place;
    std::string event;
    bool isRolling = false;
    Attributes group;
    Attributes bundle;
    Attributes model; ///< The same for every recipe.
    Finish finish;
    std::vector<Recipe> recipes;
};

} // namespace quillory::bundler
