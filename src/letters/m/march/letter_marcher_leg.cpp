#include "letters/m/march/letter_marcher_leg.h"

#include "display/draw_util.h"
#include "geometry/maths.h"
#include "runtime/system_config.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace quillory::letter_m {
namespace {

constexpr double SLEEVE_LENGTH = 100;
constexpr int SHADOW_POINTS = 4;

/// The front and the back of the stem, each drawn as one shape over the sleeve rather than as its facets.
constexpr std::array<int, 2> FACE_SIDES{0, 2};

/// How far along the edge on either side of a crease its rounding begins, on screen.
constexpr double CREASE_REACH = 14;
constexpr int CREASE_STEPS = 8;

/// How many rings a fold on the inside of a bend may span.
constexpr int FOLD_REACH = 40;

/// Where two segments cross, if they do.
std::optional<Point2d> crossingOf(Point2d a1, Point2d a2, Point2d b1, Point2d b2) {
    const Point2d alongA = a2 - a1;
    const Point2d alongB = b2 - b1;
    const double turn = cross(alongA, alongB);
    if (std::abs(turn) < 1e-12) return std::nullopt;
    const double s = cross(b1 - a1, alongB) / turn;
    const double t = cross(b1 - a1, alongA) / turn;
    if (s < 0 || s > 1 || t < 0 || t > 1) return std::nullopt;
    return a1 + alongA * s;
}

/// How far beyond its ends an edge of the stem's outline still counts as crossed.
constexpr double CROSSING_SLACK = 0.01;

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
    : ThreeDeePart(anchor),
      legSleeve(make<ThreeDeeQuadSleeve>(anchorPoint, segmentsForDevice(), SLEEVE_LENGTH,
                                         SleeveFacets::Triangles, true, FACE_SIDES)),
      _shadow(ThreeDeeLooseShape::makeWithNumPoints(anchorPoint, SHADOW_POINTS)) {
    footPoint->y = legLength;
    walkPose = make<BezierPath>(BezierPathPoints{topPoint, hipCurvePoint, footPoint});
    addChild(legSleeve);
    for (const int side : FACE_SIDES)
        legSleeve->setSideColor(side, -1, faceColor);
    for (const int side : {1, 3})
        legSleeve->setSideColor(side, -1, sideColor);
    legSleeve->makeBaseCap();
    legSleeve->baseCap->setColor(sideColor);
    legSleeve->makeEndCap();
    legSleeve->endCap->setColor(heelColor);
    buildFaces(faceColor);
    _ringDepths = FloatArray::filled(numSegs() + 1, 0.0);
    xOffsets = FloatArray::filled(numSegs() + 1, 0.0);
}

/// The leg bends only in the letter's plane, so its two faces stay flat and nothing of it ever comes in front
/// of the face that shows: the faces are drawn over the sides and the caps, not sorted among them. Each face
/// is one shape between the two edges of the tube that bound it, in place of a facet between each pair of
/// rings. Where the bend at the hip is tighter than the leg is wide, the face folds over on the inside of the
/// bend: as facets, the fold opened a seam onto the side behind, and its crease showed as a sharp kink.
void LetterMarcherLeg::buildFaces(int faceColor) {
    _faceColor = faceColor;
    for (int face = 0; face < 2; ++face) {
        const int side = FACE_SIDES[face];
        // The lower leg's rings lie far apart and never fold: its last facet tells which way the face turns.
        _faceProbes[face] = legSleeve->getSide(numSegs() - 1, side, 1);
        _faceEdges[face] = {legSleeve->lattice->getEdgePoints(side),
                            legSleeve->lattice->getEdgePoints(side + 1)};
        _faces[face] = legSleeve->addFgClip(make<Shape>());
    }
}

/// An edge of a face on screen, through the tube's corners along it, which the sides are drawn from. Where
/// the inside of a bend is tighter than the leg is wide, the edge runs back over itself: the loop is cut away
/// at the crossing, and the crease left there is rounded, as a bent knee's is.
void LetterMarcherLeg::traceEdge(const ThreeDeePointList& edge, PointArray& curve) {
    curve.clear();
    for (const Ref<ThreeDeePoint>& corner : edge)
        curve.push(corner->vPoint());
    _edgeWork.clear();
    for (int i = 0; i < curve.count(); ++i) {
        _edgeWork.push(curve[i]);
        if (i + 1 == curve.count()) break;
        int rejoin = -1;
        Point2d crossing;
        for (int j = i + 2; j + 1 < curve.count() && j <= i + FOLD_REACH; ++j) {
            if (const std::optional<Point2d> at =
                    crossingOf(curve[i], curve[i + 1], curve[j], curve[j + 1])) {
                rejoin = j;
                crossing = *at;
            }
        }
        if (rejoin >= 0) i = roundCrease(crossing, curve, rejoin + 1) - 1;
    }
    std::swap(curve, _edgeWork);
}

/// Takes the edge back a little way before the crease and lays a curve through the crease's corner to a point
/// as far on after it; answers the corner after which the edge goes on.
int LetterMarcherLeg::roundCrease(Point2d crease, const PointArray& curve, int next) {
    Point2d before = crease;
    double left = CREASE_REACH;
    while (_edgeWork.count() > 1) {
        const double gap = pointDistance(_edgeWork.last(), before);
        if (gap >= left) {
            before += (_edgeWork.last() - before) * (left / gap);
            break;
        }
        left -= gap;
        before = _edgeWork.last();
        _edgeWork.pop();
    }
    Point2d after = crease;
    left = CREASE_REACH;
    for (; next < curve.count(); ++next) {
        const double gap = pointDistance(curve[next], after);
        if (gap >= left) {
            after += (curve[next] - after) * (left / gap);
            break;
        }
        left -= gap;
        after = curve[next];
    }
    for (int step = 0; step <= CREASE_STEPS; ++step) {
        const double t = ratio(step, CREASE_STEPS);
        _edgeWork.push(before * ((1 - t) * (1 - t)) + crease * (2 * t * (1 - t)) + after * (t * t));
    }
    return next;
}

void LetterMarcherLeg::drawFaces() {
    for (int face = 0; face < 2; ++face) {
        Graphics& pen = _faces[face]->graphics();
        pen.clear();
        if (_faceProbes[face]->evalSideCheck() != 1) continue;
        traceEdge(_faceEdges[face][0], _edgeA);
        traceEdge(_faceEdges[face][1], _edgeB);
        pen.beginFill(_faceColor);
        DrawUtil::drawPointChain(pen, _edgeA);
        DrawUtil::drawReversePointChain(pen, _edgeB, false);
        pen.endFill();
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
        // Only an edge that reaches the height of the cut can cross it.
        if (!Maths::liesBetween(y, from.y, to.y, CROSSING_SLACK)) continue;
        const Point2d cross = Maths::getIntersection({0, y}, from, 0, angleBetweenPoints(to, from));
        if (Maths::isPointWithinSegmentBounds(cross, from, to, CROSSING_SLACK)) crossings[found++] = cross.x;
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
    drawFaces();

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
