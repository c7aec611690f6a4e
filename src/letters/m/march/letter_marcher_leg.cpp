#include "letters/m/march/letter_marcher_leg.h"

#include "geometry/maths.h"
#include "runtime/system_config.h"

#include <cmath>

namespace quillory::letter_m {
namespace {

constexpr double SLEEVE_LENGTH = 100;
constexpr int SHADOW_POINTS = 4;

/// A leg straight down shows its full shadow, one swung 60° or more from that none.
double shadowAlpha(double legAngle) {
    return curveEaseOut(std::max(1 - std::abs(angleDifference(legAngle, HALF_PI)) * 3 / PI, 0.0));
}

} // namespace

int LetterMarcherLeg::segmentsForDevice() {
    return SystemConfig::iPadEquivalent > 5 ? 96 : 32;
}

LetterMarcherLeg::LetterMarcherLeg(const Ref<ThreeDeePoint>& anchor, int faceColor, int sideColor,
                                   int heelColor)
    : ThreeDeePart(anchor), legSleeve(make<ThreeDeeQuadSleeve>(anchorPoint, segmentsForDevice(),
                                                               SLEEVE_LENGTH, SleeveFacets::Triangles, true)),
      _shadow(ThreeDeeLooseShape::makeWithNumPoints(anchorPoint, SHADOW_POINTS)) {
    footPoint->y = legLength;
    walkPose = make<BezierPath>(BezierPathPoints{topPoint, hipCurvePoint, footPoint});
    addChild(legSleeve);
    for (const int side : {0, 2})
        legSleeve->setSideColor(side, -1, faceColor);
    for (const int side : {1, 3})
        legSleeve->setSideColor(side, -1, sideColor);
    legSleeve->makeBaseCap();
    legSleeve->baseCap->setColor(sideColor);
    legSleeve->makeEndCap();
    legSleeve->endCap->setColor(heelColor);
    layFacesOverSides();
    _ringDepths = FloatArray::filled(numSegs() + 1, 0.0);
    xOffsets = FloatArray::filled(numSegs() + 1, 0.0);
}

/// The leg bends only in the letter's plane, so its two faces stay flat and nothing of it ever comes in front
/// of the face that shows: the faces are drawn over the sides and the caps, not sorted among them. Where the
/// bend at the hip is tighter than the leg is wide, the face folds over on the inside of the bend, and the
/// sides sorted in with it would show through the fold as a seam.
void LetterMarcherLeg::layFacesOverSides() {
    for (const int side : {0, 2}) {
        for (const ThreeDeeSleeve::Facet& facet : legSleeve->getShapesForSide(side)) {
            legSleeve->removePart(facet);
            legSleeve->addFgClip(facet);
        }
    }
}

void LetterMarcherLeg::updateForm(double hip, double length, const Ref<BezierPath>& outline) {
    hipLength = hip;
    legLength = length;
    _skinPath = outline;
    hipCurveDist = hip / 4;
    topPoint->y = -hip;
    hipCurvePoint->y = -hipCurveDist;
    hipCurvePoint->setHandleAngleAndLengthByIndex(1, HALF_PI, hipCurveDist);
    footPoint->y = length;

    const PointArray polygon = outline->getOutlinePoints(BezierPath::OUTLINE_DENSITY);
    for (int ring = 0; ring <= numSegs(); ++ring)
        fitRing(ring, polygon);
}

/// The stem is cut across at the ring's height; the two crossings give the ring's depth and its middle.
/// Where the outline is not crossed twice the ring keeps what it had.
void LetterMarcherLeg::fitRing(int ring, const PointArray& outline) {
    const double e = extendDistroFunc(ratio(ring, numSegs()));
    const double y = hipLength - (hipLength + legLength) * (0.998 - 0.997 * e);
    double crossings[2]{};
    int found = 0;
    for (int i = 0; i < outline.count() && found < 2; ++i) {
        const Point2d from = outline[i == 0 ? outline.count() - 1 : i - 1];
        const Point2d to = outline[i];
        const Point2d cross = Maths::getIntersection({0, y}, from, 0, angleBetweenPoints(to, from));
        if (Maths::isPointWithinSegmentBounds(cross, from, to, 0.01)) crossings[found++] = cross.x;
    }
    if (found < 2) return;
    _ringDepths[ring] = std::abs(crossings[0] - crossings[1]);
    xOffsets[ring] = (crossings[0] + crossings[1]) / 2;
    legSleeve->setSegmentDepth(ring, _ringDepths[ring]);
}

void LetterMarcherLeg::setThickness(double thickness) {
    for (int ring = 0; ring <= numSegs(); ++ring)
        legSleeve->setSegmentWidth(ring, thickness);
}

void LetterMarcherLeg::setLegAngle(double angle, double lean) {
    topPoint->setCoords(-hipLength * std::cos(lean), -hipLength * std::sin(lean));
    hipCurvePoint->setCoords(-hipCurveDist * std::cos(lean), -hipCurveDist * std::sin(lean));
    hipCurvePoint->setBezierAngle(lean);
    footPoint->setCoords(legLength * std::cos(angle), legLength * std::sin(angle));
    walkPose->rebuild();
    walkPose->initNormalize();

    for (int ring = 0; ring <= numSegs(); ++ring) {
        const PointAnglePair place =
            walkPose->getNormalizedPointAndAngleAtFrac(extendDistroFunc(ratio(ring, numSegs())));
        ThreeDeeTransform turn;
        turn.pushRotation(rote3dAboutX(PI));
        turn.pushRotation(rote3dAboutZ(HALF_PI - place.ang));
        legSleeve->setPosAndApplyLocalTransformToSeg(ring, {place.pt.y, place.pt.x, xOffsets[ring]}, turn);
    }
    _shadow->setAlpha(shadowAlpha(angle));
}

void LetterMarcherLeg::customRender(const ThreeDeeTransform& transform, double groundZ) {
    ThreeDeeTransform legTrans = transform;
    legTrans.insertRotation(rote3dAboutY(-HALF_PI));
    legSleeve->customLocate(transform);
    legSleeve->customRender(legTrans);

    const ThreeDeePointList& sole = legSleeve->endCap->points();
    for (int i = 0; i < SHADOW_POINTS; ++i) {
        const Point3d placed = sole[i]->rPoint(*anchorPoint);
        ThreeDeePoint& shade = *_shadow->getPoint(i);
        shade.setCoords(placed.x, placed.y, -groundZ);
        shade.locate();
    }
    if (_drawShadows) _shadow->drawShape();
}

void LetterMarcherLeg::doDrawShadow(bool on) {
    _drawShadows = on;
    _shadow->setVisible(on);
}

} // namespace quillory::letter_m
