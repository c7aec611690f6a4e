#pragma once

#include "timing/bounce_counter.h"
#include "timing/prog_counter.h"

namespace quillory::letter_z {

/// How far the zebra's mouth is open (0 asleep, 0.5 at rest, 1 wide open) and how far its teeth show.
struct MouthMotion {
    double opening = 0;
    double teethReveal = 0;
};

/// The zebra waking up, and its mouth once it is awake: the mouth springs open as the ears are tugged or
/// the mouth is held, and the teeth clack each time it bounces shut.
class ZebraWake {
public:
    static constexpr double WAKE_LENGTH = 25;

    /// Answers whether it woke now: only the first call does, with a sound.
    bool wakeUp();
    /// Awake at once and in silence; answers whether it was asleep.
    bool setAwake();
    /// Woken and done waking.
    bool isAwake() const { return _awakeCounter.isComplete(); }
    bool hasBeenWoken() const { return _isAwake; }
    /// `earVelocity` is what the ears pass on to the neck; `throttle` 0 holds the mouth at rest.
    MouthMotion step(bool mouthTouched, double earVelocity, double throttle);
    /// The teeth have clacked since the mouth was first held.
    bool mouthHasChatteredSinceTouch() const { return _mouthHasChattered; }

private:
    MouthMotion stepAwake(bool mouthTouched, double earVelocity, double throttle);

    ProgCounter _awakeCounter{WAKE_LENGTH};
    bool _isAwake = false;
    BounceCounter _mouthOpenCounter{0.1, 0.8};
    bool _mouthHasBeenTouched = false;
    bool _mouthHasChattered = false;
};

} // namespace quillory::letter_z
