#pragma once

#include "runtime/numbers.h"
#include "sound/audio_player.h"
#include "sound/sound_model.h"

namespace quillory {

/// Turns the gain that a continuous instance steers into sound. Times are in seconds.
class ContinuousHandler {
public:
    virtual ~ContinuousHandler() = default;

    virtual void play() = 0;
    virtual void stop() = 0;
    virtual void update(double gain) = 0;
    virtual bool isPlaying() const = 0;

    virtual bool isDecayedOut() const { return false; }
    virtual double getPosition() const { return 0; }
    virtual double getDuration() const { return 0; }
    virtual int getLoopCount() const { return 0; }
};

/// Plays a sound once through.
class ContinuousHandlerSimple final : public ContinuousHandler {
public:
    ContinuousHandlerSimple(SoundSourceWrapper source, RollingShape shape, double gain,
                            Invoker<void()> onComplete = nullptr);

    void play() override;
    void stop() override { _player->stop(); }
    void update(double gain) override;
    bool isPlaying() const override { return getPosition() <= getDuration(); }

    /// Only once the player has really faded to silence, and not merely been asked to.
    bool isDecayedOut() const override { return _currVol == 0 && getPosition() > _zeroTime; }
    double getPosition() const override { return _player->position(); }
    double getDuration() const override { return _rollingEnvelope ? _rollingEnvelope->duration() : 0; }
    double getSecondsFromEnd() const { return getDuration() - getPosition(); }

private:
    SoundSourceWrapper _source;
    RollingShape _shape;
    Ref<AudioPlayer> _player = make<AudioPlayer>();
    Ref<RollingEnvelope> _rollingEnvelope;
    double _currVol = 0;
    double _zeroTime = INF; ///< When it was first found silent.
};

/// Plays a sound over and over, each pass cross-fading into the next at constant power.
class ContinuousHandlerSimpleLooped final : public ContinuousHandler {
public:
    ContinuousHandlerSimpleLooped(SoundSourceWrapper source, RollingShape shape, double gain);

    void play() override;
    void stop() override;
    void update(double gain) override;
    bool isPlaying() const override { return _playing; }

    bool isDecayedOut() const override { return _currentPass->isDecayedOut(); }
    double getPosition() const override { return _currentPass->getPosition(); }
    double getDuration() const override { return _currentPass->getDuration(); }
    int getLoopCount() const override { return _loopCount; }

private:
    void beginNextPass(double gain);

    SoundSourceWrapper _source;
    RollingShape _shape;
    std::unique_ptr<ContinuousHandlerSimple> _currentPass;
    std::unique_ptr<ContinuousHandlerSimple> _fadingPass;
    bool _playing = false;
    int _loopCount = 0;
};

/// Launches discrete sounds at a steady rate for as long as it is updated.
class ContinuousHandlerPattern final : public ContinuousHandler {
public:
    ContinuousHandlerPattern(const SoundModels& models, const SoundGroupProps& props, double signal);

    void play() override;

    /// The sounds already launched play out.
    void stop() override {}
    void update(double signal) override;
    bool isPlaying() const override { return !_instances.isEmpty() && _currSignal > 0; }

    const SoundInstances& getInstances() const { return _instances; }

private:
    SoundModel& pickModel();
    void addPlayer();

    SoundModels _modelArr;
    int _index = -1;
    bool _randomizeSequence = false;
    bool _avoidRepeat = false;
    double _repeatFreq = 0;
    double _freqVariation = 0;
    double _currSignal = 0;
    std::unique_ptr<SoundEventTimer> _countDownTimer;
    SoundInstances _instances;
};

} // namespace quillory
