/*
 * Runs the group of jellyfish in one shared view that the touch sphere turns. Each step takes the
 * new view, moves the guide circle if any jellyfish is awake, then steps and draws each one.
 * Layering comes last, since it compares the depths and head positions that drawing has just set,
 * and the label is placed among the jellyfish after they are sorted.
 */
#include "letters/j/jellyfish/jellyfish_phase.h"

#include "display/frame_bounds.h"

namespace quillory::letter_j {

namespace {

constexpr double FOCAL_LENGTH = 1500;
constexpr double VIEW_HEADING = 1.2 * PI;

constexpr double GUIDE_RADIUS_BASE = 150;
constexpr double GUIDE_RADIUS_PER_HEIGHT = 150.0 / 768;
constexpr double GUIDE_ROLL_RATE = -0.0075;
constexpr double GUIDE_TUMBLE_RATE = 0.00025;
constexpr double PULSE_SPACING_RATE = 0.01;

constexpr JellyFishHandler::Start STARTS[] = {
    {.palette = "c",
     .pos = {-50, -100, 200},
     .driftZ = -200,
     .facingZ = -PI,
     .facingX = 0.4 * PI,
     .guideFrac = 2.0 / 3},
    {.palette = "b",
     .pos = {250, 0, 0},
     .driftZ = -140,
     .facingZ = -1.375 * PI,
     .facingX = -0.6 * PI,
     .guideFrac = 0},
    {.palette = "a",
     .pos = {50, 150, -150},
     .driftZ = -100,
     .facingZ = -0.6 * PI,
     .facingX = -13 * PI / 14,
     .guideFrac = 1.0 / 3},
};

} // namespace

JellyfishPhase::JellyfishPhase(const BezierGroup& head, const Palette& palettes, int bgColor)
    : _anchorPoint(ThreeDeePoint::makeRoot(FOCAL_LENGTH)),
      _touchSphere(_anchorPoint, hypotenuse(FrameBounds::width, FrameBounds::height) / 2,
                   {rote3dAboutZ(VIEW_HEADING)}, *this) {
    // A frame 768 high gives a radius of 300, and one 1536 high gives 450.
    const double guideRadius = GUIDE_RADIUS_BASE + GUIDE_RADIUS_PER_HEIGHT * FrameBounds::height;
    for (const auto& start : STARTS) {
        _jellyFish.push(make<JellyFishHandler>(_anchorPoint, start, head, palettes, bgColor, guideRadius));
        addChild(_jellyFish.last()->getRender());
    }
    setTouchActive(false);
}

void JellyfishPhase::setTouchActive(bool active) {
    _touchSphere.getTouchHandler().setActive(active);
    for (const auto& jellyfish : _jellyFish)
        jellyfish->setTouchActive(active);
}

int JellyfishPhase::countActiveModels() const {
    return std::ranges::count_if(_jellyFish, &JellyFishHandler::isActive);
}

void JellyfishPhase::step() {
    _touchSphere.step();
    const ThreeDeeTransform& view = _touchSphere.getTransform();
    if (countActiveModels() > 0) updateGuidePoints();
    for (int i = 0; i < _jellyFish.count(); ++i) {
        // The pulses are spaced out only when all are awake, since a sleeping one's pulse stands
        // still. The difference is at most half a pulse, so the nudge stays within 0.005 either
        // way.
        _jellyFish[i]->step(view, _guideTransform,
                            allJellyfishActive() ? PULSE_SPACING_RATE * getOscDiff(i) : 0);
        _jellyFish[i]->updateRender(view, _anchorPoint->py);
    }
    layerJellyfish();
    if (_label && _label->visible()) layerLabel();
}

void JellyfishPhase::updateGuidePoints() {
    _guidePointRotation += GUIDE_ROLL_RATE;
    const double tumble = _guideCenterOscillation += GUIDE_TUMBLE_RATE;
    // The roll carries the guide points round their circle, one turn in about 838 steps. The other
    // three angles grow far more slowly, at unequal rates, and tilt the circle itself.
    _guideTransform = {rote3dAboutX(_guidePointRotation), rote3dAboutY(3.5 * tumble + PI / 10),
                       rote3dAboutX(6.5 * tumble + PI / 8), rote3dAboutZ(9 * tumble)};
}

/// How far a jellyfish's pulse lags the midpoint of its neighbours'. Closing that makes them take turns.
double JellyfishPhase::getOscDiff(int index) const {
    const auto pulseOf = [&](int i) { return _jellyFish[wrapIndex(i, _jellyFish.count())]->getOscVal(); };
    const double span = pulseOf(index + 1) - pulseOf(index - 1);
    // Wrapping the span measures forward from the previous pulse to the next, even past 1. With
    // neighbours at 0.9 and 0.1 the span is 0.2 and the midpoint 1.0. A pulse at 0.4 is then 0.6
    // behind, which remainder turns into the shorter way, -0.4.
    const double midpoint = pulseOf(index - 1) + wrapToUnit(span) / 2;
    return std::remainder(midpoint - pulseOf(index), 1);
}

/// Two that overlap keep their order, so that neither pops through the other.
void JellyfishPhase::layerJellyfish() {
    for (const auto& nearer : _jellyFish) {
        for (const auto& farther : _jellyFish) {
            // The depth test also skips a jellyfish paired with itself.
            if (nearer->depth() <= farther->depth() || nearer->headOverlaps(*farther)) continue;
            const int index = getChildIndex(*nearer->getRender());
            if (index < getChildIndex(*farther->getRender())) setChildIndex(*farther->getRender(), index);
        }
    }
}

void JellyfishPhase::layerLabel() {
    const JellyFishHandler* justInFront = nullptr;
    for (const auto& jellyfish : _jellyFish) {
        if (jellyfish->depth() <= _anchorPoint->depth()) continue;
        if (!justInFront || jellyfish->depth() < justInFront->depth()) justInFront = jellyfish.get();
    }
    // The label goes to the top first, so that taking it out cannot shift the index looked up
    // next. From the order A, label, B, C, moving it straight to B's index 2 would put it above B.
    // From the top, B is at 1 and the label lands just beneath it. If no jellyfish is in front, it
    // stays on top.
    setChildIndex(*_label, _jellyFish.count());
    if (justInFront) setChildIndex(*_label, getChildIndex(*justInFront->getRender()));
}

} // namespace quillory::letter_j
