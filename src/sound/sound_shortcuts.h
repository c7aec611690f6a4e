#pragma once

#include "sound/fired_sounds.h"

#include <string_view>

namespace quillory {

FiredSounds fireSound(std::string_view name);
FiredSounds fireSoundAtVolume(std::string_view name, double signal);

/// Keeps a rolling sound going for this frame. One that is not sustained decays away.
FiredSounds sustainSound(std::string_view name, double signal);
FiredSounds sustainSoundOnChannel(std::string_view name, int channel, double signal);

/// These drive a sound from a speed or a stretch: nothing up to the threshold, then a signal that rises from
/// 0 to 1 as the value reaches 1.
FiredSounds fireSoundAboveThreshold(std::string_view name, double value, double threshold);
FiredSounds sustainSoundAboveThreshold(std::string_view name, double value, double threshold);
FiredSounds sustainSoundOnChannelAboveThreshold(std::string_view name, int channel, double value,
                                                double threshold);

} // namespace quillory
