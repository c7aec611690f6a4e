#pragma once

#include "sound/fired_sounds.h"

#include <string>
#include <string_view>

namespace quillory {

/// Turns named events into sound instances, and looks after those that are waiting, playing or rolling.
///
/// An event that no set knows is reported missing. One whose set is switched off, or that is declared without
/// a sound, just answers nothing.
class SoundCoordinator {
public:
    static inline bool MUTE = false;

    /// Forgets every set and instance. Comes before the sound data is read.
    static void init();

    /// Once a frame, before the module steps.
    static void step();

    static FiredSounds fireEvent(std::string_view name, double signal);

    /// Starts a rolling event, or keeps it going for this frame. Each channel has instances of its own.
    static FiredSounds sustainRollingEvent(std::string_view name, double signal, int channel = 0);
    static bool rollingSoundIsActive(std::string_view name, int channel = 0);

    static void launchInstance(const Ref<SoundInstance>& instance);
    static bool isSoundActive(const SoundInstance& instance);
    static int getNumInstances();

    /// Whether nothing is waiting, playing or rolling.
    static bool isIdle();

    /// Loads the set's sounds and lets its events fire.
    static void activateSet(std::string_view name);

    /// Its events stop firing; what is playing plays on.
    static void deactivateSet(std::string_view name);
    static void deactivateAllSets();
    static void suspendAllSoundSets();
    static void resumeSuspendedSoundSets();

    static void stopAllSounds();
    static void stopAllSoundsInSet(std::string_view name);
    static void clearAllPendingSounds();

    /// Makes the set's next activation read its files afresh.
    static void clearSoundCacheForKey(std::string_view name);
};

} // namespace quillory
