#pragma once

#include "bundler/sound/recipe.h"

namespace quillory::bundler {

/// What is done to a recipe's mix to make it a sound of the bundle.
struct Finish {
    double loudness = 0; ///< Of its loudest tenth of a second, in decibels of full scale.
    double length = 0;   ///< In seconds; 0 leaves it as long as it sounds.
    bool loops = false;
    double period = 0; ///< Of a loop with a rhythm, in seconds; 0 for an even texture.
};

/// Makes the "caf" file, using its folder for scratch files. Throws a std::runtime_error.
void recordSound(const Recipe& recipe, const Finish& finish, const Path& target);

/// All that decides the file's bytes, but for the recordings it is made from.
std::string describeRecording(const Recipe& recipe, const Finish& finish);

} // namespace quillory::bundler
