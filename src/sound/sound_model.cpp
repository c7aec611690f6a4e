/*
 * Turns a sound file and its properties into something playable, and makes the instances that play
 * it. initSound() loads the buffer, processSound() cuts out the time range and adds the fades, and
 * the resulting _nativeSound is handed to simple instances. A change to the range or the fades
 * therefore takes effect there only after processSound() has run again, while gain, pitch and
 * delay are read anew for each simple instance.
 */
#include "sound/sound_model.h"

#include "runtime/journal.h"
#include "runtime/random.h"
#include "sound/audio_playback.h"
#include "sound/audio_utils.h"
#include "sound/continuous_instance.h"
#include "sound/discrete_instance.h"

namespace quillory {

SoundModel::SoundModel(SoundModelProps props)
    : SoundDataContainer(make<SoundModelProps>(std::move(props))),
      _nativeSound(make<NativeSoundWrapper>(SoundSourceWrapper())) {}

void SoundModel::initSound() {
    const bool isFirstLoad = !std::exchange(_pathValid, true);
    _rawSource = make<Sound>(AudioPlayback::loadBuffer(AudioUtils::resourceName(getProps().path)));
    // The time range has to be adjusted to the real length before processSound() crops by it.
    getProps().normalizeForMP3Clipping(_rawSource->length());
    processSound();
    if (isFirstLoad && _rawSource->getBuffer() && getProps().loopWhenContinuous && !loopsWhenRolling())
        logLine("sound " + getProps().path + " is too short to loop, and will play once");
}

void SoundModel::processSound() {
    if (!_rawSource) return;
    _croppedSourceWrapper = SoundSourceWrapper(_rawSource, getProps().timeRange[0], getProps().timeRange[1]);
    SoundSourceWrapper source = getSourceCopy();
    if (getProps().fadeIn != 0 || getProps().fadeOut != 0) source.addEnvelope(makeFadeEnvelope());
    _nativeSound = make<NativeSoundWrapper>(std::move(source));
}

Ref<MultiFadeEnvelope> SoundModel::makeFadeEnvelope() const {
    // Times are fractions of the duration. With fadeIn 0.1 and fadeOut 0.2 the gain rises from 0
    // to 1 over the first tenth, holds until 0.8 and is back at 0 at the end.
    return make<MultiFadeEnvelope>(
        getDuration(),
        Array<EnvelopeVertex>{{0, 0}, {getProps().fadeIn, 1}, {1 - getProps().fadeOut, 1}, {1, 0}});
}

void SoundModel::releaseSound() {
    if (const Ref<Sound> sound = std::exchange(_rawSource, nullptr)) sound->destroyBuffer();
}

void SoundModel::unloadEffect() const {
    AudioPlayback::unloadEffect(AudioUtils::resourceName(getProps().path));
}

bool SoundModel::loopsWhenRolling() const {
    return getProps().loopWhenContinuous && getDuration() > AudioUtils::LOOP_OVERLAP_TIME_IN_SECONDS;
}

double SoundModel::pickPitch() const {
    if (getProps().pitchVariation == 0) return getProps().pitchShift;
    return getProps().pitchShift + soundRandom().plusMinus(getProps().pitchSpread());
}

Ref<SoundInstance> SoundModel::makeSimpleInstance(double signal) {
    // The pitch is picked afresh for each instance and set on the shared sound just before the
    // instance is made from it, so the two steps must stay in this order.
    _nativeSound->overridePitch(pickPitch());
    return make<DiscreteInstance>(*this, _nativeSound, getGainForSignal(signal, false), getProps().delay);
}

Ref<SoundInstance> SoundModel::makeContinuousInstance(double signal) {
    if (signal == 0 && getProps().killAtZero) return nullptr;
    return make<ContinuousInstanceSimple>(*this, signal);
}

SoundInstances SoundModel::getActiveInstances() const {
    SoundInstances instances;
    // An instance that died without cleanup() leaves an empty watch behind, which is skipped.
    for (const Watch<SoundInstance>& instance : _activeInstances)
        if (instance) instances.push(refTo(*instance));
    return instances;
}

void SoundModel::onInstanceComplete(const Ref<SoundInstance>& instance) {
    _activeInstances.removeIf(
        [&](const Watch<SoundInstance>& active) { return active.get() == instance.get(); });
}

} // namespace quillory
