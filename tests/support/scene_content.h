#pragma once

#include "data/data_loader.h"
#include "sound/sound_coordinator.h"

namespace quillory {

/// Loads the bundle's drawings and colours, and starts the sound afresh with one module's set.
inline void loadSceneContent(std::string_view key) {
    SoundCoordinator::init();
    DataLoader::loadRegistry();
    SoundCoordinator::activateSet(key);
}

} // namespace quillory
