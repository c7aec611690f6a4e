/*
 * Passes sound requests on to SoundCoordinator, which fires an event once or sustains a rolling
 * one. The threshold variants first turn a raw value into a signal and then use the plain
 * variants. At or below the threshold they return an empty FiredSounds without reaching the
 * coordinator.
 */
#include "sound/sound_shortcuts.h"

#include "sound/sound_coordinator.h"

namespace quillory {
namespace {

// A value of 0.6 over a threshold of 0.2 gives 0.4 / 0.8 = 0.5. The threshold must be below 1 to
// keep the divisor positive, and a value above 1 gives a signal above 1.
double signalAbove(double value, double threshold) {
    return (value - threshold) / (1 - threshold);
}

} // namespace

FiredSounds fireSound(std::string_view name) {
    return SoundCoordinator::fireEvent(name, 1);
}

FiredSounds fireSoundAtVolume(std::string_view name, double signal) {
    return SoundCoordinator::fireEvent(name, signal);
}

FiredSounds sustainSound(std::string_view name, double signal) {
    return SoundCoordinator::sustainRollingEvent(name, signal);
}

FiredSounds sustainSoundOnChannel(std::string_view name, int channel, double signal) {
    return SoundCoordinator::sustainRollingEvent(name, signal, channel);
}

FiredSounds fireSoundAboveThreshold(std::string_view name, double value, double threshold) {
    return value > threshold ? fireSoundAtVolume(name, signalAbove(value, threshold)) : FiredSounds();
}

FiredSounds sustainSoundAboveThreshold(std::string_view name, double value, double threshold) {
    return sustainSoundOnChannelAboveThreshold(name, 0, value, threshold);
}

FiredSounds sustainSoundOnChannelAboveThreshold(std::string_view name, int channel, double value,
                                                double threshold) {
    return value > threshold ? sustainSoundOnChannel(name, channel, signalAbove(value, threshold))
                             : FiredSounds();
}

} // namespace quillory
