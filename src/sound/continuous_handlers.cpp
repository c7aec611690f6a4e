/*
 * Keeps a sound going under a changing signal, as one pass, as overlapping passes that form a
 * loop, or as a string of separate sounds. The caller starts a handler with play() and then feeds
 * it through update(). The loop is built from single passes, while the pattern launches instances
 * through SoundCoordinator. Both begin their next pass or sound inside update(), so they go no
 * further if the calls cease.
 */
#include "sound/continuous_handlers.h"

#include "runtime/random.h"
#include "sound/audio_utils.h"
#include "sound/sound_coordinator.h"

namespace quillory {

ContinuousHandlerSimple::ContinuousHandlerSimple(SoundSourceWrapper source, RollingShape shape, double gain,
                                                 Invoker<void()> onComplete)
    : _source(std::move(source)), _shape(shape), _currVol(gain) {
    _player->addCompleteListener(std::move(onComplete));
}

void ContinuousHandlerSimple::play() {
    _rollingEnvelope = make<RollingEnvelope>(_source.duration(), _shape, _currVol);
    // Has to precede play(), which takes the source by value.
    _source.addEnvelope(_rollingEnvelope);
    _player->play(_source);
}

void ContinuousHandlerSimple::update(double gain) {
    const double previous = std::exchange(_currVol, gain);
    if (_rollingEnvelope) _rollingEnvelope->setNextVolume(gain);

    // Two zero samples in a row mean the last fade ran from silence to silence, so the sound is
    // not merely on its way down. The minimum keeps the earliest such position, until a gain other
    // than 0 resets it.
    if (gain == 0 && _player->lastSampledGain() == 0 && _player->previousSampledGain() == 0)
        _zeroTime = std::min(_zeroTime, getPosition());
    else if (previous == 0 && gain != 0)
        _zeroTime = INF;
}

ContinuousHandlerSimpleLooped::ContinuousHandlerSimpleLooped(SoundSourceWrapper source, RollingShape shape,
                                                             double gain)
    : _source(std::move(source)), _shape(shape) {
    // The fade is a fraction of the source's length: an overlap of 1 second in a source of 8 gives
    // 0.125.
    _shape.fadeOut = AudioUtils::LOOP_OVERLAP_TIME_IN_SECONDS / _source.duration();
    _shape.endIsOverlap = true;
    // Made before the shape changes below, so the first pass keeps the caller's own fadeIn.
    _currentPass = std::make_unique<ContinuousHandlerSimple>(_source, _shape, gain);

    // Every later pass begins under the end of the one before.
    _shape.fadeIn = _shape.fadeOut;
    _shape.startIsOverlap = true;
}

void ContinuousHandlerSimpleLooped::play() {
    _playing = true;
    _currentPass->play();
}

void ContinuousHandlerSimpleLooped::stop() {
    _playing = false;
    _currentPass->stop();
    if (_fadingPass) _fadingPass->stop();
}

void ContinuousHandlerSimpleLooped::update(double gain) {
    // Without this, an update after stop() could begin a new pass.
    if (!_playing) return;
    if (_currentPass->getSecondsFromEnd() < AudioUtils::LOOP_OVERLAP_TIME_IN_SECONDS) beginNextPass(gain);
    _currentPass->update(gain);
    if (_fadingPass) _fadingPass->update(gain);
}

void ContinuousHandlerSimpleLooped::beginNextPass(double gain) {
    // Leaves at most two passes sounding, the new one and the one it overlaps.
    if (_fadingPass) _fadingPass->stop();
    _fadingPass =
        std::exchange(_currentPass, std::make_unique<ContinuousHandlerSimple>(_source, _shape, gain));
    _currentPass->play();
    ++_loopCount;
}

ContinuousHandlerPattern::ContinuousHandlerPattern(const SoundModels& models, const SoundGroupProps& props,
                                                   double signal)
    : _modelArr(models.copy()), _randomizeSequence(props.randomizeSequence), _avoidRepeat(props.avoidRepeat),
      _repeatFreq(props.patternFrequency), _freqVariation(props.patternFreqVariation), _currSignal(signal),
      _countDownTimer(makeSoundEventTimer(0, props.bindToClock)) {}

void ContinuousHandlerPattern::play() {
    // Begun from 0, as addPlayer() adds the first wait.
    _countDownTimer->begin();
    addPlayer();
}

void ContinuousHandlerPattern::update(double signal) {
    _currSignal = signal;
    _instances.removeIf([](const Ref<SoundInstance>& instance) { return !instance->isPlaying(); });
    // Starts at most one sound per update, however long ago the wait ran out.
    if (_countDownTimer->isComplete()) addPlayer();
}

SoundModel& ContinuousHandlerPattern::pickModel() {
    const int count = _modelArr.count();
    // The stride is counted from the last model used. To avoid a repeat it must stay below a full
    // circle: with 4 models a fraction of 0.5 gives ceil(1.5) = 2, and any fraction above 0 and up
    // to 1 gives 1 to 3.
    int stride = 1;
    if (_randomizeSequence)
        stride =
            _avoidRepeat ? ceilToInt(soundRandom().fraction() * (count - 1)) : soundRandom().index(count);
    _index = wrapIndex(_index + stride, count);
    return *_modelArr[_index];
}

void ContinuousHandlerPattern::addPlayer() {
    SoundModel& model = pickModel();
    // The gain is worked out once, at launch, so a later signal affects only the sounds that
    // follow.
    const Ref<SoundInstance> instance = model.makeSimpleInstance(model.getGainForSignal(_currSignal, false));
    SoundCoordinator::launchInstance(instance);
    _instances.push(instance);
    // Despite its name _repeatFreq is added as a time, so a larger value makes the sounds rarer.
    _countDownTimer->addTime(_repeatFreq + randomSpread(_freqVariation));
}

} // namespace quillory
