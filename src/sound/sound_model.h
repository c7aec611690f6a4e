#pragma once

#include "sound/sound_data_container.h"
#include "sound/sound_instance.h"
#include "sound/sound_source.h"

namespace quillory {

class NativeSoundWrapper;

/// One sound file with its tuning. It makes the instances that play it.
class SoundModel : public SoundDataContainer<SoundModelProps> {
public:
    explicit SoundModel(SoundModelProps props);

    /// Loads the file and prepares it.
    void initSound();

    /// Prepares the loaded sound afresh from the properties: the part that plays, and its fades.
    void processSound();
    void releaseSound();
    void unloadEffect() const;

    /// Whether the sound has ever been loaded.
    bool pathValid() const { return _pathValid; }

    Ref<SoundInstance> makeSimpleInstance(double signal);

    /// Null at signal 0 if the model kills at zero.
    Ref<SoundInstance> makeContinuousInstance(double signal);

    double getGainForSignal(double signal, bool noVariation, bool mayIgnoreSignal = true) const {
        return getProps().getGainForSignal(signal, noVariation, mayIgnoreSignal);
    }

    double getDuration() const { return _croppedSourceWrapper.duration(); }
    SoundSourceWrapper getSourceCopy() const { return _croppedSourceWrapper.clone(); }
    const Ref<Sound>& getRawSource() const { return _rawSource; }

    /// A sound no longer than the cross-fade between passes cannot loop, and plays once.
    bool loopsWhenRolling() const;

    SoundInstances getActiveInstances() const;
    void onInstanceLaunch(const Ref<SoundInstance>& instance) { _activeInstances.push(instance); }
    void onInstanceComplete(const Ref<SoundInstance>& instance);

private:
    Ref<MultiFadeEnvelope> makeFadeEnvelope() const;
    double pickPitch() const;

    bool _pathValid = false;
    Ref<Sound> _rawSource;
    SoundSourceWrapper _croppedSourceWrapper;
    Ref<NativeSoundWrapper> _nativeSound;
    Array<Watch<SoundInstance>> _activeInstances; ///< Not owned: a rolling instance owns its model.
};

using SoundModels = Array<Ref<SoundModel>>;

} // namespace quillory
