/*
 * Runs a sound as a chain of fades, each of whose callbacks starts the next: plotGain() walks the
 * vertices of a fixed envelope, updateGain() samples a changing one. The end comes from a
 * scheduled timer, not from the output. That timer also holds the player, so a sound killed early
 * still reports at its full time.
 */
#include "sound/audio_player.h"

#include "sound/audio_playback.h"

namespace quillory {

void AudioPlayer::play(SoundSourceWrapper source, double gain, double pitch) {
    _source = std::move(source);
    _gainMod = gain;
    // At pitch 2 the factor is 0.5, so a source of 3 seconds is stopped after 1.5.
    _durationFactor = 1 / pitch;
    _timer.begin();
    _channel.play(_source.getBuffer(), pitch);
    AudioPlayback::schedule(_durationFactor * _source.duration(), bind(&AudioPlayer::stop), refTo(*this));

    if (const MultiFadeEnvelope* envelope = _source.fixedEnvelope()) {
        _plotIndex = 0;
        _nextFade = bind(&AudioPlayer::plotGain);
        _channel.setVolume(gain * envelope->vertices().first().amount);
        return plotGain();
    }
    _channel.setVolume(gain * _source.getGainFactorAtPosition(0));
    if (!_source.gainIsDynamic()) return;
    _nextFade = bind(&AudioPlayer::updateGain);
    updateGain();
}

void AudioPlayer::stop() {
    stopChannel();
    // Taken out before the call, so a second stop() cannot tell the listener again.
    std::exchange(_onComplete, nullptr)();
}

void AudioPlayer::updateGain() {
    // Samples where the fade will end: at 0.3 seconds it heads for the gain of 0.4.
    const double ahead = _gainMod * _source.getGainFactorAtPosition(position() + GAIN_UPDATE_RATE);
    _prevGain = std::exchange(_lastGain, ahead);
    _channel.fadeTo(ahead, GAIN_UPDATE_RATE, _nextFade);
}

void AudioPlayer::plotGain() {
    const Array<EnvelopeVertex>& vertices = _source.fixedEnvelope()->vertices();
    if (!vertices.hasIndex(++_plotIndex)) return;
    const EnvelopeVertex& vertex = vertices[_plotIndex];
    // Measuring from the current position keeps late steps from adding up along the chain.
    _channel.fadeTo(_gainMod * vertex.amount, _durationFactor * vertex.time - position(), _nextFade);
}

SoundTracker NativeSoundWrapper::play(double gain, Invoker<void()> listener) {
    if (_soundSource.duration() == 0) {
        listener();
        return {};
    }
    const Ref<AudioPlayer> player = make<AudioPlayer>();
    player->addCompleteListener(std::move(listener));
    player->play(_soundSource, gain, _pitch);
    _latestPlayer = player;
    return SoundTracker(player);
}

void NativeSoundWrapper::killFades() {
    if (_latestPlayer) _latestPlayer->stopFade();
}

} // namespace quillory
