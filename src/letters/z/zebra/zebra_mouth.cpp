/*
 * Lays out and draws the rows of teeth, and builds the lips. Setting a row's intro stores each
 * tooth as a fraction along the mouth edge, a fraction along the outline and a reach between the
 * two. Each render reads the node sets again through those fractions, so the teeth follow the
 * mouth as its nodes move without being laid out anew. A lip instead scales a working copy of its
 * outline and hands that to its solid form.
 */
#include "letters/z/zebra/zebra_mouth.h"

#include "data/data_manager.h"
#include "data/palette.h"
#include "geometry/bezier/bezier_path.h"
#include "geometry/morph/bezier_sequence.h"
#include "letters/z/zebra/mouth_open_form_handler.h"
#include "threedee/drawing/three_dee_draw_util.h"

namespace quillory::letter_z {

namespace {

// Both shares are applied to the row's path before the teeth are placed, so they change the row's
// length and the teeth's height without touching the mouth or outline nodes.
constexpr double ROW_LENGTH_SHARE = 0.75;
constexpr double ROW_HEIGHT_SHARE = 0.5;
constexpr double LIP_SCALE = 0.25;
/// Over this last stretch before the mouth's corner the teeth shrink into the gum, so that the row ends in
/// the corner rather than being cut across a tooth.
constexpr double CORNER_TAPER = 14;

Point2d projected(const ThreeDeePoint& point) {
    return {point.vx, point.vy};
}

ThreeDeePointList pointsOn(const Ref<ThreeDeePoint>& anchor, int count) {
    ThreeDeePointList points;
    for (int i = 0; i < count; ++i)
        points.push(make<ThreeDeePoint>(anchor));
    return points;
}

} // namespace

ZebraTeeth::ZebraTeeth(const Ref<ThreeDeePoint>& anchor, double thickness, Ref<BezierPathBlended> path,
                       Ref<PointSet> mouthNodes, Ref<PointSet> outerNodes, const Palette& teethPalette,
                       Ref<ThreeDeeLooseShape> guideCap)
    : ZebraPart(anchor), _path(std::move(path)), _mouthNodes(std::move(mouthNodes)),
      _outerNodes(std::move(outerNodes)), _mouthFracs(FloatArray::filled(NUM_POINTS)),
      _outerFracs(FloatArray::filled(NUM_POINTS)), _blendFracs(FloatArray::filled(NUM_POINTS)),
      _pointsUpper3d(pointsOn(anchorPoint, NUM_POINTS)), _pointsLower3d(pointsOn(anchorPoint, NUM_POINTS)),
      _thickness(thickness), _guideCap(std::move(guideCap)), _faceColor(teethPalette.getColor("face")),
      _faceLineColor(teethPalette.getColor("faceLine")), _sideLineColor(teethPalette.getColor("sideLine")) {
    // The lower points are filled in reverse, so the last entry is the gum of tooth 0 and the
    // first that of the last tooth. The front face lies at minus half the thickness, so an offset
    // of the whole thickness puts these two on the back face.
    _backPointFore = make<ThreeDeePoint>(_pointsLower3d[NUM_POINTS - 1], 0, thickness, 0);
    _backPointAft = make<ThreeDeePoint>(_pointsLower3d[0], 0, thickness, 0);
    addChild(_fillShape);
    addChild(_lineShape);
}

void ZebraTeeth::setIntroProg(double prog) {
    isVisible = prog > 0;
    updatePointsFromPath(prog);
}

void ZebraTeeth::setHeadTwist(double twist, double pivotX) {
    _headTwist = twist;
    _headTwistX = pivotX;
}

void ZebraTeeth::updatePointsFromPath(double prog) {
    setVisible(prog != 0);
    // At 0 the stored fractions keep their last values, which does no harm because customRender
    // draws nothing while the row is hidden.
    if (prog == 0) return;
    _path->setProg(prog);
    _path->scalePointsX(ROW_LENGTH_SHARE);
    _path->scalePointsY(ROW_HEIGHT_SHARE);
    // The path's x is measured from the mouth's first node, so this shift brings it into the
    // nodes' own coordinates.
    const double startX = _mouthNodes->getPoint(0).x;
    for (int i = 0; i < NUM_POINTS; ++i) {
        const Point2d onRow = _path->getPointAtFrac(ratio(i, NUM_POINTS - 1));
        const double x = onRow.x + startX;
        _mouthFracs[i] = getFracForX(*_mouthNodes, x);
        // Both fractions are looked up at the same x, so a tooth starts out standing upright
        // between the two edges.
        _outerFracs[i] = getFracForX(*_outerNodes, x);
        const double mouthY = PointSet::getPointAtFrac(*_mouthNodes, _mouthFracs[i], false).y;
        const double outerY = PointSet::getPointAtFrac(*_outerNodes, _outerFracs[i], false).y;
        // Where the mouth edge meets the outline there is no room, and no tooth.
        const double room = outerY - mouthY;
        // A row height of 10 in a room of 40 reaches 0.25, and so does -10 in -40, so the sum
        // works on either side of the mouth. A row taller than the room stops at the outline, and
        // one pointing away from it gives 0.
        _blendFracs[i] = room == 0 ? 0 : clampToUnit(onRow.y / room);
    }
}

void ZebraTeeth::customRender(const ThreeDeeTransform& transform) {
    _fillShape->graphics().clear();
    _lineShape->graphics().clear();
    if (!isVisible) return;
    // The body's twist is undone here: the teeth turn about their own pivot.
    ThreeDeeTransform untwisted = transform;
    untwisted.insertRotation(rote3dAboutZ(-_headTwist));
    const double front = -_thickness / 2;
    for (int i = 0; i < NUM_POINTS; ++i) {
        const auto [tip, gum] = toothWithinMouth(i);
        // Only x and depth are turned about the pivot. The height is carried over unturned, with
        // its sign flipped for the z axis.
        const Point2d upper = twistAboutUpright({tip.x, front}, _headTwist, _headTwistX);
        _pointsUpper3d[i]->setCoords(upper.x, upper.y, -tip.y);
        const Point2d lower = twistAboutUpright({gum.x, front}, _headTwist, _headTwistX);
        // Tips are stored forwards and gums backwards, so that drawing one list after the other
        // goes round the row. In the same order the outline would cross itself.
        _pointsLower3d[NUM_POINTS - 1 - i]->setCoords(lower.x, lower.y, -gum.y);
    }
    customLocatePoints(_pointsUpper3d, untwisted);
    customLocatePoints(_pointsLower3d, untwisted);
    Graphics& fill = _fillShape->graphics();
    fill.beginFill(_faceColor);
    ThreeDeeDrawUtil::renderPath(fill, _pointsUpper3d);
    ThreeDeeDrawUtil::renderPath(fill, _pointsLower3d, false);
    fill.endFill();
    // These hang on the gum points, so they are located after them. They take the full transform
    // because their offset along the thickness has not been turned by hand, as the teeth's
    // coordinates have.
    _backPointFore->customLocate(transform);
    _backPointAft->customLocate(transform);
    Graphics& lines = _lineShape->graphics();
    const double width = anchorPoint->depth();
    if (_drawMidLines) {
        const ThreeDeePoint& corner = *_pointsLower3d[NUM_POINTS - 1];
        // Without a guide cap, or while its side check is not 1, the edge running back from tooth
        // 0 is left out, but the gum line below is still drawn.
        if (_guideCap && _guideCap->getSideCheck() == 1) {
            lines.lineStyle(width, _sideLineColor);
            lines.moveTo(projected(*_backPointFore));
            lines.lineTo(projected(corner));
        }
        lines.lineStyle(width, _faceLineColor);
        lines.moveTo(projected(corner));
        // The pen already stands on the last entry, so the line starts from the one before it and
        // ends at the last tooth.
        for (int i = NUM_POINTS - 2; i >= 0; --i)
            lines.lineTo(projected(*_pointsLower3d[i]));
        lines.lineStyle();
    }
    // The gap between the two front teeth.
    lines.lineStyle(width, _faceLineColor);
    // The lower index is mirrored to find the same tooth's gum: tooth 10 has its tip at 10 and its
    // gum at 19.
    lines.moveTo(projected(*_pointsUpper3d[MID_TOOTH_INDEX]));
    lines.lineTo(projected(*_pointsLower3d[NUM_POINTS - 1 - MID_TOOTH_INDEX]));
    lines.lineStyle();
}

std::pair<Point2d, Point2d> ZebraTeeth::toothWithinMouth(int index) const {
    const Point2d gum = PointSet::getPointAtFrac(*_mouthNodes, _mouthFracs[index], false);
    const Point2d edge = PointSet::getPointAtFrac(*_outerNodes, _outerFracs[index], false);
    const Point2d tip = blendPoint2d(gum, edge, _blendFracs[index]);
    // Until a valid corner is set, the row is drawn at its full reach.
    if (_mouthCornerIndex < 0 || _mouthCornerIndex >= _mouthNodes->numPoints()) return {tip, gum};
    const Point2d corner = _mouthNodes->getPoint(_mouthCornerIndex);
    // Beyond the corner tip and gum fall on one point, so these teeth enclose no area while the
    // lists keep their fixed length.
    if (gum.x >= corner.x) return {corner, corner};
    // A gum 7 short of the corner gives 7 / 14, a tooth of half height. From 14 away the tooth has
    // its full height.
    return {blendPoint2d(gum, tip, clampToUnit((corner.x - gum.x) / CORNER_TAPER)), gum};
}

// Both points belong to the last tooth's gum, on the front and the back face. They are projected
// positions left by customRender, so they are only as fresh as the last render that drew the
// teeth.
MouthCorners ZebraTeeth::getCorners() const {
    return {projected(*_pointsLower3d[0]), projected(*_backPointAft)};
}

ZebraLip::ZebraLip(const Ref<ThreeDeePoint>& anchor, double thickness, int direction, int faceColor,
                   int sideColor)
    : ZebraPart(anchor) {
    // The outline is cloned because it is scaled in place below, which would otherwise alter the
    // loaded curve.
    Ref<BezierPath> outline = DataManager::getWeightedBezierPath("Z_zebraCurves", "lip")->clone();
    outline->zeroPoints();
    outline->scalePoints(LIP_SCALE);
    // The direction's sign mirrors the outline, so one curve serves both lips. The side flip below
    // takes the same sign and has to change with it.
    outline->scalePointsY(-direction);
    _shapePts = PointSet::makeFromWeightedBezierPath(*outline);
    _workPts = _shapePts->copy();
    _form = make<ThreeDeeThickShape>(anchorPoint, *_shapePts, thickness, Vector3D::X_AXIS, Vector3D::Z_AXIS,
                                     Vector3D::Y_AXIS);
    _form->setColors(faceColor, sideColor);
    _form->setSideFlip(-direction);
    addFgClip(_form);
}

void ZebraLip::setIntroProg(double prog) {
    // Each call starts again from the untouched shape. Scaling the working copy directly would
    // compound, so that 0.5 set twice would leave a quarter.
    _workPts->match(*_shapePts);
    _workPts->scale(prog);
    _form->updatePoints(*_workPts);
}

Ref<ThreeDeeLooseShape> ZebraLip::getNearFace() {
    // The face leaves the form's children although the form still refers to it, so the caller has
    // to add it to the display tree for it to show.
    _form->removeChild(*_form->front);
    return _form->front;
}

void ZebraLip::customRender(const ThreeDeeTransform& transform) {
    ThreeDeeTransform turned = transform;
    turned.insertRotation(rote3dAboutY(_rote));
    _form->customLocate(turned);
    _form->customRender(turned);
}

} // namespace quillory::letter_z
