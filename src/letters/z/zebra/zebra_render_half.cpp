/*
 * Builds one half of the body as stripes over shared points, then bends, twists, projects and
 * paints them. The constructor makes the stripes once; they hold references to the node and
 * control points, so later steps move only the points. In each frame updateForm sets the points
 * from the strip and applies the stored twist, locateAllPoints projects them, and render draws
 * from the projected coordinates. Methods that return or test stage positions therefore need a
 * located frame.
 */
#include "letters/z/zebra/zebra_render_half.h"

#include "letters/z/zebra/zebra_part.h"

#include "data/palette.h"
#include "display/frame_bounds.h"
#include "display/graphics.h"
#include "geometry/bezier/bezier_path.h"
#include "geometry/points/point_set.h"
#include "letters/z/zipper/slab_nodes.h"
#include "letters/z/zipper/stripe_segments.h"
#include "letters/z/zipper/zee_model.h"
#include "runtime/numbers.h"
#include "timing/curve_handler.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_z {

namespace {

// Added round the frame when stripes are tested for pruning, so those just outside it survive.
constexpr double ONSCREEN_MARGIN = 75;
/// An outer stripe border bows towards the node this far along, unless its corner is sharp.
constexpr int OUTER_CURVE_LEAD = 2;

/// The muzzle's three stripes are black; after them white and black take turns.
bool isWhiteStripe(int stripe) {
    // Stripes 0, 1 and 2 come out black, 3 white, 4 black, 5 white.
    return stripe % 2 == 1 && stripe != 1;
}

Point2d projected(const ThreeDeePoint& point) {
    return {point.vx, point.vy};
}

// The point's y is its depth here; its z, the height, is left as it is.
void twistPoint(ThreeDeePoint& point, double pivotX, double twist) {
    const Point2d turned = twistAboutUpright({point.x, point.y}, twist, pivotX);
    point.x = turned.x;
    point.y = turned.y;
}

} // namespace

// The initialisers run in the order of the header's declarations, and the later ones read numPts,
// SEGS_PER_STRIPE and numStripes, so those fields must stay ahead of the point sets. A remainder
// makes a short last stripe: 42 nodes at 4 segments give 41 / 4, rounded up to 11 stripes.
ZebraRenderHalf::ZebraRenderHalf(const Ref<ThreeDeePoint>& anchor, Ref<ZeeNodeStrip> strip, double thickness,
                                 int direction, const Palette& palette)
    : ThreeDeePartAlias(anchor), _zipperStrip(std::move(strip)), numPts(_zipperStrip->getNumPts()),
      SEGS_PER_STRIPE(segsPerStripe()),
      numStripes(static_cast<int>(std::ceil(ratio(numPts - 1, SEGS_PER_STRIPE)))),
      outerPointsNear(make<ThreeDeePointSet>(anchorPoint, numPts)),
      outerPointsFar(make<ThreeDeePointSet>(anchorPoint, numPts)),
      innerPointsNear(make<ThreeDeePointSet>(anchorPoint, numPts)),
      innerPointsFar(make<ThreeDeePointSet>(anchorPoint, numPts)),
      outerPointsCurved(make<ThreeDeePointSet>(anchorPoint, numStripes + 1)), straightCorners{0, 1, 7,
                                                                                              numStripes - 9,
                                                                                              numStripes},
      _dir(direction), _thickness(thickness), _mouthColor(palette.getColor("mouth")),
      _teethColor(palette.getColor("teeth.side")) {
    // Each control point hangs on the inner node of its border, so its coordinates are offsets
    // from that node.
    for (int i = 0; i <= numStripes; ++i)
        curvePointsNear.push(make<ThreeDeePoint>((*innerPointsNear)[i * SEGS_PER_STRIPE]));
    for (int i = 0; i < numStripes; ++i) {
        Ref<ThreeDeeLooseShape> face = getStripe(i, *innerPointsNear, *outerPointsNear, curvePointsNear);
        Ref<ThreeDeeLooseShape> side = getStripe(i, *outerPointsFar, *outerPointsNear, *outerPointsCurved);
        side->setSideFlip(_dir);
        const bool white = isWhiteStripe(i);
        face->setColor(palette.getColor(white ? "face.white" : "face.black"));
        side->setColors(palette.getColor("inner.black"),
                        palette.getColor(white ? "side.white" : "side.black"));
        // Inserting at the front puts the stripe at the mouth last, and so it is painted over its
        // neighbours.
        _nearSides.insert(0, face);
        _outerSides.insert(0, side);
    }
    // The cap spans the slab's thickness at node 0. Both its sides have the mouth's colour until
    // setMouthColorsToActive changes one.
    cap = make<ThreeDeeLooseShape>(ThreeDeePointList{(*innerPointsNear)[0], (*innerPointsFar)[0],
                                                     (*outerPointsFar)[0], (*outerPointsNear)[0]});
    cap->setColors(_mouthColor, _mouthColor);
    cap->setSideFlip(_dir);
    // Puts the bottom half's bands in stripe order, so that a position in the list is a stripe
    // number.
    if (_dir == -1) _outerSides.reverse();
}

/// Along the middle line, round the far border to the outline, back along it, and round the near border.
Ref<ThreeDeeLooseShape> ZebraRenderHalf::getStripe(int stripe, const ThreeDeePointList& a,
                                                   const ThreeDeePointList& b,
                                                   const ThreeDeePointList& curve) const {
    // The outline has a fixed layout that drawCurvedSide depends on. With 4 segments, points 0 to
    // 4 follow a, 5 is the far border's control point, 6 to 10 come back along b and 11 is the
    // near border's control point.
    const int first = SEGS_PER_STRIPE * stripe;
    // A short last stripe repeats its final node to keep the layout: with 42 nodes, stripe 10
    // takes 40, 41, 41, 41, 41.
    const int last = std::min(first + SEGS_PER_STRIPE, numPts - 1);
    ThreeDeePointList outline;
    for (int k = 0; k <= SEGS_PER_STRIPE; ++k)
        outline.push(a[std::min(first + k, last)]);
    outline.push(curve[stripe + 1]);
    for (int k = SEGS_PER_STRIPE; k >= 0; --k)
        outline.push(b[std::min(first + k, last)]);
    outline.push(curve[stripe]);
    return make<ThreeDeeLooseShape>(std::move(outline));
}

// Accepts only outlines laid out by getStripe. The long edges are straight pieces from node to
// node, and the two borders are single curves through the control points at s + 1 and 2 * s + 3.
void ZebraRenderHalf::drawCurvedSide(const ThreeDeeLooseShape& stripe, Graphics& graphics) const {
    const ThreeDeePointList& p = stripe.points();
    const int s = SEGS_PER_STRIPE;
    graphics.beginFill(stripe.getColor(1));
    graphics.moveTo(projected(*p[0]));
    for (int k = 1; k <= s; ++k)
        graphics.lineTo(projected(*p[k]));
    graphics.curveTo(projected(*p[s + 1]), projected(*p[s + 2]));
    for (int k = s + 3; k <= 2 * s + 2; ++k)
        graphics.lineTo(projected(*p[k]));
    graphics.curveTo(projected(*p[2 * s + 3]), projected(*p[0]));
    graphics.endFill();
}

// Sets the nodes and the control points of the borders, then turns the head end. The twist changes
// points in place, so it has to come after the placing. The strip's y runs downwards and the
// points' z upwards, hence the minus signs.
void ZebraRenderHalf::updateForm(const FloatArray& stripeAngles) {
    SlabNodes{*outerPointsNear, *outerPointsFar, *innerPointsNear, *innerPointsFar}.place(*_zipperStrip,
                                                                                          _thickness);
    const PointSet& outer = _zipperStrip->getOuterNodePositions();
    const PointSet& inner = _zipperStrip->getInnerNodePositions();
    for (int i = 0; i <= numStripes; ++i) {
        // The last border can fall past the end of the strip: border 11 at 4 segments asks for
        // node 44 and gets node 41 of 42 nodes.
        const int node = std::min(i * SEGS_PER_STRIPE, numPts - 1);
        const Point2d o = outer.getPoint(node);
        const Point2d n = inner.getPoint(node);
        // A border at node 8 normally takes its control point from node 10; a border listed in
        // straightCorners takes it from node 8 itself.
        const Point2d corner = outer.getPoint(
            straightCorners.contains(i) ? node : std::min(node + OUTER_CURVE_LEAD, numPts - 1));
        outerPointsCurved->setPoint(i, corner.x, 0, -corner.y);
        const Point2d d = o - n;
        const bool endBorder = i == 0 || i == numStripes;
        // The end borders get a control point halfway along the straight line from inner to outer
        // node, so they stay straight and need no entry in stripeAngles. The others leave the
        // middle line at a quarter turn from the given angle: for angle 0 the top half gets
        // -HALF_PI, which is up once y is flipped, and the bottom half HALF_PI, which is down.
        const double angle = endBorder ? vectorAngle(d) : stripeAngles[i] - _dir * HALF_PI;
        const Point2d bow = polarToPoint(pointLength(d) / 2, angle);
        curvePointsNear[i]->setCoords(bow.x, 0, -bow.y);
    }
    // The first index stays -1 until setTwist is called, and the half is then left untwisted.
    if (_initTwistIndex == -1) return;
    // Read before the loop, because twisting moves the points it is taken from.
    const double pivotX = (*innerPointsNear)[_initTwistIndex]->x;
    for (int i = numPts - 1; i >= 0; --i) {
        if (i < _initTwistIndex) {
            twistNode(i, pivotX, _maxTwist);
        } else if (i <= _endTwistIndex) {
            // The twist fades over this range, and each node turns about its own place on the
            // middle line. With indices 10 and 20, node 15 enters the curve at 0.5 and node 20 at
            // 0.
            const double fade = curveScurve(1 - ratio(i - _initTwistIndex, _endTwistIndex - _initTwistIndex));
            twistNode(i, (*innerPointsNear)[i]->x, _maxTwist * fade);
        }
    }
}

// Turns the points of one node across the whole slab. The pivot is passed by value, so it holds
// still while the inner near point itself is turned.
void ZebraRenderHalf::twistNode(int node, double pivotX, double twist) {
    for (const Ref<ThreeDeePointSet>& set :
         {outerPointsNear, outerPointsFar, innerPointsNear, innerPointsFar})
        twistPoint(*(*set)[node], pivotX, twist);
    // Only nodes on a stripe border carry control points: at 4 segments node 12 has those of
    // border 3, node 13 none.
    if (node % SEGS_PER_STRIPE != 0) return;
    const int border = node / SEGS_PER_STRIPE;
    twistPoint(*(*outerPointsCurved)[border], pivotX, twist);
    // This point is an offset from its inner node, which has been turned already, so it turns
    // about 0 and not about pivotX.
    twistPoint(*curvePointsNear[border], 0, twist);
}

void ZebraRenderHalf::setTwist(int firstIndex, int lastIndex, double twist) {
    _initTwistIndex = firstIndex;
    _endTwistIndex = lastIndex;
    _maxTwist = twist;
}

// The control points come last because they hang on the inner near nodes.
void ZebraRenderHalf::locateAllPoints(const ThreeDeeTransform& transform) {
    outerPointsNear->customLocate(transform);
    outerPointsFar->customLocate(transform);
    innerPointsNear->customLocate(transform);
    innerPointsFar->customLocate(transform);
    outerPointsCurved->customLocate(transform);
    customLocatePoints(curvePointsNear, transform);
}

// List order is painting order within a layer. The cap shares its layer with the bands and goes
// over them.
void ZebraRenderHalf::render() {
    for (const auto& side : _outerSides)
        drawCurvedSide(*side, side->drawGraphics());
    for (const auto& face : _nearSides)
        drawCurvedSide(*face, face->drawGraphics());
    cap->drawShape(false);
}

// Cuts by position in the list, which matches the stripe number in the bottom half only. An index
// at or past the end changes nothing.
void ZebraRenderHalf::knockOutOuterSidesAfterIndex(int index) {
    if (index < _outerSides.count()) _outerSides.removeObjects(index, _outerSides.count() - index);
}

// One point inside the widened frame is enough to keep a stripe. The test uses projected
// coordinates, so the points must have been located before. The cap is not tested.
void ZebraRenderHalf::pruneOutOffscreenSides(const DisplayObject& container) {
    const auto offStage = [&container](const Ref<ThreeDeeLooseShape>& stripe) {
        for (const Ref<ThreeDeePoint>& point : stripe->points())
            if (FrameBounds::coordsAreOnscreenWithMargin(
                    FrameBounds::localToFrameSpace(container, projected(*point)), ONSCREEN_MARGIN))
                return false;
        return true;
    };
    // Goes backwards so that a removal does not shift the entries still to be visited.
    for (Array<Ref<ThreeDeeLooseShape>>* list : {&_nearSides, &_outerSides})
        for (int i = list->count() - 1; i >= 0; --i)
            if ((*list)[i]->numPoints() == 0 || offStage((*list)[i])) list->remove(i);
}

void ZebraRenderHalf::setMouthColorsToActive() {
    cap->setColors(_mouthColor, _teethColor);
}

// Quad n uses nodes n and n + 1, so count has to be less than the number of nodes.
void ZebraRenderHalf::drawInnerMouthEdge(Graphics& graphics, int count) const {
    for (int n = 0; n < count; ++n) {
        graphics.moveTo(projected(*(*innerPointsFar)[n]));
        graphics.lineTo(projected(*(*innerPointsFar)[n + 1]));
        graphics.lineTo(projected(*(*innerPointsNear)[n + 1]));
        graphics.lineTo(projected(*(*innerPointsNear)[n]));
    }
}

Ref<PointSet> ZebraRenderHalf::getStripeVizPoints(int stripe, int count, const CurveHandler* curve) const {
    const Point2d a = projected(*(*innerPointsNear)[std::min(stripe * SEGS_PER_STRIPE, numPts - 1)]);
    const Point2d c = projected(*curvePointsNear[stripe]);
    const Point2d b = projected(*(*outerPointsNear)[std::min(stripe * SEGS_PER_STRIPE, numPts - 1)]);
    // Rewrites the border's quadratic curve as a cubic, whose handles reach two thirds of the way
    // to the control point. For a at (0, 0), c at (3, 3) and b at (6, 0) they are (2, 2) and (-2,
    // 2).
    BezierPath path(BezierPathPoints{make<BezierPathPoint>(a, Point2d{}, (c - a) * (2.0 / 3)),
                                     make<BezierPathPoint>(b, (c - b) * (2.0 / 3), Point2d{})});
    path.initNormalize();
    Ref<PointSet> points = PointSet::make(count);
    for (int k = 0; k < count; ++k) {
        // Both ends are included: a count of 5 gives 0, 0.25, 0.5, 0.75 and 1, which the optional
        // curve then respaces.
        const double frac = ratio(k, count - 1);
        points->setPoint(k, path.getNormalizedPointAtFrac(curve ? curve->getVal(frac) : frac));
    }
    return points;
}

} // namespace quillory::letter_z
