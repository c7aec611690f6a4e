#pragma once

#include "sound/audio_player.h"
#include "sound/sound_instance.h"

namespace quillory {

/// Plays a model's sound once, at a gain fixed when it was made.
class DiscreteInstance : public SoundInstance {
public:
    DiscreteInstance(SoundModel& model, Ref<NativeSoundWrapper> soundSource, double gain, double delay)
        : SoundInstance(&model, soundSource->getDuration(), gain, delay),
          _soundSource(std::move(soundSource)) {}

    void play() override;
    void stop() override;

private:
    Ref<NativeSoundWrapper> _soundSource;
    SoundTracker _currTracker;
};

} // namespace quillory
