/*
 * Steers a signal toward a target in small steps, turns it into a gain and passes that to a
 * handler, which makes the sound. While a sound is sustained, both the scene's sustain and the
 * upkeep's stepUnlessSustained move the signal; once the scene stops calling, the upkeep brings it
 * down until hasDiedAway is true. The base class makes no handler, so a derived constructor has to
 * set one before play, stop or an upkeep step can run.
 */
#include "sound/continuous_instance.h"

#include "runtime/numbers.h"
#include "sound/audio_utils.h"

namespace quillory {

ContinuousInstance::ContinuousInstance(SoundModel* model, double signal, Steering steering)
    : SoundInstance(model, INF, 1, 0), _steering(steering), _steeringSignal(signal) {
    // The first step is taken before there is a handler, so that a derived constructor can build
    // one from a signal that has already begun to rise. With signal 0.8 and attack 0.1, it starts
    // at 0.1.
    stepSteering();
}

void ContinuousInstance::play() {
    SoundInstance::play();
    _handler->play();
}

void ContinuousInstance::stop() {
    // Completion can drop the last outside reference, and this one keeps the object alive until
    // the method returns.
    const Ref<ContinuousInstance> keepAlive = refTo(*this);
    _handler->stop();
    onComplete();
}

void ContinuousInstance::sustain(double signal) {
    _steeringSignal = _steering.ignoreSignal ? 1 : signal;
    stepSteeringAndUpdateHandler();
    _isSustainedFlag = true;
}

void ContinuousInstance::stepUnlessSustained() {
    // The exchange spends the flag, so one sustain holds the target through a single upkeep.
    if (!std::exchange(_isSustainedFlag, false)) _steeringSignal = 0;
    stepSteeringAndUpdateHandler();
}

bool ContinuousInstance::hasDiedAway() const {
    if (_steering.killAtZero && isDecayedOut()) return true;
    return !_isSustainedFlag && (isDecayedOut() || !isPlaying());
}

// The min and max keep a step from overshooting: from 0.5 toward 0.58 with attack 0.1, the signal
// lands on 0.58.
void ContinuousInstance::stepSteering() {
    if (_currSignal < _steeringSignal)
        _currSignal = std::min(_currSignal + _steering.attack, _steeringSignal);
    else if (_currSignal > _steeringSignal)
        _currSignal = std::max(_currSignal - _steering.decay, _steeringSignal);
}

void ContinuousInstance::stepSteeringAndUpdateHandler() {
    stepSteering();
    _totalGain = calculateGainFromSignal(_currSignal);
    _handler->update(_totalGain);
}

ContinuousInstanceSimple::ContinuousInstanceSimple(SoundModel& model, double signal)
    : ContinuousInstance(&model, signal,
                         {.attack = model.getProps().attack,
                          .decay = model.getProps().decay,
                          .ignoreSignal = model.getProps().ignoreSignal,
                          .killAtZero = model.getProps().killAtZero}),
      _model(refTo(model)) {
    _handler = getRollingSoundHandler();
}

double ContinuousInstanceSimple::getProgress() const {
    if (!_model->loopsWhenRolling()) return clampToUnit(secondsElapsed() / _model->getDuration());
    // Passes overlap, so a new one begins before a full duration is over. A whole number of passes
    // reads as 1 and not 0: 2.25 gives 0.25, while 2 gives 1.
    const double passes =
        secondsElapsed() / (_model->getDuration() - AudioUtils::LOOP_OVERLAP_TIME_IN_SECONDS);
    return passes > 1 ? passes - std::ceil(passes - 1) : passes;
}

std::unique_ptr<ContinuousHandler> ContinuousInstanceSimple::getRollingSoundHandler() {
    const SoundModelProps& props = _model->getProps();
    const RollingShape shape{
        .gainMod = props.complexGain ? 1 : props.baseGain, .fadeIn = props.fadeIn, .fadeOut = props.fadeOut};
    const double gain = calculateGainFromSignal(currSignal());
    if (_model->loopsWhenRolling())
        return std::make_unique<ContinuousHandlerSimpleLooped>(_model->getSourceCopy(), shape, gain);
    return std::make_unique<ContinuousHandlerSimple>(_model->getSourceCopy(), shape, gain,
                                                     bind(&ContinuousInstanceSimple::onRollingSoundComplete));
}

double ContinuousInstanceSimple::calculateGainFromSignal(double signal) const {
    return _model->getGainForSignal(signal, true, isSustainedFlag());
}

void ContinuousInstanceSimple::onRollingSoundComplete() {
    if (_model->getProps().killWhenComplete) onComplete();
}

RollingPatternInstance::RollingPatternInstance(const SoundModels& models, const SoundGroupProps& props,
                                               double signal)
    : ContinuousInstance(nullptr, signal, {.attack = props.patternAttack, .decay = props.patternDecay}) {
    _handler = std::make_unique<ContinuousHandlerPattern>(models, props, signal);
}

const SoundInstances& RollingPatternInstance::getInstances() const {
    // The cast holds because the constructor makes this kind of handler.
    return static_cast<const ContinuousHandlerPattern&>(*_handler).getInstances();
}

} // namespace quillory
