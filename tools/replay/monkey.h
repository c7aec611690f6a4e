#pragma once

#include "app/app_delegate.h"
#include "runtime/random.h"

#include <array>

namespace quillory::replay {

/// A toddler: up to five fingers that tap, hold, drag, scribble and flick, mostly on things that answer, and
/// are now and then all cancelled at once. It keeps off the targets that lead out of the module.
class Monkey {
public:
    /// Its fingers are numbered from `firstFinger` downward.
    Monkey(AppDelegate& app, std::uint64_t seed, FingerId firstFinger);

    /// Changes the fingers for the coming frame.
    void flail();
    void liftAll();

private:
    struct Finger {
        FingerId id = 0;
        bool isDown = false;
        int framesLeft = 0;
        Point2d place;
        Point2d velocity;
        double turn = 0; ///< In radians a frame.
    };

    void land(Finger& finger);
    void chooseGesture(Finger& finger);
    void slide(Finger& finger);
    void lift(Finger& finger);
    Point2d choosePlace();
    double between(double least, double most) { return blendNumbers(least, most, _random.fraction()); }
    bool chance(double share) { return _random.fraction() < share; }

    AppDelegate& _app;
    Random _random;
    std::array<Finger, 5> _fingers;
    double _eagerness = 0; ///< The chance that a free finger lands in a frame.
    int _moodFramesLeft = 0;
};

} // namespace quillory::replay
