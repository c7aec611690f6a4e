/*
 * Draws the mouth as a hole through the front of a slab. The constructor builds the layers, the
 * teeth and one scratch point with a lip height per outline vertex. On a render the teeth are
 * placed and sorted, then the front cut and its lip line are drawn bulged, then the back outline
 * flat, and the tongue last. The drawing passes share one batch of points, so their order decides
 * what hit testing and the centre getters see. Outline x and y become scene x and z, and scene y
 * is depth, smaller being nearer the viewer.
 */
#include "letters/m/monster/monster_mouth.h"

#include "data/palette.h"
#include "display/mask_bridge.h"
#include "geometry/bezier/bezier_path.h"
#include "geometry/points/point_set.h"
#include "threedee/drawing/three_dee_draw_util.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_m {
namespace {

constexpr double LIP_BULGE = 25;
constexpr double TONGUE_SCALE = 0.35;
constexpr double TONGUE_DROP = 25;

// Works on a weighted clone, so the path handed in keeps its size and place. The shift follows the
// scaling and is therefore a full 25 units, not 25 times 0.35.
void drawTonguePart(Graphics& graphics, const BezierPath& source, int color) {
    Ref<BezierPath> part = source.cloneAsWeighted();
    part->scalePoints(TONGUE_SCALE);
    part->shiftPoints(0, TONGUE_DROP);
    graphics.beginFill(color);
    part->simpleDraw(graphics, part->totalDistroPoints());
    graphics.endFill();
}

Array<Ref<DepthShape>> makeTeeth(DepthContainer& container, int count, int colorA, int colorB) {
    Array<Ref<DepthShape>> teeth;
    for (int i = 0; i < count; ++i) {
        const Ref<DepthShape> tooth = make<DepthShape>();
        tooth->graphics().beginFill(i % 2 == 0 ? colorA : colorB);
        tooth->graphics().drawCircle(MonsterMouth::TOOTH_RADIUS);
        tooth->graphics().endFill();
        container.addPart(tooth);
        teeth.push(tooth);
    }
    return teeth;
}

} // namespace

MonsterMouth::MonsterMouth(const Ref<ThreeDeePoint>& anchor, Ref<PointDistroHandler> distro,
                           const Palette& palette, int lip, const BezierPath& tongueFore,
                           const BezierPath& tongueAft)
    : ThreeDeePart(anchor), _mouthPointDistro(std::move(distro)), placementPt(make<ThreeDeePoint>(anchor)),
      tonguePoint(make<ThreeDeePoint>(anchor)), lipColor(lip), sideColr(palette.getColor("side")),
      innerColr(palette.getColor("inner")) {
    teethContainer->addBgClip(aftShape);
    teethContainer->addBgClip(tongue);
    drawTonguePart(tongue->graphics(), tongueAft, palette.getColor("tongue.dark"));
    drawTonguePart(tongue->graphics(), tongueFore, palette.getColor("tongue.light"));

    // The front cut, refilled in white at each render, is the mask through which the inside,
    // tongue and teeth in this container show.
    MaskBridge::setTextureMask(*teethContainer, *foreShape);
    addFgClip(teethContainer);
    addFgClip(foreShape);
    addFgClip(_lipLayer);

    upperTeeth =
        makeTeeth(*teethContainer, NUM_UPPER_TEETH, palette.getColor("teethA"), palette.getColor("teethB"));
    lowerTeeth =
        makeTeeth(*teethContainer, NUM_LOWER_TEETH, palette.getColor("teethA"), palette.getColor("teethB"));

    // Read through the member, because the constructor's parameter was moved from in the
    // initializer list. Lip heights depend on the distribution alone, so they are worked out once
    // here and scaled by the lip amount in drawOutline.
    const int count = _mouthPointDistro->numPoints();
    for (int i = 0; i < count; ++i) {
        mouthPointBatch.push(make<ThreeDeePoint>(anchor));
        _mouthCurveYVals.push(getYCurveForFrac(_mouthPointDistro->getFracAtIndex(i)));
    }
    hitPoints.setLength(count);
}

// A triangle wave with two peaks a turn, then eased. Fraction 0 gives a = 0.25 and v = 1, a peak;
// 0.125 gives a = 0.375 and v = 0.5; 0.25 and 0.75 give a = 0 and v = 0, the corners. A fraction
// below -0.25 would make fmod negative, so callers stay above that.
double MonsterMouth::getYCurveForFrac(double frac) {
    const double a = std::fmod(frac + 0.25, 0.5);
    const double v = 2 * a < 0.5 ? 4 * a : 2 - 4 * a;
    return LIP_BULGE * curveEaseOut(curveScurve(v));
}

void MonsterMouth::customRender(const ThreeDeeTransform& transform, const PointSet& outline, int firstVertex,
                                double thickness, double lips, double open) {
    arrangeTeeth(upperTeeth, transform, thickness, outline, UPPER_TEETH_START, UPPER_TEETH_SPAN);
    arrangeTeeth(lowerTeeth, transform, thickness, outline, LOWER_TEETH_START, LOWER_TEETH_SPAN);
    // Sorting waits until both rows have been given their new depths.
    teethContainer->updateDepths();

    Graphics& front = foreShape->graphics();
    front.clear();
    front.beginFill(0xFFFFFF);
    drawOutline(front, outline, firstVertex, -thickness / 2, transform, lips);
    front.endFill();

    Graphics& lip = _lipLayer->graphics();
    lip.clear();
    lip.lineStyle(1, lipColor);
    drawOutline(lip, outline, firstVertex, -thickness / 2, transform, lips);
    lip.endLine();

    // The batch still holds the front outline here. Its screen points must be copied for hit
    // testing before the back outline below overwrites them. Their bounds also size the
    // side-coloured rectangle that shows as the hole's walls around the inner colour.
    Bounds fill = Bounds::cleared();
    for (int i = 0; i < mouthPointBatch.count(); ++i) {
        hitPoints[i] = mouthPointBatch[i]->vPoint();
        fill.integratePoint(hitPoints[i]);
    }

    Graphics& inside = aftShape->graphics();
    inside.clear();
    inside.beginFill(sideColr);
    inside.drawRect(fill.xMin, fill.yMin, fill.width(), fill.height());
    inside.beginFill(innerColr);
    drawOutline(inside, outline, firstVertex, thickness / 2, transform, 0);
    inside.endFill();

    placeTongue(transform, outline, open);
}

void MonsterMouth::drawOutline(Graphics& graphics, const PointSet& outline, int firstVertex, double depth,
                               const ThreeDeeTransform& transform, double lips) {
    const int count = mouthPointBatch.count();
    for (int i = 0; i < count; ++i) {
        const Point2d point = outline.getWrappedPoint(firstVertex + i);
        ThreeDeePoint& placed = *mouthPointBatch[i];
        // With depth -20, a lip height of 25 and lips at 0.5, the vertex lies at -32.5, nearer the
        // viewer. The outline is read from firstVertex on, so that vertex i meets lip height i.
        placed.setCoords(point.x, depth - _mouthCurveYVals[i] * lips, point.y);
        placed.customLocate(transform);
    }
    ThreeDeeDrawUtil::renderCircuit(graphics, mouthPointBatch);
}

/// The teeth stand on the lip curve at its full height, whatever the lip amount: only the cut through which
/// they show grows with the lips.
void MonsterMouth::arrangeTeeth(const Array<Ref<DepthShape>>& teeth, const ThreeDeeTransform& transform,
                                double thickness, const PointSet& outline, double start, double span) {
    const int count = teeth.count();
    for (int i = 0; i < count; ++i) {
        // Dividing by count - 1 puts a tooth at both ends of the span, so a row needs at least
        // two. The upper row runs from 0.818 past 1, which fmod wraps, to about 0.182.
        const double raw = std::fmod(start + i * span / (count - 1), 1);
        const double frac = _mouthPointDistro->getInvertedFrac(raw);
        PointAnglePair place;
        PointSet::configPointAndAngleAtFrac(place, outline, frac, true);
        const double lip = getYCurveForFrac(_mouthPointDistro->translateFrac(frac));
        // The 2 sets a tooth just behind the fully bulged front: with thickness 40 and a lip
        // height of 25 it lies at -43, against -45 for the rim.
        placementPt->setCoords(place.pt.x, 2 - thickness / 2 - lip, place.pt.y);
        placementPt->customLocate(transform);
        teeth[i]->setPosition(placementPt->vPoint());
        teeth[i]->setDepth(placementPt->depth());
    }
}

/// The tongue lies in the middle of the mouth, level with the corners, and shows as the mouth opens.
void MonsterMouth::placeTongue(const ThreeDeeTransform& transform, const PointSet& outline, double open) {
    if (open <= 0.01) {
        tongue->setVisible(false);
        return;
    }
    tongue->setVisible(true);
    tongue->setTint(innerColr, 1 - open);
    Point2d sum{};
    for (const Point2d point : outline.getPoints())
        sum += point;
    const Point2d center = sum / outline.numPoints();
    tonguePoint->setCoords(center.x, 0, center.y);
    tonguePoint->customLocate(transform);
    tongue->setPosition(tonguePoint->vPoint());
    // Source points 1 and 5 are the corners. If the first is 100 to the right of the second and 10
    // higher, the level is about 0.1 radians and the tongue is set to about -5.7 degrees. The
    // radians are kept for getRotationAng and stay unchanged while the tongue is hidden.
    const Point2d cornerA = outline.getWrappedPoint(_mouthPointDistro->getIndexForSourceIndex(1));
    const Point2d cornerB = outline.getWrappedPoint(_mouthPointDistro->getIndexForSourceIndex(5));
    const double level = std::atan2(cornerA.y - cornerB.y, cornerA.x - cornerB.x);
    _rotationAngle = -level;
    tongue->setRotation(radiansToDegrees(-level));
}

// Tests against the front outline of the latest customRender, so a render must have come first.
// The shape flag is ignored.
bool MonsterMouth::hitTestPoint(double x, double y, bool) const {
    return pointIsInPointArray(hitPoints, globalToLocal({x, y}));
}

// The batch was last filled by the back outline, drawn without lips. Reordering the passes in
// customRender would move this centre and the one on screen.
Point3d MonsterMouth::getCenterPoint() const {
    Point3d sum{};
    for (const Ref<ThreeDeePoint>& point : mouthPointBatch)
        sum += point->toPoint3d();
    return sum / mouthPointBatch.count();
}

Point2d MonsterMouth::getVizCenterPoint() const {
    Point2d sum{};
    for (const Ref<ThreeDeePoint>& point : mouthPointBatch)
        sum += point->vPoint();
    return sum / mouthPointBatch.count();
}

} // namespace quillory::letter_m
