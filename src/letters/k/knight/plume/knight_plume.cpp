/*
 * Arranges seven feathers in a ring and runs them as one plume. Each step measures how far the
 * anchor has moved, passes that on to the feathers, gathers their pulls into one spring and sets
 * the rustling by the fastest swing. Rendering goes through a second list of the same feathers,
 * sorted by how far they arch forward, and all of them draw into two shared sprites.
 */
#include "letters/k/knight/plume/knight_plume.h"

#include "data/palette.h"
#include "sound/sound_shortcuts.h"

namespace quillory::letter_k {
namespace {

constexpr int NUM_FEATHERS = 7;
// With steps of 360 / 7 degrees from here, feather 5 lands on 90 and arches straight at the
// viewer. Feathers 4 to 6 pass the threshold for drawing in front; the other four stay behind.
constexpr double FIRST_HEADING = 15 * PI / 14;
constexpr double RIDING_SPEED = 3; ///< The feathers stream back as if the knight moved forward so fast.

constexpr SpringTuning TUG_SPRING{.k = 0.1, .drag = 0.8};

constexpr double SHORTEST_RUSTLING = 0.25;
constexpr double SILENT_SWING = 0.05;
constexpr double RUSTLE_PER_SWING = 7.5;

} // namespace

KnightPlume::KnightPlume(const Ref<ThreeDeePoint>& anchor, const BezierPath& profile)
    : ThreeDeePart(anchor), _tug(TUG_SPRING) {
    for (int i = 0; i < NUM_FEATHERS; ++i)
        _feathers.push(make<KnightFeather>(*this, profile, FIRST_HEADING + TWO_PI * ratio(i, NUM_FEATHERS),
                                           "feather" + std::to_string(i)));
    _backToFront.match(_feathers);
    // Headings are fixed, so sorting once is enough. The first list keeps its order, on which the
    // colours depend.
    _backToFront.sortOn([](const Ref<KnightFeather>& feather) { return feather->getFrontness(); });
}

void KnightPlume::setColors(const Palette& palette) {
    const Palette& light = *palette.getPalette("light");
    const Palette& dark = *palette.getPalette("dark");
    for (int i = 0; i < NUM_FEATHERS; ++i) {
        // The light colours repeat when there are fewer than seven: with three, feather 3 takes
        // entry 0 again. The dark one is looked up by the same name, so both palettes must use
        // matching names.
        const PaletteEntry& entry = light.getEntryAtIndex(wrapIndex(i, light.getNumChildren()));
        _feathers[i]->setColors(entry.color, dark.getColor(entry.name));
    }
}

void KnightPlume::setLength(double share) {
    _length = share;
    for (const Ref<KnightFeather>& feather : _feathers)
        feather->setLength(share);
}

void KnightPlume::setTouchActive(bool active) {
    for (const Ref<KnightFeather>& feather : _feathers)
        feather->setTouchActive(active);
}

void KnightPlume::step(const ThreeDeeTransform& view) {
    const Point3d motion = anchorPoint->pPoint() - _lastPlace;
    _lastPlace = anchorPoint->pPoint();
    for (const Ref<KnightFeather>& feather : _feathers) {
        // Brushing comes first so that the velocity it gives is used in this same step.
        feather->stepTouches(view);
        feather->step({motion.x + RIDING_SPEED, motion.z});
        // Feathers that are not held add zero, and several held at once add up.
        _tug.addVel(feather->getDragMag());
    }
    _tug.step();
    if (_length > SHORTEST_RUSTLING) sustainRustle();
}

/// Each direction has its own channel, so that a swing back starts a fresh rustle.
void KnightPlume::sustainRustle() const {
    double fastest = 0;
    // The comparison is by size but the sign is kept, as it picks the channel below.
    for (const Ref<KnightFeather>& feather : _feathers)
        if (std::abs(feather->getRoteVel()) > std::abs(fastest)) fastest = feather->getRoteVel();
    const double excess = std::abs(fastest) - SILENT_SWING;
    if (excess > 0)
        sustainSoundOnChannel("knight.crest.rustle", fastest > 0 ? 0 : 1,
                              clampToUnit(RUSTLE_PER_SWING * excess));
}

void KnightPlume::customRender(const ThreeDeeTransform& transform) {
    // Cleared once for the whole plume, since each feather adds to what the ones before it have
    // drawn.
    aft->graphics().clear();
    fore->graphics().clear();
    for (const Ref<KnightFeather>& feather : _backToFront) {
        feather->prepareRender(transform);
        // When locked, both targets are the same drawing, so the forward facets join the rest and
        // the fore sprite stays empty.
        feather->render(aft->graphics(), (_isLocked ? aft : fore)->graphics());
    }
}

} // namespace quillory::letter_k
