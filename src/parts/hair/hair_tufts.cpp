/*
 * Adds buns, pigtails or a crown tuft to short hair. The paired styles share one render pass,
 * which locates both tufts, works out how near each is, and draws it into the near or far shape. A
 * derived constructor must fill in the tufts, the reach and the far shape, since the base class
 * leaves the far shape unset and uses it in both of its methods.
 */
#include "parts/hair/hair_tufts.h"

#include "display/color_tools.h"

namespace quillory {
namespace {

constexpr double SIDE_ELEVATION = PI / 10;

constexpr double BUN_RADIUS = 0.35; ///< Of the hair radius.
constexpr double BUN_THICKNESS = 10;
constexpr double BUN_LIGHT = 0.1;

constexpr double SIDE_SPROUT_DIRECTION = 0.9 * PI;
constexpr double SIDE_SPROUT_TWIST = 0.3 * PI;
constexpr double SIDE_SPROUT_LIGHT = 0.05;
constexpr double TOP_SPROUT_DIRECTION = 0.6 * PI;

/// A little above the ear, on the side of +y or of -y.
Point3d aboveEar(int side, double distance) {
    return Point3d{0, side * std::cos(SIDE_ELEVATION), std::sin(SIDE_ELEVATION)} * distance;
}

} // namespace

void HairTuftPair::setColors(int hairColor, int skinColor) {
    HairShort::setColors(hairColor, skinColor);
    // The strokes already carry their own blended colours, so a tint left on these shapes would
    // colour them twice. This has to come after the base call.
    _nearShape->clearTint();
    _farShape->clearTint();
}

void HairTuftPair::customRender(const ThreeDeeTransform& transform) {
    HairShort::customRender(transform);
    _nearShape->graphics().clear();
    _farShape->graphics().clear();
    for (const Ref<Tuft>& tuft : _tufts)
        tuft->customLocate(transform);

    // Only the first tuft is measured. The second sits opposite, so it takes the same value with
    // its sign flipped: 0.5 for one means -0.5 for the other before clamping.
    const double firstNearness = (anchorPoint->py - _tufts.first()->anchorPoint->py) / _reach;
    for (int i = 0; i < _tufts.count(); ++i) {
        const double nearness = clampToUnit(firstNearness * signFromBool(i == 0));
        _tufts[i]->draw(transform, (nearness > 0 ? _nearShape : _farShape)->graphics(),
                        blendColors(_hairColor, WHITE, _nearLight * nearness), getDrawScale());
    }
}

HairBuns::HairBuns(const Ref<ThreeDeePoint>& anchor, const HairFit& fit)
    : HairTuftPair(anchor, fit, Hairline::Short, BUN_LIGHT) {
    const double radius = BUN_RADIUS * fit.hairRadius;
    const double thickness = BUN_THICKNESS * fit.scale;
    const double restsOnSphere = fit.headRadius + thickness / 2;
    // By Pythagoras, this distance puts the ring's edge half an outline outside the head, so the
    // stroke just touches it. With a radius of 3 and an edge distance of 5, the bun's centre sits
    // at 4. The radius must not exceed the edge distance.
    _reach = std::sqrt(restsOnSphere * restsOnSphere - radius * radius);
    _farShape = addStrokeShape(_bgClips);

    for (const int side : {1, -1}) {
        // A tilt of 18 degrees points the bun up toward +y, and 162 degrees is its mirror image
        // toward -y.
        const double tilt = side == 1 ? SIDE_ELEVATION : PI - SIDE_ELEVATION;
        _tufts.push(make<HairBun>(
            anchorPoint, HairBun::Build{.firstRadius = radius, .thickness = thickness, .tilt = tilt}));
        _tufts.last()->setCoords(aboveEar(side, _reach));
    }
}

HairSideSprouts::HairSideSprouts(const Ref<ThreeDeePoint>& anchor, const HairFit& fit)
    : HairTuftPair(anchor, fit, Hairline::Braided, SIDE_SPROUT_LIGHT) {
    _reach = fit.headRadius;
    _farShape = addStrokeShape(_fgClips);

    for (const int side : {1, -1}) {
        const auto sprout = make<HairSprout>(anchorPoint, fit.scale, SIDE_SPROUT_DIRECTION);
        // Both sprouts are built in the same x-z plane, pointing backward. Turning them 54 degrees
        // in opposite directions makes each lean out to its own side.
        sprout->twistPoints(-side * SIDE_SPROUT_TWIST);
        sprout->setCoords(aboveEar(side, fit.headRadius));
        _tufts.push(sprout);
    }
}

HairTopSprout::HairTopSprout(const Ref<ThreeDeePoint>& anchor, const HairFit& fit)
    : HairShort(anchor, fit), _sprout(anchorPoint, fit.scale, TOP_SPROUT_DIRECTION) {
    // This is 108 degrees from the front, so the tuft grows 18 degrees behind the very top.
    const Point2d crown = polarToPoint(fit.headRadius, TOP_SPROUT_DIRECTION);
    _sprout.setCoords(crown.x, 0, crown.y);
}

void HairTopSprout::customRender(const ThreeDeeTransform& transform) {
    HairShort::customRender(transform);
    _sprout.customLocate(transform);
    _sproutShape->graphics().clear();
    _sprout.draw(transform, _sproutShape->graphics(), WHITE, getDrawScale());
    // The depth is read after drawing, because the sprout sorts by a strand tip that is located
    // only inside draw.
    _sproutShape->setDepth(_sprout.depth());
}

} // namespace quillory
