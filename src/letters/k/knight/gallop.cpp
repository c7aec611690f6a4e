/*
 * Derives a rider's motion from one frame counter. Only step changes the counter; the bob and the
 * rocking are worked out from it on request and scaled by the strength, so they stay in time with
 * the hoofbeats.
 */
#include "letters/k/knight/gallop.h"

#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

namespace quillory::letter_k {
namespace {

constexpr int STRIDE_FRAMES = 100;
constexpr int BEAT_FRAMES = STRIDE_FRAMES / 2;
constexpr double LOWEST_BOB = -85;
constexpr double BOB_HEIGHT = 40;

/// A rocking about one axis.
struct Sway {
    Rote3d (*about)(double) = nullptr;
    double reach = 0;
    int swingsPerStride = 1;
    double phase = 0;
    double lean = 0;
};
// The swings per stride must be whole numbers, or the rocking would jump when the stride starts
// over.
constexpr Sway SWAYS[] = {
    {.about = rote3dAboutY, .reach = PI / 64, .swingsPerStride = 2, .phase = 1.44 * PI, .lean = -PI / 128},
    {.about = rote3dAboutZ, .reach = PI / 32, .swingsPerStride = 1, .phase = 1.7 * PI, .lean = -PI / 32},
    {.about = rote3dAboutX, .reach = PI / 32, .swingsPerStride = 1, .phase = 1.312 * PI, .lean = -PI / 64},
};

} // namespace

void Gallop::step() {
    ++_frames;
    // The beats fall at frames 75, 125 and so on, when the bob is at its lowest; the one at frame
    // 25 is skipped.
    const bool landing = _frames % BEAT_FRAMES == BEAT_FRAMES / 2;
    if (landing && _frames > BEAT_FRAMES) fireSound("knight.step");
}

double Gallop::getStrideAngle() const {
    return TWO_PI * ratio(_frames % STRIDE_FRAMES, STRIDE_FRAMES);
}

double Gallop::getBob() const {
    // Dropping the sign gives two rises per stride, between -85 and -45 at full strength.
    const double lift = std::abs(std::cos(getStrideAngle()));
    return strength * (LOWEST_BOB + BOB_HEIGHT * (2 * lift + curveEaseIn(lift)) / 3);
}

void Gallop::rock(ThreeDeeTransform& transform) const {
    for (const Sway& sway : SWAYS) {
        const double swing = std::cos(sway.swingsPerStride * getStrideAngle() + sway.phase);
        transform.insertRotation(sway.about(strength * (sway.reach * swing + sway.lean)));
    }
}

} // namespace quillory::letter_k
