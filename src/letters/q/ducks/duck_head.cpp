/*
 * Builds and draws a duck's head whose bill opens by a given amount. The constructor places ball,
 * eyes and bill halves about one anchor; setQuack stores the opening angles and the bill's offset,
 * and customRender applies them, so it has to be set before the frame is drawn. Each bill half
 * projects three curves and fills the areas between them.
 */
#include "letters/q/ducks/duck_head.h"

#include "data/data_manager.h"
#include "data/palette.h"
#include "geometry/bezier/bezier_group.h"
#include "threedee/three_dee_maths.h"
#include "threedee/three_dee_point_set.h"

#include <cmath>

namespace quillory::letter_q {

DuckBill::DuckBill(const Ref<ThreeDeePoint>& anchor, const BezierPath& billPath, const BezierPath& sidePath,
                   double scale, Colors colors, int zDir)
    : ThreeDeeElement(anchor), _colors(colors), _zDir(zDir) {
    // Copies, because both bill halves are built from the same side path: scaling it in place
    // would give the second half 0.25 twice over.
    const Ref<BezierPath> top = billPath.clone();
    const Ref<BezierPath> left = sidePath.clone();
    top->scalePoints(PATH_SCALE * scale);
    left->scalePoints(PATH_SCALE * scale);
    const Ref<BezierPath> right = left->clone();
    right->scalePointsY(-1);
    // Turned round so that each side runs back from where the top curve ends and closes the shape
    // drawn with it.
    left->reverse();
    right->reverse();

    _bezStrandTop = make<ThreeDeeBezierStrand>(anchorPoint, *top, Vector3D::X_AXIS, Vector3D::Z_AXIS);
    _bezStrandLeft = make<ThreeDeeBezierStrand>(anchorPoint, *left, Vector3D::X_AXIS, Vector3D::Y_AXIS);
    _bezStrandRight = make<ThreeDeeBezierStrand>(anchorPoint, *right, Vector3D::X_AXIS, Vector3D::Y_AXIS);
    // Three points in the bill's plane: the direction in which they wind on screen tells whether
    // it is seen from above or from below.
    for (const Point3d offset : {Point3d{0, 0, 0}, Point3d{0, 1, 0}, Point3d{1, 0, 0}})
        _facingPoints.push(make<ThreeDeePoint>(anchorPoint, offset));
}

void DuckBill::renderBill(const ThreeDeeTransform& transform, bool open) {
    Graphics& pen = graphics();
    pen.clear();
    for (const auto& strand : {_bezStrandTop, _bezStrandLeft, _bezStrandRight})
        strand->arrange(transform);
    const BezierPath& top = *_bezStrandTop->getDestPath();
    const BezierPath& left = *_bezStrandLeft->getDestPath();
    BezierPath& right = *_bezStrandRight->getDestPath();

    // The two sides of the upper surface, each closed by the edge of the outline below it.
    pen.beginFill(_colors.outer);
    top.drawWithCubicCurves(pen);
    left.drawWithCubicCurves(pen, false);
    pen.beginFill(_colors.outer);
    top.drawWithCubicCurves(pen);
    right.drawWithCubicCurves(pen, false);

    // The flat outline, seen from above or from below.
    customLocatePoints(_facingPoints, transform);
    const int facing = ThreeDeeMaths::getWindingDir(_facingPoints);
    // With the bill open, a winding of 1 gives -1 for the upper half, which shows its inner
    // colour, and 1 for the lower, which shows its outer one.
    pen.beginFill(open && facing * _zDir != 1 ? _colors.inner : _colors.outer);
    left.drawWithCubicCurves(pen);
    // Left and right start at the same end, so right has to run backwards to close the loop. The
    // path belongs to the strand, and the second reversal restores its order for the next frame.
    right.reverse();
    right.drawWithCubicCurves(pen, false);
    right.reverse();
}

DuckHead::DuckHead(const Ref<ThreeDeePoint>& anchor, double scale, const Palette& palette)
    : ThreeDeePart(anchor), _scl(scale) {
    _ball = make<ThreeDeeCircle>(anchorPoint, BALL_RADIUS * scale);
    _ball->setColor(palette.getColor("base"));
    addPart(_ball);

    const Ref<BezierGroup> bill = DataManager::getWeightedBezierGroup("Q_duckBill");
    bill->scalePointsY(-1);
    const int inner = palette.getColor("bill.inner");
    const Ref<BezierPath> side = bill->getPath("sideBill");
    // The lower half a shade deeper than the upper, so that the shut bill still shows where it parts.
    _lowerBill = addBill(*bill->getPath("lowerBill"), *side,
                         {.outer = palette.getColor("bill.lower"), .inner = inner}, 1);
    _upperBill = addBill(*bill->getPath("upperBill"), *side,
                         {.outer = palette.getColor("bill.outer"), .inner = inner}, -1);

    const double eyeRadius = EYE_RADIUS * scale;
    // Sets the disc's rim on the ball's surface: at scale 1, the root of 144 - 16, about 11.3 from
    // the centre.
    const double eyeY = std::sqrt(std::pow(BALL_RADIUS * scale, 2) - std::pow(eyeRadius, 2));
    for (const int side : {0, 1}) {
        const double sign = side == 0 ? -1 : 1;
        auto& eye = _eyes[side] = make<ThreeDeeDisc>(anchorPoint, eyeRadius, Vector3D(0, -sign, 0));
        eye->setCoords(0, sign * eyeY, 0);
        eye->setColor(palette.getColor("eye"));
        // The eyes lie in front of the ball, so a two-sided one would show through from the far
        // side.
        eye->setOneSided(true);
        addFgClip(eye);
    }
}

Ref<DuckBill> DuckHead::addBill(const BezierPath& billPath, const BezierPath& sidePath,
                                DuckBill::Colors colors, int zDir) {
    auto bill = make<DuckBill>(anchorPoint, billPath, sidePath, _scl, colors, zDir);
    addPart(bill);
    return bill;
}

void DuckHead::setQuack(double quack) {
    _upperAngle = OPEN_ANGLE * quack;
    _lowerAngle = -OPEN_ANGLE * quack;
    // At scale 1 the bill sits at 8 when shut, 4 inside the ball's edge, and slides out to 11 when
    // wide open.
    const double billX = BALL_RADIUS * _scl + _scl * (3 * quack - 4);
    _upperBill->setAX(billX);
    _lowerBill->setAX(billX);
    _billOpen = quack > 0;
}

void DuckHead::customRender(const ThreeDeeTransform& transform) {
    _ball->locateAndRender(transform);
    for (const auto& eye : _eyes)
        eye->locateAndRender(transform);

    ThreeDeeTransform billTransform(transform);
    // The droop goes in before the halves are located, so it carries their anchors down around the
    // ball as well as tilting them.
    billTransform.insertRotation(rote3dAboutY(-BILL_DROOP));
    _upperBill->customLocate(billTransform);
    _lowerBill->customLocate(billTransform);
    billTransform.insertRotation(rote3dAboutY(_upperAngle));
    _upperBill->renderBill(billTransform, _billOpen);
    // Rotations add up, so the upper angle has to be taken back: wide open, PI / 8 followed by -PI
    // / 4 leaves the lower half at -PI / 8.
    billTransform.insertRotation(rote3dAboutY(_lowerAngle - _upperAngle));
    _lowerBill->renderBill(billTransform, _billOpen);
    updateDepths();
}

} // namespace quillory::letter_q
