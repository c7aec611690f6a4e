#include "replay/monkey.h"

#include "touch/touch_manager.h"

namespace quillory::replay {
namespace {

struct Gesture {
    int leastFrames = 0;
    int mostFrames = 0;
    double leastSpeed = 0;
    double mostSpeed = 0;
    double mostTurn = 0;
};

constexpr Gesture GESTURES[] = {
    {0, 1},                // A tap of one frame, or between two.
    {2, 10, 0, 1},         // An ordinary tap.
    {20, 150, 0, 0.3},     // A hold.
    {15, 90, 2, 10, 0.03}, // A drag.
    {20, 120, 8, 30, 0.5}, // A scribble.
    {2, 8, 40, 160},       // A flick.
};

/// From watching, through poking with one finger, to slapping with the whole hand.
constexpr double MOODS[] = {0.002, 0.01, 0.03, 0.3};
constexpr int LONGEST_MOOD = 180;
constexpr double CANCEL_CHANCE = 0.004;
constexpr double AIM_CHANCE = 0.75;
constexpr int AIM_TRIES = 60;

/// A covered exit counts too, since another finger may uncover it in the same frame.
bool wouldLeave(Point2d place) {
    TouchManager::Responses exits = TouchManager::getResponses().copy();
    exits.removeIf([](const Ref<TouchResponse>& response) { return !response->isExit; });
    return !TouchManager::getAllTouchedObjects(place, exits).isEmpty();
}

} // namespace

Monkey::Monkey(AppDelegate& app, std::uint64_t seed, FingerId firstFinger) : _app(app), _random(seed) {
    for (Finger& finger : _fingers)
        finger.id = firstFinger--;
}

void Monkey::flail() {
    if (--_moodFramesLeft < 0) {
        _eagerness = MOODS[_random.index(std::size(MOODS))];
        _moodFramesLeft = _random.index(LONGEST_MOOD);
    }
    if (chance(CANCEL_CHANCE)) return liftAll();
    for (Finger& finger : _fingers) {
        if (finger.isDown)
            slide(finger);
        else if (chance(_eagerness))
            land(finger);
        if (finger.isDown && --finger.framesLeft < 0) lift(finger);
    }
}

void Monkey::liftAll() {
    for (Finger& finger : _fingers)
        lift(finger);
}

void Monkey::land(Finger& finger) {
    finger.place = choosePlace();
    if (wouldLeave(finger.place)) return;
    chooseGesture(finger);
    finger.isDown = true;
    _app.onTouchBegin(finger.id, finger.place);
}

void Monkey::chooseGesture(Finger& finger) {
    const Gesture& gesture = GESTURES[_random.index(std::size(GESTURES))];
    finger.framesLeft = roundToInt(between(gesture.leastFrames, gesture.mostFrames));
    const double speed = between(gesture.leastSpeed, gesture.mostSpeed);
    finger.velocity = polarToPoint(speed, between(0, TWO_PI));
    finger.turn = _random.plusMinus(gesture.mostTurn);
}

void Monkey::slide(Finger& finger) {
    finger.velocity = rotatePoint(finger.velocity, finger.turn);
    finger.place = _app.stage().clamp(finger.place + finger.velocity);
    _app.onTouchMove(finger.id, finger.place);
}

void Monkey::lift(Finger& finger) {
    finger.isDown = false;
    _app.onTouchEnd(finger.id);
}

/// Aiming at one target at a time gives small things their share beside those that cover the stage.
Point2d Monkey::choosePlace() {
    const auto anywhere = [this] {
        return Point2d{between(0, _app.stage().width), between(0, _app.stage().height)};
    };
    const TouchManager::Responses& targets = TouchManager::getResponses();
    Point2d place = anywhere();
    if (targets.isEmpty() || !chance(AIM_CHANCE)) return place;
    const TouchResponse& target = *targets[_random.index(targets.count())];
    for (int i = 0; i < AIM_TRIES && !target.checkTargetTouch(place); ++i)
        place = anywhere();
    return place;
}

} // namespace quillory::replay
