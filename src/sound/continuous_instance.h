#pragma once

#include "sound/continuous_handlers.h"

namespace quillory {

/// A sound whose signal is steered toward a target, a little at each step, for as long as it is sustained.
class ContinuousInstance : public SoundInstance {
public:
    void play() override;
    void stop() override;

    bool isPlaying() const override { return _handler->isPlaying(); }
    double getDuration() const override { return _handler->getDuration(); }
    double getSamplerPosition() const override { return _handler->getPosition(); }
    bool isDecayedOut() const { return _handler->isDecayedOut(); }

    /// A scene's call: steers toward the signal, and holds that target through the next upkeep.
    void sustain(double signal);

    /// The upkeep's call: steers once more, toward silence unless a scene has sustained it since last time.
    void stepUnlessSustained();

    /// Whether the upkeep should stop it.
    bool hasDiedAway() const;

    double getSteeringSignal() const { return _steeringSignal; }
    double getTotalGain() const { return _totalGain; }

protected:
    struct Steering {
        double attack = 0;
        double decay = 0;
        bool ignoreSignal = false; ///< The target of a sustain is always 1.
        bool killAtZero = false;   ///< Silence ends it even while it is sustained.
    };

    ContinuousInstance(SoundModel* model, double signal, Steering steering);

    void setCompletionTimer() override {}

    virtual double calculateGainFromSignal(double signal) const = 0;

    double currSignal() const { return _currSignal; }
    bool isSustainedFlag() const { return _isSustainedFlag; }

    /// Each kind of instance makes its own as it is constructed.
    std::unique_ptr<ContinuousHandler> _handler;

private:
    void stepSteering();
    void stepSteeringAndUpdateHandler();

    Steering _steering;
    double _steeringSignal = 0;
    double _currSignal = 0;
    double _totalGain = 0;
    bool _isSustainedFlag = false;
};

/// Plays one model's sound, once through or in a loop.
class ContinuousInstanceSimple final : public ContinuousInstance {
public:
    ContinuousInstanceSimple(SoundModel& model, double signal);

    /// For a loop, the fraction of the current pass.
    double getProgress() const override;

private:
    std::unique_ptr<ContinuousHandler> getRollingSoundHandler();
    double calculateGainFromSignal(double signal) const override;
    void onRollingSoundComplete();

    Ref<SoundModel> _model;
};

/// Launches the discrete sounds of several models in a rhythm.
class RollingPatternInstance : public ContinuousInstance {
public:
    RollingPatternInstance(const SoundModels& models, const SoundGroupProps& props, double signal);

    void play() override { _handler->play(); }

    /// The sounds it has launched that are still playing.
    const SoundInstances& getInstances() const;

private:
    double calculateGainFromSignal(double signal) const override { return signal; }
};

} // namespace quillory
