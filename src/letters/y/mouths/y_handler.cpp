/*
 * Bends the letter's arms and turns its body as its mouths open. Each step moves the zones, copies
 * the current shape into a working form, adds each opening arm's offset to it and passes a blended
 * twist to the swivel tracker. modifyLetterSkeleton then thickens the open arms and swivels the
 * skeleton, and updateRender draws the mouths with the same twist. The zones' counters drive all
 * of it, and a press on the stem is handed to one of the mouths.
 */
#include "letters/y/mouths/y_handler.h"

#include "geometry/bezier/bezier_group.h"
#include "letters/framework/letter/display_letter.h"
#include "timing/curves.h"
#include "touch/touch_manager.h"

namespace quillory::letter_y {
namespace {

// Each arm passes through two key angles. The yawn swings from 11.25 degrees to -11.25, the yodel
// from -11.25 to 60.
constexpr double YAWN_FIRST_ANGLE = PI / 16;
constexpr double YAWN_SECOND_ANGLE = -PI / 16;
constexpr double YODEL_FIRST_ANGLE = -PI / 16;
constexpr double YODEL_SECOND_ANGLE = PI / 3;

/// A sideways drag this far turns the letter by about a fortieth of a turn.
constexpr double DRAG_TWIST_REACH = 3000;

/// Points this high up the letter and above swivel by the whole angle; its foot stays where it is.
constexpr double SWIVEL_PER_HEIGHT = 0.005;

/// How much thicker an opening arm grows around its mouth, and just beside it.
constexpr double WIDEN_NEAR = 2;
constexpr double WIDEN_PEAK = 2.25;

ThreeDeePointList frontPoints(const DisplayLetterSection& section, std::initializer_list<int> indices) {
    ThreeDeePointList points;
    for (const int index : indices)
        points.push(section.getFrontPointBySourceIndex(index));
    return points;
}

ThreeDeePointList backPoints(const DisplayLetterSection& section, std::initializer_list<int> indices) {
    ThreeDeePointList points;
    for (const int index : indices)
        points.push(section.getBackPointBySourceIndex(index));
    return points;
}

/// A zone's outline: a run of front points, a run of back points, then front points again.
ThreeDeePointList zoneOutline(const DisplayLetterSection& section, std::initializer_list<int> front,
                              std::initializer_list<int> back, std::initializer_list<int> frontAgain = {}) {
    ThreeDeePointList outline = frontPoints(section, front);
    outline.concat(backPoints(section, back));
    outline.concat(frontPoints(section, frontAgain));
    return outline;
}

/// Sets the half depth of the samples between one of the outline's points and the next, along a curve.
void widenSpan(const DisplayLetterSection& section, int index, double (*curve)(double), double from,
               double to) {
    const DisplayLetterSectionSkeleton& skeleton = section.skeleton;
    const int samples = skeleton.numSegments();
    const int start = skeleton.getShapeIndexForPointIndex(index);
    int end = skeleton.getShapeIndexForPointIndex(index + 1);
    // A span may cross the outline's seam: with 100 samples, a start of 95 and an end of 5 make
    // the end 105 and the count 10. The lookups below then receive indices past the last sample.
    if (end < start) end += samples;
    const int count = end - start;
    for (int k = 0; k < count; ++k) {
        // The fraction stops short of 1, because the end sample belongs to the next span. Depth is
        // set outright, front negative and back positive, so this has to come before any swivel.
        const double half = blendNumbers(from, to, curve(double(k) / count));
        skeleton.getFrontPoint(start + k)->y = -half;
        skeleton.getBackPoint(start + k)->y = half;
    }
}

/// Fattens the arm about a labelled point of its outline: most over the span after it, tapering over
/// the spans on either side.
void widen(const DisplayLetterSection& section, std::string_view label, double prog, double thickness) {
    // At full opening a thickness of 100 gives a half of 50, a near of 100 and a peak of 112.5.
    // Each span below begins at the value the one before it ends on, so the wall has no steps.
    const double half = thickness / 2;
    const double near = blendNumbers(half, half * WIDEN_NEAR, curveScurve(prog));
    const double peak = blendNumbers(half, half * WIDEN_PEAK, curveScurve(prog));
    const BezierPath& path = *section.getPath();
    const int l = path.getSourceIndexForLabel(label);
    const int m = path.numPoints();
    widenSpan(section, wrapIndex(l - 1, m), curveScurve, half, near);
    widenSpan(section, wrapIndex(l, m), curveEaseOut, near, peak);
    widenSpan(section, wrapIndex(l + 1, m), curveEaseIn, peak, near);
    widenSpan(section, wrapIndex(l + 2, m), curveScurve, near, half);
}

void swivel(ThreeDeePoint& point, double angle) {
    // At a height of 100 the clamped value is 0.5, at 200 and above it is 1, and at or below zero
    // the point does not turn.
    const double turn = curveScurve(clampToUnit(point.z * SWIVEL_PER_HEIGHT)) * angle;
    point.setPos(ThreeDeeTransform{rote3dAboutZ(turn)}.getValues(point.x, point.y, point.z));
}

const ArmMove YAWN{"yawnA", "yawnB", YAWN_FIRST_ANGLE, YAWN_SECOND_ANGLE};
const ArmMove YODEL{"yodelA", "yodelB", YODEL_FIRST_ANGLE, YODEL_SECOND_ANGLE};

} // namespace

YHandler::YHandler(const Ref<ThreeDeePoint>& anchor, DisplayLetter& letter, FormFor getLetterShape,
                   Form getControlShape, Form getCurrShape, const Palette& palette)
    : _getLetterShape(std::move(getLetterShape)), _getControlShape(std::move(getControlShape)),
      _getCurrShape(std::move(getCurrShape)) {
    const Ref<BezierGroup> plain = _getLetterShape("default");
    // Both clones are working buffers overwritten by step, which keeps those writes out of the
    // default shape itself.
    _currLetterBezier = plain->clone();
    _armOffset = plain->clone();

    _yawnZone = make<LetterHitZoneYawn>(anchor, letter, palette);
    _yodelZone = make<LetterHitZoneYodel>(anchor, letter, palette);
    _legZone = make<LetterHitZone>(letter, "legZone");
    if (const auto right = letter.getSection("right"))
        _yawnZone->addSourcePoints(zoneOutline(*right, {2, 3, 4, 5, 0}, {0, 1}, {1}));
    if (const auto left = letter.getSection("left"))
        _yodelZone->addSourcePoints(zoneOutline(*left, {4, 5, 0, 1, 2, 3}, {3, 4}));
    if (const auto lower = letter.getSection("lower"))
        _legZone->addSourcePoints(zoneOutline(*lower, {1, 2, 3, 4}, {4, 0, 1}));
    _zones = {_yawnZone, _yodelZone, _legZone};
}

void YHandler::step() {
    // This comes before the loop because it reads the zone last touched, which the loop may
    // replace.
    passOnStemPress();
    for (const auto& zone : _zones) {
        zone->step(zone->isActive() ? 1 : -1);
        if (zone->isBeingTouched()) _lastTouchedZone = zone.get();
    }
    for (const auto& zone : _zones)
        zone->update();

    // The working form starts afresh from the current shape; otherwise the arm offsets added below
    // would pile up from frame to frame.
    _currLetterBezier->matchState(*_getCurrShape());
    const double yawn = getYawnProg();
    const double yodel = getYodelProg();
    const double dragTwist = getDragTwist();
    const double yawnTwist =
        isYawning() ? applyLetterTransform(yawn, _yawnZone->getExtraTwist() + dragTwist, YAWN) : 0;
    const double yodelTwist =
        isYodelling() ? applyLetterTransform(yodel, _yodelZone->getExtraTwist() + dragTwist, YODEL) : 0;
    setBranchVertexFrac(yawn, "right", YAWN);
    setBranchVertexFrac(yodel, "left", YODEL);

    const bool open = isYawning() || isYodelling();
    // While both arms move, each twist counts by its arm's share: a yawn of 0.25 and a yodel of
    // 0.75 put the target three quarters of the way to the yodel's twist.
    _swivelTracker.setTarget(open ? blendNumbers(yawnTwist, yodelTwist, yodel / (yawn + yodel)) : 0);
    _swivelTracker.step();
}

/// A press on the stem opens the yawn first, and then each mouth in turn.
void YHandler::passOnStemPress() {
    if (!_legZone->isBeingTouched()) return;
    const bool toYawn = !_lastTouchedZone || _lastTouchedZone == _yodelZone.get();
    const LetterHitZone& target = toYawn ? static_cast<LetterHitZone&>(*_yawnZone) : *_yodelZone;
    TouchManager::transferTouch(_legZone->getTouchHandler()->getCurrTracker()->getTouchVector(),
                                target.getTouchHandler()->getTouchResponse());
}

double YHandler::getYawnProg() const {
    return curveScurve(_yawnZone->getCounterProg());
}

double YHandler::getYodelProg() const {
    const double prog = _yodelZone->getCounterProg();
    // Averaging in the ease-out makes the yodel's arm start faster than its plain counter would.
    return curveScurve((curveEaseOut(prog) + prog) / 2);
}

bool YHandler::anyHandlerIsTouched() const {
    return std::ranges::any_of(_zones, &LetterHitZone::isBeingTouched);
}

double YHandler::getDragTwist() const {
    // At an offset of 3000 the arctangent gives an eighth of a turn, and however far the drag
    // goes, one zone adds less than a quarter turn either way.
    double twist = 0;
    for (const auto& zone : _zones)
        if (zone->isBeingTouched()) twist += std::atan2(zone->getRelativeDragCoords().x, DRAG_TWIST_REACH);
    return twist;
}

/// Adds the arm's pull onto the working form, and answers the letter's turn for it.
double YHandler::applyLetterTransform(double prog, double baseTwist, const ArmMove& move) {
    if (prog == 0) return baseTwist;
    const BezierGroup& control = *_getControlShape();
    const BezierGroup& formA = *_getLetterShape(move.formA);
    if (prog < SPLIT) {
        // Up to SPLIT the offset is the first key form less the control shape, scaled up from
        // nothing. Being a difference, it can be added to whatever the current shape is doing, and
        // to the other arm's offset.
        BezierGroup::subtractGroups(formA, control, *_armOffset);
        _armOffset->scalePoints(curveEaseIn(prog / SPLIT));
        BezierGroup::addGroups(*_currLetterBezier, *_armOffset, *_currLetterBezier);
        return baseTwist + curveScurve(prog / SPLIT) * move.angleA;
    }
    const double beyond = (prog - SPLIT) / (1 - SPLIT);
    // Past SPLIT the arm blends from the first key form to the second. At SPLIT itself this gives
    // the whole first form and angleA, just where the first stage ends, so nothing jumps. Halfway
    // through, the yawn's angle is 0 and the yodel's about 24.4 degrees.
    BezierGroup::blendGroups(formA, *_getLetterShape(move.formB), *_armOffset, curveEaseOut(beyond));
    BezierGroup::subtractGroups(*_armOffset, control, *_armOffset);
    BezierGroup::addGroups(*_currLetterBezier, *_armOffset, *_currLetterBezier);
    return baseTwist + blendNumbers(move.angleA, move.angleB, beyond);
}

/// Moves where the arm's fill starts along with its key forms, so that it never folds over.
void YHandler::setBranchVertexFrac(double prog, std::string_view pathName, const ArmMove& move) {
    const auto fracOf = [&](std::string_view form) {
        const auto path = _getLetterShape(form)->getPath(pathName);
        return path ? path->initialVertexFrac : 0;
    };
    const auto target = _currLetterBezier->getPath(pathName);
    if (!target) return;
    // Both branches give the first form's value at SPLIT, so the start moves without a jump. Only
    // the working form is written, and a key form lacking this path counts as 0.
    target->initialVertexFrac =
        prog <= SPLIT ? blendNumbers(fracOf("default"), fracOf(move.formA), fractionBetween(0, SPLIT, prog))
                      : blendNumbers(fracOf(move.formA), fracOf(move.formB), fractionBetween(SPLIT, 1, prog));
}

void YHandler::modifyLetterSkeleton(DisplayLetter& letter, double thickness) const {
    for (const auto& section : letter.getSections())
        section->skeleton.setThickness(thickness);
    if (isYawning())
        if (const auto right = letter.getSection("right"))
            widen(*right, "upperRightTop", getYawnProg(), thickness);
    if (isYodelling())
        if (const auto left = letter.getSection("left"))
            widen(*left, "upperLeftBtm", getYodelProg(), thickness);

    // Swivelling comes last: it rotates x and y together, while the widening above writes y
    // outright and would undo part of the turn.
    const double angle = getTwist();
    for (const auto& section : letter.getSections()) {
        for (const auto& point : *section->getFrontPoints())
            swivel(*point, angle);
        for (const auto& point : *section->getBackPoints())
            swivel(*point, angle);
    }
}

void YHandler::updateRender(const ThreeDeeTransform& view) {
    // Mouths and eyes take the whole angle, which agrees with the skeleton only from a height of
    // 200 up, where swivel reaches its full turn. The rotation goes into a copy, so the caller's
    // view is unchanged.
    const ThreeDeeTransform swivelled = ThreeDeeTransform(view).insertRotation(rote3dAboutZ(getTwist()));
    for (const auto& zone : _zones)
        zone->updateRender(swivelled);
}

void YHandler::setTouchActive(bool active) {
    for (const auto& zone : _zones) {
        // Outlines are refreshed before touch is switched on, so that the first press is not
        // tested against old or placeholder points.
        if (active) zone->update();
        zone->setTouchActive(active, bind(&YHandler::onZoneTouched));
    }
}

/// Only one mouth sounds at a time.
void YHandler::onZoneTouched(LetterHitZone& touched) {
    // Deactivating clears only the open flag; the other mouth then closes from wherever it stands
    // over the following steps.
    for (const auto& zone : _zones)
        if (zone.get() != &touched && zone->isActive()) zone->deactivate();
}

void YHandler::forceMouthsClosed() {
    // Nothing here lifts this again, and it leaves touch as it was; setTouchActive governs that.
    for (const auto& zone : _zones)
        zone->forceClosed();
}

void YHandler::removeFromLetter(DisplayLetter& letter) {
    for (const auto& zone : _zones)
        zone->removeFromLetter(letter);
}

} // namespace quillory::letter_y
