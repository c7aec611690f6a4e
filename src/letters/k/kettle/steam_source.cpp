/*
 * Lets out puffs at a steady rate and recycles them. Live puffs wait in order of birth in one
 * array and spent ones in another, while two sprites hold the live ones for display. The public
 * fields are read as each puff is born, so a change to them leaves the puffs already in the air
 * alone.
 */
#include "letters/k/kettle/steam_source.h"

#include "display/display_short_cuts.h"
#include "runtime/random.h"

namespace quillory::letter_k {
namespace {

// Each puff starts a random stride on from the last, so that they neither clump nor form a pattern.
constexpr FloatPair RADIAL_STRIDE{0.25, 0.75};
constexpr FloatPair TURN_STRIDE{0.1, 0.4};

constexpr double MIDDLE_TINT = 0.1;

/// Just above the first puff that is nearer, or else on top.
int findPlaceAmong(const Sprite& puffs, const SteamPuff& puff) {
    // The cast is unchecked, so the two clips may hold nothing but puffs.
    for (int i = 0; i < puffs.numChildren(); ++i)
        if (static_cast<const SteamPuff&>(*puffs.getChildAt(i)).depth() > puff.depth()) return i + 1;
    return puffs.numChildren();
}

} // namespace

SteamSource::SteamSource(Ref<ThreeDeePoint> anchor, const ThreeDeeAnchored& opening, Ref<Sprite> aftClip,
                         Ref<Sprite> foreClip, int fadeColor)
    : _anchor(std::move(anchor)), _openingCenter(opening.anchorPoint), _aftClip(std::move(aftClip)),
      _foreClip(std::move(foreClip)), _fadeColor(fadeColor) {}

void SteamSource::step(const ThreeDeeTransform& view) {
    // The remainder carries over: a frequency of 0.25 gives a puff every fourth frame, and 2.5
    // gives two and three by turns.
    for (_puffsDue += frequency; _puffsDue >= 1; --_puffsDue)
        addPuff(view);
    for (const Ref<SteamPuff>& puff : _puffs)
        puff->step();
    removeSpentPuffs();
}

void SteamSource::customRender(const ThreeDeeTransform& view) {
    for (const Ref<SteamPuff>& puff : _puffs)
        puff->locateAndRender(view);
}

void SteamSource::addPuff(const ThreeDeeTransform& view) {
    const Point3d offset = pickPlaceOnOpening();
    const double speed = (vel + vel * randomFraction()) / 2;
    const Ref<SteamPuff> puff =
        _puffs.push(_spentPuffs.isEmpty() ? make<SteamPuff>(_anchor) : _spentPuffs.pop());
    puff->launch(pos + offset, setPoint3dLength(facing + offset * scatter, speed), puffScale, view);

    const double beyond = puff->anchorPoint->py - _openingCenter->py;
    // With the opening centred on pos, the tint runs from 0 at its near edge to 0.2 at its far
    // edge. The width is a divisor, so it must be above 0 before a puff is born.
    tintBy(*puff, _fadeColor, MIDDLE_TINT * (1 + beyond / width));
    Sprite& clip = beyond > 0 ? *_aftClip : *_foreClip;
    clip.addChildAt(puff, findPlaceAmong(clip, *puff));
}

Point3d SteamSource::pickPlaceOnOpening() {
    _radialStep += RADIAL_STRIDE.getBlend(randomFraction());
    _turnStep += TURN_STRIDE.getBlend(randomFraction());
    // The root spreads puffs evenly over the area: a share of 0.25 lies at half the radius.
    const double radius = width * std::sqrt(spreadRange.getBlend(std::fmod(_radialStep, 1)));
    const Point2d flat = polarToPoint(radius, TWO_PI * _turnStep);
    return ThreeDeeTransform::aimedAlong(facing).getValues(0, flat.x, flat.y);
}

/// All puffs live equally long, so the oldest go first.
void SteamSource::removeSpentPuffs() {
    while (!_puffs.isEmpty() && _puffs.first()->isComplete()) {
        // The pool takes hold of the puff before its clip and the live array let go, so it is kept
        // alive.
        const Ref<SteamPuff>& puff = _spentPuffs.push(_puffs.first());
        puff->parent()->removeChild(puff);
        _puffs.remove(0);
    }
}

} // namespace quillory::letter_k
