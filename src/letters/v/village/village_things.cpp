/*
 * Builds the vacuum's dust specks, the lake and the walking people, and decides how each moves and
 * draws. Each class runs the base step and base render beside its own: stepping changes counters,
 * angles and positions, and rendering turns these into located shapes. Transforms pass from parent
 * point to child, so a point must be located before what hangs from it. The lake and the person
 * work on copies of the transform they are given, adding heading, tumble or lean to the copy.
 * Airborne things are left to the flight: specks stop following their bounce and people stop
 * following their path.
 */
#include "letters/v/village/village_things.h"

#include "data/data_manager.h"
#include "data/palette.h"
#include "display/color_tools.h"
#include "display/display_short_cuts.h"
#include "geometry/bezier/bezier_path.h"
#include "geometry/morph/point_sequence.h"
#include "geometry/points/point_set.h"
#include "parts/kid_head.h"
#include "runtime/random.h"
#include "runtime/short_cuts.h"
#include "runtime/system_config.h"
#include "sound/sound_shortcuts.h"
#include "threedee/drawing/three_dee_shadow_util.h"
#include "threedee/forms/three_dee_circle.h"
#include "threedee/forms/three_dee_loose_shape.h"
#include "threedee/solids/three_dee_cone.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_v {

namespace {

constexpr int SHADOW_POINTS = 16;
// These two span the ground plane. An outline's x runs along the first and its y along the second,
// so the point (10, 20) lies at (10, -20, 0).
const Vector3D FLAT_ACROSS = Vector3D::X_AXIS;
const Vector3D FLAT_AWAY{0, -1, 0};

constexpr double PERSON_RADIUS = 9.75;
constexpr double PERSON_HEIGHT = 37.5;
constexpr double HEAD_RADIUS = 8.25;
constexpr double HAIR_RADIUS = 8.625;
constexpr double HEAD_ABOVE_BODY = 2.25;
constexpr double HOVER_BASE = 4.5;
constexpr double HOVER_SWING = 5;
constexpr double CENTER_Z = 3.75;     ///< The person turns and tips about this height.
// At this rate the whole path takes about 3333 frames.
constexpr double WALK_SPEED = 0.0003; ///< Of the path, a frame.
constexpr double PUSH_TO_FULL_TIP = 100;

// The body, skin and hair palettes must each hold a colour under all of these keys, because a
// person's pick may land on any of them.
const std::array<std::string_view, 9> PEOPLE_KEYS{"a", "b", "c", "d", "e", "f", "g", "h", "i"};

Ref<PointSet> loadLakeOutline(std::string_view name) {
    Ref<BezierPath> path = DataManager::getWeightedBezierPath("V_village_lake", name);
    // Without a path of that name the lake falls back to a circle, so the constructor still gets
    // an outline to blend.
    if (!path) return PointSet::makeCircle(60, 12);
    // The path is rounded before it is sampled, since the point set is made from it on the next
    // line.
    if (SystemConfig::iPadEquivalent > 5) path->roundDistroToScale(2);
    return PointSet::makeFromWeightedBezierPath(*path);
}

} // namespace

// The first radius lies between 2.25 and 2.75 and the last between 1.25 and 2, so a speck shrinks
// whatever is drawn. _rad is copied from _initRad, which must therefore stay declared before it.
VillageDustSpeck::VillageDustSpeck(const Ref<ThreeDeePoint>& floor, int shadowColor, int fadeColor)
    : VillageObject(floor, shadowColor, fadeColor, "speck"), _initRad(2.25 + 0.5 * randomFraction()),
      _finalRad(1.25 + 0.75 * randomFraction()), _rad(_initRad) {
    _form = addFgClip(make<ThreeDeeCircle>(anchorPoint, _rad));
    // The random first argument, between -50 and -100, keeps the specks from falling in unison.
    _fallTracker = SimpleBounce(-50 - 50 * randomFraction(), 5, 0.25, 0.95, 0.5);
}

void VillageDustSpeck::setProg(double prog) {
    _rad = blendNumbers(_initRad, _finalRad, prog);
    // The resting height follows the radius, so a shrinking speck neither sinks into the ground
    // nor floats above it. With radii 2.5 and 1.5, a prog of 0.5 gives 2 for both.
    _floorZ = _rad;
    _form->setRadius(_rad);
}

void VillageDustSpeck::setProgColor(int color) {
    _form->setColor(color);
}

double VillageDustSpeck::getAppearLength() {
    // A new length of 10 to 20 is drawn at each call, so two calls for the same speck give
    // different answers.
    return 10 + 10 * randomFraction();
}

void VillageDustSpeck::setAppear(double prog) {
    // Only the drawn radius is scaled; _rad keeps the full size, which setProg, the fall and the
    // floor height rely on.
    _form->setRadius(curveEaseOut(prog) * _rad);
}

/// The first time it appears, a speck drops from above and bounces to rest.
void VillageDustSpeck::step() {
    // The bounce waits for the appear delay; otherwise it would be over before the speck could be
    // seen.
    if (_isFalling && appearDelay().isComplete()) {
        _fallTracker.step();
        // Tracker positions are negative above the ground. With a radius of 2, a position of -50
        // puts the centre 52 above the anchor, and 0 puts it at 2. Once airborne, the tracker runs
        // on without moving the form.
        if (!isAirborne()) _form->setCoords(0, 0, _rad - _fallTracker.getPos());
        // Nothing sets this flag again, so a speck that is swallowed and reset later appears in
        // place.
        if (_fallTracker.atRest()) _isFalling = false;
    }
    VillageObject::step();
}

void VillageDustSpeck::customRender(const ThreeDeeTransform& transform) {
    _form->locateAndRender(transform);
    VillageObject::customRender(transform);
}

DisplayObject& VillageDustSpeck::getForm() {
    return *_form;
}

VillageLake::VillageLake(const Ref<ThreeDeePoint>& floor, const Palette& palette, int shadowColor,
                         int fadeColor)
    : VillageInteractiveObject(floor, shadowColor, fadeColor, "lake"),
      _points(make<PointSetBlended>(loadLakeOutline("a"), loadLakeOutline("b"))) {
    // The blend is set before the points are read, so both shapes start from outline "a".
    _points->setProg(0);
    const PointArray& outline = _points->getPoints();
    _form = addFgClip(ThreeDeeLooseShape::makeFromPoints(anchorPoint, outline, FLAT_ACROSS, FLAT_AWAY));
    _shadowForm = ThreeDeeLooseShape::makeFromPoints(anchorPoint, outline, FLAT_ACROSS, FLAT_AWAY);
    _form->setColors(palette.getColor("top"), palette.getColor("btm"));
    const int count = outline.count();
    // Three indices about a third of the outline apart: 1, 4 and 8 for 12 points.
    _form->setSideCheckIndices(1, count / 3, 2 * count / 3);
    _shadowForm->setColor(shadowColor);
    _bufferRad = 25;
}

DisplayObject& VillageLake::getForm() {
    return *_form;
}

void VillageLake::onTouch(const Ref<TouchTracker>& tracker) {
    // A touch during a splash is ignored, so the ripple under way keeps its centre and its angle.
    if (_splashing) return;
    _touchCoords = tracker->getLocalCoords(*_form);
    _splashing = true;
    _pointRote = TWO_PI * randomFraction();
    _splashCounter.reset();
    fireSound("village.lake.touch");
}

void VillageLake::step() {
    VillageInteractiveObject::step();
    if (!_splashing) return;
    _splashCounter.step();
    if (_splashCounter.isComplete()) _splashing = false;
}

void VillageLake::layOut(ThreeDeeLooseShape& shape) {
    ThreeDeeLooseShape::updateFromPoints(shape, _points->getPoints(), FLAT_ACROSS, FLAT_AWAY);
}

void VillageLake::customRender(const ThreeDeeTransform& transform) {
    if (_splashing) {
        // Progress is doubled, so the S-curve is fed 0 to 2 over a splash: at frame 10 of 20 it
        // gets 1. A ripple of 1 means outline "b" and a scale of 1.15.
        const double ripple = curveEaseOut(curveScurve(2 * _splashCounter.getProg()));
        _points->setProg(ripple);
        // The blend and the turn must both come before layOut, which reads the points as they
        // stand.
        _points->rotate(_pointRote);
        layOut(*_form);
        layOut(*_shadowForm);
        // The scaling is centred on the touch mirrored through the anchor. With the anchor at x
        // 100 and a touch at 110, the centre is 90, so the touched side moves farthest.
        ShortCuts::scaleDisplayObjectFromPoint(*_form, anchorPoint->vPoint() * 2 - _touchCoords,
                                               1 + 0.15 * ripple);
        ShortCuts::matchClips(*_shadowForm, *_form);
    }
    ThreeDeeTransform lying(transform);
    lying.insertRotation(rote3dAboutZ(floorRotation()));
    if (_isTumbling) {
        // The angle grows with the frames spent tumbling: an _xTumble of 0.5 gives 1 radian after
        // 20 frames.
        lying.insertRotation(rote3dAboutX(_xTumble * 0.1 * _tumbleProg));
        lying.insertRotation(rote3dAboutY(_yTumble * 0.1 * _tumbleProg));
    }
    _form->customLocatePoints(lying);
    _form->drawShape();
    VillageInteractiveObject::customRender(transform);
}

void VillageLake::renderShadow(Graphics& graphics, const ThreeDeeTransform& transform) {
    // Lying on the ground, the lake covers its own shadow, so one is drawn only in flight.
    if (!isAirborne()) return;
    _shadowForm->setColor(getShadowColor());
    _shadowForm->setDrawTarget(graphics);
    _shadowForm->customLocatePoints(transform);
    _shadowForm->drawShape(false);
}

// The points form a chain: anchor, float point, spin point, then body and head. The spin point
// hangs CENTER_Z below the float point, so turning about the float point tips the person at that
// height and not at its foot. The hover starts at pathProg, which puts people at different places
// on the path out of step with each other.
VillagePerson::VillagePerson(const Ref<ThreeDeePoint>& floor, Ref<BezierPath> path, double pathProg,
                             Ref<Palette> palette, int shadowColor, int fadeColor)
    : VillageInteractiveObject(floor, shadowColor, fadeColor, "person"), _path(std::move(path)),
      _pathProg(pathProg), _floatPoint(make<ThreeDeePoint>(anchorPoint)),
      _spinPoint(make<ThreeDeePoint>(_floatPoint, 0, 0, -CENTER_Z)), _floatOsc(pathProg),
      _palette(std::move(palette)) {
    _body = addFgClip(make<ThreeDeeCone>(_spinPoint, PERSON_RADIUS, PERSON_HEIGHT, Vector3D::Z_AXIS));
    _head = addFgClip(make<KidHead>(_spinPoint, HEAD_RADIUS, HAIR_RADIUS, 0));
    _head->setCoords(0, 0, PERSON_HEIGHT + HEAD_ABOVE_BODY);
}

void VillagePerson::resetAppear(double delay) {
    VillageInteractiveObject::resetAppear(delay);
    // The constructor gives no colours, so a person needs this call before it is first shown.
    resetColors();
}

/// Clothes, skin and hair are drawn afresh each time a person appears.
void VillagePerson::resetColors() {
    const auto pick = [this](std::string_view part) {
        return _palette->getPalette(part)->getColor(PEOPLE_KEYS[ShortCuts::getRandom(PEOPLE_KEYS.size())]);
    };
    const int clothes = pick("body");
    const int skin = pick("skin");
    const int hair = pick("hair");
    // The first colour is the clothes blended halfway to black: 0x804020 gives 0x402010.
    _body->setColors(blendColors(clothes, 0x000000, 0.5), clothes);
    _head->setColors(skin, hair);
}

void VillagePerson::step() {
    VillageInteractiveObject::step();
    // The walk goes on in flight too, so a person set down again continues from farther along the
    // path. The remainder wraps it round: 1.25 is read as 0.25.
    _pathProg += WALK_SPEED;
    if (!isAirborne()) {
        const PointAnglePair onPath = _path->getNormalizedPointAndAngleAtFrac(std::fmod(_pathProg, 1));
        setFloorRotation(onPath.ang);
        setFloorPos(onPath.pt.x, onPath.pt.y);
        anchorPoint->setCoords(_pos);
    }
    _floatOsc += 0.03;
}

void VillagePerson::customRender(const ThreeDeeTransform& transform) {
    VillageInteractiveObject::customRender(transform);
    // The float point moves between 8.25 and 13.25 above the anchor, which leaves the foot of the
    // body hovering between 4.5 and 9.5.
    _floatPoint->setCoords(0, 0, CENTER_Z + HOVER_BASE + HOVER_SWING * curveScurve(_floatOsc));
    _spinPoint->setCoords(0, 0, -CENTER_Z);
    // The float point takes the plain transform and its children the leaning one, so the lean
    // turns them about it without moving it.
    _floatPoint->customLocate(transform);
    const ThreeDeeTransform leaning = configTempTransformToTumble(transform, -PI / 64);
    _spinPoint->customLocate(leaning);
    _body->locateAndRender(leaning);
    _head->locateAndRender(leaning);
}

/// Dragged, a person leans toward the finger, all the way over at a drag of 100; let go, it rocks back.
void VillagePerson::stepTip() {
    if (_touchHandler && _touchHandler->isEngaged()) {
        // The drag is turned back by the heading, because the tip is applied inside a view already
        // turned to it.
        const Point2d push = rotatePoint(_touchHandler->getRelativeCoords(), -floorRotation());
        const double reach = pointLength(push) / PUSH_TO_FULL_TIP;
        // Half the remaining angle is covered each frame. A drag of 50 aims at -45 degrees; from
        // upright the tip reaches -22.5, then -33.75.
        _tipAngVel = angleDifference(-HALF_PI * clampToUnit(reach), _tipAng) * 0.5;
        _tipRote = -vectorAngle(push);
        const bool colliding = reach > 1;
        // The sound marks the crossing: going from 90 to 110 fires it, and staying beyond 100 does
        // not fire it again.
        if (colliding && !_isColliding) fireSound("village.person.collide");
        _isColliding = colliding;
    } else {
        // A damped spring, starting from whatever speed the drag left. At an angle of -1 and no
        // speed, the next speed is 0.0495 and the angle -0.9505.
        _tipAngVel = (_tipAngVel - 0.05 * _tipAng) * 0.99;
    }
    _tipAng += _tipAngVel;
    _isTipping = std::abs(_tipAng) > 0.001;
}

void VillagePerson::addTipToTempTransform(ThreeDeeTransform& transform) const {
    // Turning by -_tipRote and back again makes the middle rotation tip toward the push without
    // changing the heading.
    transform.insertRotation(rote3dAboutZ(-_tipRote));
    transform.insertRotation(rote3dAboutY(_tipAng));
    transform.insertRotation(rote3dAboutZ(_tipRote));
}

void VillagePerson::renderShadow(Graphics& graphics, const ThreeDeeTransform& transform) {
    const int color = getShadowColor();
    // Upright, the shadow of the body's disc is enough. Tipped or tumbling, the head and the cone
    // no longer stand over it and need shadows of their own.
    if (!_isTipping && !_isTumbling && !swallowedFlag()) {
        ThreeDeeShadowUtil::drawDiscShadow(graphics, color, _floorPoint, transform, *_body->disc,
                                           SHADOW_POINTS);
        return;
    }
    ThreeDeeShadowUtil::drawCircleShadow(graphics, color, _floorPoint, transform, *_head->anchorPoint,
                                         HEAD_RADIUS, SHADOW_POINTS);
    ThreeDeeShadowUtil::drawConeShadow(graphics, color, _floorPoint, transform, *_body->disc, *_body->tipPt,
                                       SHADOW_POINTS);
}

} // namespace quillory::letter_v
