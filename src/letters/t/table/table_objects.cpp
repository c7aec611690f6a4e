/*
 * Moves and draws what stands on the table: fruit that rolls, and ware built from rings along a
 * profile, with milk in the cup. A shared step carries an object through growing in, sliding with
 * the tilt and falling, and a fall moves its anchor from the table's surface to a point that does
 * not tilt. The derived types supply the form, its scale, and a height shift that lets it tumble
 * about its middle; reset takes that shift back. Positions and speeds are set while stepping and
 * read while rendering, so the step comes first.
 */
#include "letters/t/table/table_objects.h"

#include "letters/t/disc_band.h"

#include "data/data_manager.h"
#include "data/obj_pos_data.h"
#include "data/palette.h"
#include "display/mask_bridge.h"
#include "display/sprite.h"
#include "geometry/bezier/bezier_path.h"
#include "runtime/random.h"
#include "threedee/forms/three_dee_circle.h"
#include "threedee/forms/three_dee_disc.h"
#include "threedee/tubes/curvable_sleeve_disc.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_t {
namespace {

/// Tilts beyond the share of a right angle between these start an object sliding, from the low side to the
/// high side of the table.
constexpr double SLIDE_THRESHOLD_LOW = 0.2;
constexpr double SLIDE_THRESHOLD_HIGH = 0.3;
constexpr double SLIDE_DRAG = 0.98;
// With the drag of 0.98 the falling speed levels off: v = (v + 0.5) * 0.98 settles at 24.5 a step.
constexpr double FALL_GRAVITY = 0.5;
constexpr double FALL_DRAG = 0.98;
constexpr double TUMBLE_RATE = 0.1;
constexpr double GONE_DEPTH = -800;

constexpr double STEM_SHARE = 0.2;
// White, so that the tint on the shared shadow layer sets the colour.
constexpr int SHADOW_COLOR = 0xFFFFFF;

/// The milk stands this share of the way up the cup's wall, and its top is this share wider than its foot.
constexpr double MILK_DEPTH = 0.6;
constexpr double MILK_SPREAD = 0.6;
constexpr double BRIGHT_SQUISH = 0.5;

} // namespace

TableObject::TableObject(const Ref<ThreeDeePoint>& surfaceAnchor, Ref<ThreeDeePoint> fallAnchor,
                         const ObjPosData& data, Ref<Palette> palette)
    : ThreeDeePart(surfaceAnchor), _palette(std::move(palette)), _actualWidth(data.getActualWidth()),
      _tablePos(data.toPoint()), _initTablePos(data.toPoint()), _surfaceAnchor(surfaceAnchor),
      _fallAnchor(std::move(fallAnchor)) {}

bool TableObject::isComplete() const {
    // On the table z is 0, so this can turn true only in a fall, and reset makes it false again.
    return anchorPoint->z < GONE_DEPTH;
}

void TableObject::step(double tilt, double direction, const ThreeDeeTransform& tableTransform) {
    if (_isFalling) {
        _spinAng += TUMBLE_RATE;
        _fallingVel = (_fallingVel + Point3d{0, 0, -FALL_GRAVITY}) * FALL_DRAG;
        _fallingPos += _fallingVel;
        anchorPoint->setPos(_fallingPos);
        return;
    }
    // An object that is coming back neither slides nor falls until it has its full size.
    if (!_growCounter.isComplete()) {
        growIn();
        return;
    }
    // Objects keep their places while the table itself is still unfolding.
    if (_growProg == 1) slide(tilt, direction);
    // Falls once its foot reaches over the rim: on a table of radius 150, a foot of radius 20
    // gives way beyond 130 from the centre.
    if (_tableRad < getBaseRad() + pointLength(_tablePos)) {
        beginFall(tableTransform);
        return;
    }
    // While the table grows, the objects move outward with it: at half growth each stands half as
    // far from the centre.
    anchorPoint->setCoords(_growProg * _tablePos.x, _growProg * _tablePos.y, 0);
}

/// The further an object stands toward the low side, the less tilt it takes to start it.
void TableObject::slide(double tilt, double direction) {
    // Turns the position so that x runs up the slope, with the low side at negative x.
    const Point2d along = rotatePoint(_tablePos, -direction);
    // 0 at the low rim and 1 at the high rim. At x -75 on a radius of 150 it is 75 / 300 = 0.25,
    // which gives a threshold of 0.225.
    const double side = (_tableRad + along.x) / (2 * _tableRad);
    const double threshold = blendNumbers(SLIDE_THRESHOLD_LOW, SLIDE_THRESHOLD_HIGH, side);
    const double push = std::max(curveEaseOut(std::abs(tilt) * 2 / PI) - threshold, 0.0);
    // Subtracted because `direction` points up the slope. Below the threshold the push is 0 and
    // the drag alone acts, so a moving object coasts to rest.
    _tableVel -= Point2d{std::cos(direction), std::sin(direction)} * push;
    _tableVel *= SLIDE_DRAG;
    _tablePos += _tableVel;
}

/// It goes on with the speed it slid at, in the table's unturned frame.
void TableObject::beginFall(const ThreeDeeTransform& tableTransform) {
    // Moves the form so that its middle lies on the anchor and returns the height of that middle.
    // Adding it to the position below cancels the move, so the object does not jump as the fall
    // begins.
    const double shift = onBeginFallAndGetShiftZ();
    _isFalling = true;
    _fallingVel = tableTransform.getValuesAsPoint(_tableVel.x, _tableVel.y, 0);
    // The offset between the two anchors, read while the object still hangs from the table; after
    // setAnchor the parent would be the new one.
    const Point3d frameShift = _fallAnchor->pPoint() - anchorPoint->parentPoint()->pPoint();
    _fallingPos = tableTransform.getValuesAsPoint(_tablePos.x, _tablePos.y, shift) - frameShift;
    anchorPoint->setAnchor(_fallAnchor);
    anchorPoint->setPos(_fallingPos);
    // The tumble leans outward, away from the middle of the table.
    _spinFacing = vectorAngle(_tablePos);
    _spinAng = 0;
}

void TableObject::growIn() {
    // The delay runs out first, then the size grows; the scale is set in both stages and so stays
    // at its start during the wait.
    _resetDelay.step();
    if (_resetDelay.isComplete()) _growCounter.step();
    setFormScale(curveEaseOut(_growCounter.getProg()));
}

void TableObject::reset(double delay) {
    _fallingVel = {};
    _tablePos = _initTablePos;
    _tableVel = {};
    anchorPoint->setAnchor(_surfaceAnchor);
    _isFalling = false;
    anchorPoint->setCoords(_tablePos.x, _tablePos.y, 0);
    _spinAng = _spinFacing = 0;
    // Comes before setFormScale(0), because a fruit's version lifts the form by its full radius
    // and the scaling then brings it down to 0 for the new growth.
    restoreShiftZ();
    _resetDelay.resetWithMaxVal(delay);
    _growCounter.reset();
    setFormScale(0);
}

ThreeDeeTransform TableObject::getFormTransform(const ThreeDeeTransform& transform) {
    if (!_isFalling) return transform;
    _fallingTransform = transform;
    // Turns the facing onto the x axis, tips about y by the spin so far, and turns back, so the
    // object topples toward its facing without twisting about its upright.
    _fallingTransform.insertRotation(rote3dAboutZ(_spinFacing));
    _fallingTransform.insertRotation(rote3dAboutY(-_spinAng));
    _fallingTransform.insertRotation(rote3dAboutZ(-_spinFacing));
    return _fallingTransform;
}

void TableObjectFruit::buildForm() {
    _rad = _actualWidth / 2;
    _stemRad = STEM_SHARE * _rad;
    // A random direction for each fruit, brought to length 1 so that setFormScale can place the
    // stem exactly on the surface.
    _stemOrient = Vector3D{randomPlusMinus(1), randomPlusMinus(1), randomPlusMinus(1)};
    _stemOrient.normalize();

    _form = make<ThreeDeeCircle>(anchorPoint, _rad);
    _form->setAZ(_rad);
    _stem = make<ThreeDeeDisc>(_form->anchorPoint, _stemRad, _stemOrient);
    addPart(_form);
    addPart(_stem);
    _shadow = make<ThreeDeeDisc>(anchorPoint, _rad, Vector3D::Z_AXIS);
    _shadowShell->addChild(_shadow);
    _form->setColor(_palette->getColor("base"));
    _stem->setColor(_palette->getColor("stem"));
    _shadow->setColor(SHADOW_COLOR);
    setFormScale(1);
}

void TableObjectFruit::setFormScale(double scale) {
    // The centre is kept one scaled radius up, so the fruit touches the table at each size.
    _form->setAZ(_rad * scale);
    _form->setRadius(_rad * scale);
    _stem->setR(_stemRad * scale);
    _stem->setCoords(_stemOrient * (_rad * scale));
    _shadow->setR(_rad * scale);
}

/// A fruit rolls by the way it slid over its radius.
void TableObjectFruit::step(double tilt, double direction, const ThreeDeeTransform& tableTransform) {
    // Runs first because the roll needs the speed it has just set; if it has begun a fall, the
    // tumble takes over and the roll stays as it was.
    TableObject::step(tilt, direction, tableTransform);
    if (isFalling()) return;
    const double heading = std::atan2(_tableVel.y, _tableVel.x);
    _rollTransform.pushRotation(rote3dAboutZ(-heading));
    // Distance over radius gives the angle: 2 units on a radius of 20 turn the fruit by 0.1
    // radians. The turns add up from step to step.
    _rollTransform.pushRotation(rote3dAboutY(-pointLength(_tableVel) / _rad));
    _rollTransform.pushRotation(rote3dAboutZ(heading));
}

ThreeDeeTransform TableObjectFruit::getFormTransform(const ThreeDeeTransform& transform) {
    ThreeDeeTransform rolled = TableObject::getFormTransform(transform);
    rolled.insertTransform(_rollTransform);
    return rolled;
}

double TableObjectFruit::onBeginFallAndGetShiftZ() {
    _form->setAZ(0);
    return _rad;
}

void TableObjectFruit::restoreShiftZ() {
    _form->setAZ(_rad);
}

void TableObjectFruit::customRender(const ThreeDeeTransform& tableTransform) {
    // The round body looks the same however it is turned, so it gets the plain table transform;
    // the stem alone shows the roll and the tumble.
    _form->locateAndRender(tableTransform);
    _stem->locateAndRender(getFormTransform(tableTransform));
    _shadow->locateAndRender(tableTransform);
    updateDepths();
}

TableMilk::TableMilk(const Ref<ThreeDeePoint>& anchor, Proportions proportions, Colors colors)
    : ThreeDeePart(anchor), _fillColor(colors.base), _proportions(proportions) {
    _baseDisc = addFgClip(make<ThreeDeeDisc>(anchorPoint, proportions.bottomRadius, Vector3D::Z_AXIS));
    _baseDisc->setColor(colors.base);
    _topDisc = addFgClip(make<ThreeDeeDisc>(anchorPoint, proportions.topRadius, Vector3D::Z_AXIS));
    _topDisc->setColors(colors.base, colors.top);
    _brightDisc = addFgClip(make<ThreeDeeDisc>(anchorPoint, proportions.topRadius, Vector3D{0, 0, -1}));
    _brightDisc->setColor(colors.bright);
    _brightDisc->setOneSided(true);
    _brightMask = addFgClip(make<ThreeDeeDisc>(anchorPoint, proportions.maskRadius, Vector3D{0, 0, -1}));
    _brightMask->setOneSided(true);
}

void TableMilk::setFormScale(double scale) {
    // Scales radii and heights alike, so the milk keeps its proportions while its cup grows.
    _baseDisc->setR(_proportions.bottomRadius * scale);
    _topDisc->setR(_proportions.topRadius * scale);
    _brightDisc->setR(_proportions.topRadius * scale);
    _brightMask->setR(_proportions.maskRadius * scale);
    _topDisc->setAZ(_proportions.height * scale);
    _brightDisc->setAZ(_proportions.height * scale);
    _brightMask->setAZ(_proportions.maskHeight * scale);
}

/// The bright surface shows only inside the rim, and only while it is seen from well above.
void TableMilk::render(const ThreeDeeTransform& transform) {
    // All discs are located before the tests below, which read their squish and side, and before
    // the band, which joins the base to the top.
    for (const auto& disc : {_baseDisc, _topDisc, _brightDisc, _brightMask})
        disc->locateAndRender(transform);
    const bool seenFromAbove = _brightDisc->squish > BRIGHT_SQUISH;
    _brightDisc->setVisible(seenFromAbove);
    _brightMask->setVisible(seenFromAbove);
    if (seenFromAbove && _brightDisc->getSideCheck() == 1 && _brightMask->getSideCheck() == 1)
        MaskBridge::setTextureMask(*_brightDisc, *_brightMask);
    else
        MaskBridge::clearMask(*_brightDisc);

    graphics().clear();
    fillBandBetweenDiscs(graphics(), *_baseDisc, *_topDisc, _fillColor);
}

TableObjectWare::TableObjectWare(const Ref<ThreeDeePoint>& surfaceAnchor, Ref<ThreeDeePoint> fallAnchor,
                                 const ObjPosData& data, std::string type, Ref<Palette> palette)
    : TableObject(surfaceAnchor, std::move(fallAnchor), data, std::move(palette)),
      _maxRad(data.getActualWidth() / 2), _type(std::move(type)) {}

void TableObjectWare::buildForm() {
    _bezShape = DataManager::getWeightedBezierPath("T_tableWare", _type);
    // Flips the profile so that its heights count upward, as z does.
    _bezShape->scalePointsY(-1);
    double widest = 0;
    const int rings = _bezShape->totalDistroPoints();
    for (int i = 0; i < rings; ++i)
        widest = std::max(widest, _bezShape->getPointAtDistroIndex(i).x);
    // Makes the widest ring as wide as the placement asks. A widest value of 40 with _maxRad 20
    // halves the profile; it must have at least one x above zero.
    _bezShape->scalePoints(_maxRad / widest);
    _baseRad = _bezShape->getPointAtDistroIndex(0).x;
    // Halfway between the profile's two ends, the point about which the ware tumbles in a fall.
    _midZ = (_bezShape->getFirstPoint()->y + _bezShape->getLastPoint()->y) / 2;

    // One disc for each profile sample, so that index i in setFormScale means the same ring in
    // both.
    _form = make<ThreeDeeCurvableSleeveWithSegmentedColors>(anchorPoint, rings);
    _form->setColor(_palette->getColor("base"));
    _form->setBaseColor(_palette->getColor("btm"));
    _form->setCapColor(_palette->getColor("inner"));
    if (_type == "plate") {
        _form->setSegColor(0, _palette->getColor("btm"));
        _form->setSegColor(1, _palette->getColor("btm"));
    } else if (_type == "cup") {
        _form->setSegColor(1, _palette->getColor("rim"));
    }
    addFgClip(_form);
    _shadow = make<ThreeDeeDisc>(anchorPoint, _maxRad, Vector3D::Z_AXIS);
    _shadow->setColor(SHADOW_COLOR);
    _shadowShell->addChild(_shadow);

    if (_type == "cup") {
        const Point2d foot = *_bezShape->getPoint(0), wall = *_bezShape->getPoint(1),
                      rim = *_bezShape->getPoint(2);
        // The foot's radius plus the gap between rim and wall. With foot 10, wall 16 and rim 18
        // the milk is 12 wide at the bottom and 12 + 0.6 * 6 = 15.6 at the top. A cup's profile
        // needs at least three points.
        const double bottom = foot.x + (rim.x - wall.x);
        _milk = addFgClip(make<TableMilk>(
            _form->anchorPoint,
            TableMilk::Proportions{MILK_DEPTH * rim.y, bottom, blendNumbers(bottom, rim.x, MILK_SPREAD),
                                   rim.y, rim.x},
            TableMilk::Colors{_palette->getColor("milk.bright"), _palette->getColor("milk.top"),
                              _palette->getColor("milk.base")}));
    }
    setFormScale(1);
}

void TableObjectWare::setFormScale(double scale) {
    for (int i = 0; i < _form->numDiscs(); ++i) {
        const Point2d ring = _bezShape->getPointAtDistroIndex(i);
        _form->setSegPos(i, 0, 0, ring.y * scale);
        _form->setSegOrient(i, Vector3D::Z_AXIS);
        _form->setSegRad(i, ring.x * scale);
    }
    if (_milk) _milk->setFormScale(scale);
    _shadow->setR(_maxRad * scale);
}

double TableObjectWare::onBeginFallAndGetShiftZ() {
    // Lowers the form by half its height and returns that height: a profile from 0 to 30 is moved
    // by -15, and the anchor goes up by 15.
    _form->setAZ(-_midZ);
    return _midZ;
}

void TableObjectWare::restoreShiftZ() {
    _form->setAZ(0);
}

void TableObjectWare::customRender(const ThreeDeeTransform& tableTransform) {
    const ThreeDeeTransform formTransform = getFormTransform(tableTransform);
    _form->locateAndRender(formTransform);
    // The shadow keeps to the table's own turn and takes no part in the tumble.
    _shadow->locateAndRender(tableTransform);
    if (!_milk) return;
    _milk->customLocate(formTransform);
    _milk->render(formTransform);
}

} // namespace quillory::letter_t
