/*
 * Gives a house its shape, draws it standing, tumbling or tipped, and fills its shadow on the
 * floor. Building hangs the shape from a turning point above the base, and drawing places that
 * point first and then the shape, through a transform that carries floor rotation, tumble and tip.
 * The house made from an outline also keeps a tip angle and speed, which stepTip updates from the
 * touch and customRender turns into a shift of the turning point. It is recoloured whenever it is
 * reset to appear.
 */
#include "letters/v/village/village_buildings.h"

#include "data/data_manager.h"
#include "data/palette.h"
#include "display/color_tools.h"
#include "geometry/bezier/bezier_path.h"
#include "runtime/random.h"
#include "runtime/short_cuts.h"
#include "sound/sound_shortcuts.h"
#include "threedee/drawing/three_dee_shadow_util.h"
#include "threedee/forms/three_dee_loose_shape.h"
#include "threedee/sleeves/three_dee_quad_sleeve.h"
#include "threedee/solids/three_dee_cube.h"

#include <cmath>

namespace quillory::letter_v {

namespace {

constexpr double OUTLINE_SCALE = 0.75;
constexpr double JITTER = 0.9375;
constexpr double LEVEL = 0.9; ///< A span at least this near level is a ledge or a roof.
constexpr double PUSH_TO_FULL_TIP = 200;
constexpr int NUM_COLOR_KEYS = 5;
const std::array<std::string_view, NUM_COLOR_KEYS> COLOR_KEYS{"a", "b", "c", "d", "e"};
constexpr int TOP_FACE = 1;
constexpr int LIT_SIDE = 3;

// Projects one face's points onto the floor and fills them as a shape of its own, so callers loop
// over faces.
void fillShadow(Graphics& graphics, int color, const ThreeDeePointList& points,
                const Ref<ThreeDeePoint>& floor, const ThreeDeeTransform& transform) {
    graphics.beginFill(color, 1);
    ThreeDeeShadowUtil::drawPointsShadow(graphics, points, floor, transform);
    graphics.endFill();
}

} // namespace

VillageBuilding::VillageBuilding(const Ref<ThreeDeePoint>& floor, Ref<Palette> palette, int shadowColor,
                                 int fadeColor)
    : VillageInteractiveObject(floor, shadowColor, fadeColor, "building"), _palette(std::move(palette)),
      _tumbleCenter(make<ThreeDeePoint>(anchorPoint)) {}

// The base build stores the resting height and hides the form; then the subclass's buildForm adds
// the shape to it.
void VillageBuilding::build() {
    VillageInteractiveObject::build();
    buildForm();
}

void VillageBuildingBox::buildForm() {
    _box = addFgClip(make<ThreeDeeCubeSimple>(_tumbleCenter, HALF_SIZE, HALF_SIZE, HALF_SIZE));
    _box->setColor(_palette->getColor("base"));
    // The lit top is one of the houses' light tones.
    _box->setSideColor(TOP_FACE, _palette->getColor("light.a"));
    // The cube sits 12 below the turning point, which itself stands 12 above the anchor, so an
    // upright block is centred on its anchor but tumbles about a point off its centre.
    _box->setCoords(0, 0, -HALF_SIZE / 2);
    _tumbleCenter->setCoords(0, 0, HALF_SIZE / 2);
}

void VillageBuildingBox::customRender(const ThreeDeeTransform& transform) {
    VillageBuilding::customRender(transform);
    // The cube hangs from the turning point, so that point has to be located before the cube is
    // drawn.
    _tumbleCenter->customLocate(transform);
    _box->locateAndRender(configTempTransformToTumble(transform, 0));
}

void VillageBuildingBox::renderShadow(Graphics& graphics, const ThreeDeeTransform& transform) {
    // A block resting on the ground draws no shadow; it gets one once the suction has lifted it.
    if (!isAirborne()) return;
    for (const auto& side : _box->sides)
        if (side->visible()) fillShadow(graphics, getShadowColor(), side->points(), _floorPoint, transform);
}

VillageBuildingQuadSleeve::VillageBuildingQuadSleeve(const Ref<ThreeDeePoint>& floor,
                                                     std::string_view outline, Ref<Palette> palette,
                                                     int shadowColor, int fadeColor)
    : VillageBuilding(floor, std::move(palette), shadowColor, fadeColor) {
    _bezOutline = DataManager::getWeightedBezierPath(std::string("V_village_") + std::string(outline));
    // With no stored outline under that name, a plain two-point path stands in, so the later steps
    // have a path to work on.
    if (!_bezOutline) _bezOutline = BezierPath::makeWithNumPoints(2);
    _bezOutline->suspendRebuild();
    // The shifts put the first point at height 0 and the last on the axis, and the flip makes
    // upward positive. Points (40, 10) and (5, -90) become (35, 0) and (0, -100), then (0, 100) at
    // the top, and after scaling (26.25, 0) and (0, 75). buildForm relies on this: the last y is
    // the height and the first x the base width.
    _bezOutline->shiftPoints(0, -_bezOutline->getFirstPoint()->y);
    _bezOutline->shiftPoints(-_bezOutline->getLastPoint()->x, 0);
    _bezOutline->scalePointsY(-1);
    _bezOutline->scalePoints(OUTLINE_SCALE);
    _bezOutline->rebuild();
}

/// Square rings up the outline, standing on a cap; the house turns about a point a third of the way up.
void VillageBuildingQuadSleeve::buildForm() {
    const double height = _bezOutline->getLastPoint()->y;
    const int count = _bezOutline->totalDistroPoints();
    _form = addFgClip(make<ThreeDeeQuadSleeve>(_tumbleCenter, count, height));
    for (int ring = 0; ring <= count; ++ring) {
        // There is one ring more than there are samples, so the top ring repeats the last sample
        // instead of reading past the end.
        const Point2d sample = _bezOutline->getPointAtDistroIndex(std::min(ring, count - 1));
        _form->setSegmentThickness(ring, sample.x, sample.x);
        // The sleeve runs along its own x axis, so a sample's height becomes x here; customRender
        // turns the whole form upright.
        _form->setSegmentX(ring, sample.y);
    }
    _form->makeBaseCap();
    _baseWidth = _bezOutline->getFirstPoint()->x;
    _tumbleCenterZ = height / 3;
    // Pulls the form back by as much as the turning point is raised, so the base stays on the
    // anchor. With a height of 75 both are 25.
    _form->setAX(-height / 3);
    _tumbleCenter->setCoords(0, 0, height / 3);
}

void VillageBuildingQuadSleeve::resetAppear(double delay) {
    VillageBuilding::resetAppear(delay);
    // A house that comes back gets a new choice of colours and new corner offsets.
    resetColors();
}

/// Walls take a dark tone lit on one side, ledges and roofs a light one; each steep wall after the first
/// changes to another colour.
void VillageBuildingQuadSleeve::resetColors() {
    const Ref<Palette> dark = _palette->getPalette("dark");
    const Ref<Palette> light = _palette->getPalette("light");
    int key = ShortCuts::getRandom(NUM_COLOR_KEYS);
    _form->baseCap->setColor(blendColors(dark->getColor(COLOR_KEYS[key]), 0x000000, 0.25));
    const int count = _form->numSegs();
    for (int segment = 0; segment < count; ++segment) {
        // The last segment has no further sample to reach, so it takes the slope of the one
        // before.
        const int from = std::min(segment, count - 2);
        // The cosine is 1 for a level span and 0 for an upright one, whichever way it runs. Three
        // across and one up gives 0.95, a ledge; two across and one up gives 0.894, a wall.
        const double level = std::abs(std::cos(angleBetweenPoints(
            _bezOutline->getPointAtDistroIndex(from + 1), _bezOutline->getPointAtDistroIndex(from))));
        // The key moves on by 1 to 3 places in a ring of 5, so it cannot land on the colour it
        // had: from 4, a draw of 2 gives 7 % 5 = 2.
        if (segment > 0 && level < LEVEL) key = (key + 1 + ShortCuts::getRandom(3)) % NUM_COLOR_KEYS;
        const int darkColor = dark->getColor(COLOR_KEYS[key]);
        const int lightColor = light->getColor(COLOR_KEYS[key]);
        for (int side = 0; side < ThreeDeeQuadSleeve::NUM_SIDES; ++side) {
            const int color = level > LEVEL || side == LIT_SIDE ? lightColor : darkColor;
            _form->setSegAndSideColor(segment, side, color, color);
        }
    }
    for (int ring = 0; ring < count; ++ring)
        for (const auto& corner : _form->getSegmentPoints(ring)) {
            // The lowest ring keeps its x, which is height once the house stands, so the base
            // stays flat. Offsets start from the initial coordinates, so repeated resets do not
            // add up.
            if (ring > 0) corner->x = corner->ix + randomPlusMinus(JITTER);
            corner->y = corner->iy + randomPlusMinus(JITTER);
            corner->z = corner->iz + randomPlusMinus(JITTER);
        }
}

void VillageBuildingQuadSleeve::customRender(const ThreeDeeTransform& transform) {
    VillageBuilding::customRender(transform);
    if (_isTipping) {
        // It turns about the edge of its base on the side it leans to.
        const double side = _tipAng > 0 ? 1 : -1;
        // Swings the line from the base edge to the turning point by the tip angle. With a base of
        // 40, a centre at 25 and a quarter turn, {20, 25} becomes {-25, 20}: the centre moves 45
        // sideways and drops to 20, and the house lies on its side.
        const Point2d pivot = rotatePoint({side * _baseWidth / 2, _tumbleCenterZ}, _tipAng);
        const double shift = pivot.x - side * _baseWidth / 2;
        _tumbleCenter->setCoords(_tipAxisIsX ? 0 : shift, _tipAxisIsX ? shift : 0, pivot.y);
    } else {
        _tumbleCenter->setCoords(0, 0, _tumbleCenterZ);
    }
    // The sideways shift is in the house's own axes, so the floor rotation must be applied when
    // the point is located.
    _tumbleCenter->customLocate(ThreeDeeTransform(transform).insertRotation(rote3dAboutZ(floorRotation())));
    ThreeDeeTransform standing = configTempTransformToTumble(transform, 0);
    standing.insertRotation(rote3dAboutY(HALF_PI));
    _form->locateAndRender(standing);
}

void VillageBuildingQuadSleeve::addTipToTempTransform(ThreeDeeTransform& transform) const {
    transform.insertRotation(_tipAxisIsX ? rote3dAboutX(_tipAng) : rote3dAboutY(_tipAng));
}

/// A drag of 200 pushes the house all the way over; it keeps the axis it first leant about.
void VillageBuildingQuadSleeve::stepTip() {
    if (_touchHandler && _touchHandler->isEngaged()) {
        // Turns the drag into the house's own axes, so the push agrees with the tip axes at any
        // floor rotation.
        const Point2d push = rotatePoint(_touchHandler->getRelativeCoords(), -floorRotation());
        // The axis can change just while the house is almost upright; switching it in mid-lean
        // would make the house jump.
        if (std::abs(_tipAng) < 0.01) _tipAxisIsX = std::abs(push.y) > std::abs(push.x);
        // A push of 100 along x gives -0.5, a lean of 45 degrees about y.
        double tip = (_tipAxisIsX ? push.y : push.x) * (-1 / PUSH_TO_FULL_TIP);
        if (tip < -1 || tip > 1) {
            // Knocks on the step that first reaches the limit; while the drag stays beyond it,
            // _tipProg is already 1 or -1.
            if (_tipProg != -1 && _tipProg != 1) fireTipSound(1);
            tip = std::clamp(tip, -1.0, 1.0);
        }
        _tipProg = tip;
        // Covers half of the remaining angle a step: toward 45 degrees from upright, first 22.5,
        // then 11.25.
        _tipAngVel = angleDifference(tip * HALF_PI, _tipAng) * 0.5;
        // A negative product means this step would pass through upright. The house stops at 0 and
        // the step runs again, so the axis can be chosen anew; with the angle at 0 the product is
        // 0, so this goes one level deep.
        if ((_tipAng + _tipAngVel) * _tipAng < 0) {
            fireTipSound(0.5);
            _tipAng = 0;
            stepTip();
            return;
        }
    } else {
        // Let go, it swings like a damped spring. From rest at 0.5 the speed becomes -0.02375 and
        // the angle 0.47625.
        _tipAngVel = (_tipAngVel - 0.05 * _tipAng) * 0.95;
        if ((_tipAng + _tipAngVel) * _tipAng < 0) fireTipSound(0.5);
    }
    _tipAng += _tipAngVel;
    _isTipping = std::abs(_tipAng) > 0.001;
}

void VillageBuildingQuadSleeve::fireTipSound(double strength) const {
    fireSoundAboveThreshold("village.building.tip", clampToUnit(strength * 2 * std::abs(_tipAngVel)), 0.01);
}

void VillageBuildingQuadSleeve::renderShadow(Graphics& graphics, const ThreeDeeTransform& transform) {
    // A house standing upright on the ground draws no shadow; a tipped one does, even before it is
    // airborne.
    if (!isAirborne() && !_isTipping) return;
    for (const auto& side : _form->getAllSides())
        fillShadow(graphics, getShadowColor(), side->points(), _floorPoint, transform);
}

} // namespace quillory::letter_v
