/*
 * Shapes a tooth as a two-point curve from behind the lip to a simulated tip, and draws it as a
 * body of even width with a cap and four specks. On each step, ToothData::update reads the outline
 * and the tip node and rebuilds the spine, and ToothData::render then hands that spine to
 * ToothRender with a scale that grows while the tooth is held. The cap's outline is set separately
 * and is only moved, turned and scaled as the tooth is drawn.
 */
#include "letters/m/mouth/tooth.h"

#include "display/draw_util.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_m {
namespace {

// A straight body needs just its two ends.
constexpr int STRAIGHT_SAMPLES = 2;
constexpr double ROOT_BEHIND_LIP = 75;
// A fully held tooth is 1.15 times as wide at its tip, and its tip node's radius grows by the same
// factor.
constexpr double HELD_SWELL = 0.15;

// The first number is a share of the tooth's half width, the second a distance from the spine's
// end: negative runs back along the body, positive runs out onto the cap.
struct SpeckPlace {
    double across;
    double along;
};

/// Three patterns of specks, taken in turn round the mouth.
constexpr SpeckPlace SPECK_PATTERNS[3][4] = {
    {{0.6, -10}, {0.9, -2}, {0.5, 0}, {0.75, 10}},
    {{0.8, -10}, {0.4, -2}, {0.9, 0}, {0.65, 10}},
    {{0.9, -10}, {0.75, -3}, {0.6, 3}, {0.9, 10}},
};

// The unit vector a quarter turn back from the angle: an angle of 0 gives (0, -1).
Point2d across(double angle) {
    return {std::sin(angle), -std::cos(angle)};
}

} // namespace

ToothRender::ToothRender(int numSamples, int toothIndex)
    : _numSamples(numSamples), bezierSpineRender(numSamples, true),
      _hitTestGroup(make<HitTestGroup>(HitTestGroup::Members{fillShape, capShape})) {
    // Room for both sides of the body at the full sample count; a straight tooth fills only the
    // first four places.
    renderPts.setLength(2 * numSamples);
    addChild(fillShape);
    addChild(capShape);
    addChild(rootShape);
    for (const SpeckPlace place : SPECK_PATTERNS[toothIndex % 3])
        addSpeck(place.across, place.along);
}

void ToothRender::addSpeck(double acrossShare, double along) {
    const Ref<Shape> shape = addChild(make<Shape>());
    // Specks nearer the tooth's edge are drawn flatter, as if the surface turned away there.
    const double halfHeight = 5 - 2.5 * curveEaseIn(curveEaseIn(std::abs(acrossShare)));
    // White lets the tint set later give the speck its whole colour.
    shape->graphics().beginFill(0xFFFFFF);
    shape->graphics().drawEllipse(0, 0, 15, 2 * halfHeight);
    shape->graphics().endFill();
    specks.push({acrossShare, along, shape});
}

void ToothRender::updateShape(const PointArray& capPoints) {
    Graphics& cap = capShape->graphics();
    cap.clear();
    cap.beginFill(0xFFFFFF);
    DrawUtil::drawPointCircuit(cap, capPoints);
    cap.endFill();
}

void ToothRender::setFadeIn(double fraction) {
    for (const Speck& speck : specks)
        speck.shape->setAlpha(fraction);
}

void ToothRender::setPaletteAndSpeckSide(int bodyColor, int speckColor, int side) {
    // The body is redrawn with this colour on each render, whereas the cap keeps its drawing and
    // is tinted instead.
    _fillColor = bodyColor;
    capShape->setTint(bodyColor, 1);
    for (const Speck& speck : specks)
        speck.shape->setTint(speckColor, 1);
    _speckSide = side;
}

/// A held tooth swells toward its tip; its root keeps its width.
double ToothRender::widthAt(double fraction, double rootHalfWidth, double scale) const {
    if (std::abs(scale - 1) < 0.001) return rootHalfWidth;
    return rootHalfWidth + (scale * rootHalfWidth - rootHalfWidth) * curveScurve(curveEaseOut(fraction));
}

void ToothRender::render(BezierPath& spine, double rootHalfWidth, double scale, bool showRoot) {
    // The count rests on how straight the spine was at the last render, so a change between
    // straight and bent takes effect one render later. It is fixed here because _wasStraight is
    // updated before the outline is built.
    const int count = _wasStraight ? STRAIGHT_SAMPLES : _numSamples;
    bezierSpineRender.overrideNumPoints(count);
    const PointAnglePairs& samples = bezierSpineRender.processPointsAndAngles(spine);
    _wasStraight = std::abs(angleDifference(samples.first().ang, samples.last().ang)) < 0.001;

    for (int i = 0; i < count; ++i) {
        const Point2d side = across(samples[i].ang) * widthAt(ratio(i, count - 1), rootHalfWidth, scale);
        // One side is stored forward and the other backward, so that the points form a single
        // closed outline. With 12 samples, the first fills places 0 and 23 and the last fills 11
        // and 12.
        renderPts[i] = samples[i].pt + side;
        renderPts[2 * count - 1 - i] = samples[i].pt - side;
    }
    Graphics& body = fillShape->graphics();
    body.clear();
    body.beginFill(_fillColor);
    body.moveTo(renderPts[0].x, renderPts[0].y);
    for (int i = 1; i < 2 * count; ++i)
        body.lineTo(renderPts[i].x, renderPts[i].y);
    body.endFill();

    // The spine has a new shape on each step, so its distance measurements are renewed before the
    // specks ask for its length.
    spine.setNormalizationDensity(3);
    spine.initNormalize();
    const PointAnglePair& end = samples.last();
    capShape->setPosition(end.pt);
    // The same scale widens the body at its tip, so the two edges still meet.
    capShape->setScaleXY(scale);
    capShape->setRotation(radiansToDegrees(end.ang));

    rootShape->setVisible(showRoot);
    if (showRoot) {
        Graphics& root = rootShape->graphics();
        root.clear();
        root.beginFill(_fillColor);
        root.drawCircle(samples.first().pt.x, samples.first().pt.y, rootHalfWidth);
        root.endFill();
    }

    const double length = spine.totalDist();
    for (int k = 0; k < specks.count(); ++k) {
        const Speck& speck = specks[k];
        // With a half width of 20, a share of 0.6 and a side of -1, the speck sits 12 units to the
        // other side of the spine.
        const double offset = widthAt(k / 11.0, rootHalfWidth, scale) * speck.across * _speckSide;
        PointAnglePair place = end;
        Point2d position;
        // A speck past the end has no curve to follow, so it is carried straight on along the
        // final angle. A distance of 0 takes the other branch and lies at the end itself.
        if (speck.along > 0) {
            position = end.pt + polarToPoint(speck.along, end.ang) + across(end.ang) * offset;
        } else {
            // The raw fraction at that distance, read again as a share of the length.
            const double frac = spine.getFracAtDist(length + speck.along);
            place = spine.getNormalizedPointAndAngleAtFrac(frac);
            position = place.pt + across(place.ang) * offset;
        }
        speck.shape->setPosition(position);
        speck.shape->setRotation(radiansToDegrees(place.ang));
    }
}

ToothData::ToothData(int toothIndex, Ref<Node> anchor, Ref<Node> tip, double fraction,
                     Ref<ToothRender> render)
    : index(toothIndex), anchorNode(std::move(anchor)), tipNode(std::move(tip)), frac(fraction),
      toothRender(std::move(render)) {}

/// The tooth leaves the lip along its normal and curves to its tip, ending turned further than the line.
void ToothData::update(const BezierPath& outline, double inset) {
    const PointAnglePair lip = outline.getPointAndAngleAtFrac(frac);
    const double normal = lip.ang - HALF_PI;
    const Point2d inward = polarToPoint(1, normal);
    // The root starts well outside the lip, so the base is hidden where the mouth is masked.
    const Point2d root = lip.pt - inward * ROOT_BEHIND_LIP;
    // Only the drawn tip is shifted by the inset; the node stays where the web has it.
    const Point2d tip = tipNode->toPoint() + inward * inset;
    const double direction = std::atan2(tip.y - root.y, tip.x - root.x);
    const double length = pointDistance(tip, root);
    const double turn = angleDifference(direction, normal);

    BezierPathPoint& tipPoint = *spine->getPoint(1);
    tipPoint.fromPoint(tip);
    // With the tip 20 degrees off the normal, the tooth sets out at 10 degrees and arrives at 30.
    // The added half turn points this handle back toward the root. For a length of 100 the handles
    // are about 8 here and 67 at the root, which puts most of the bend near the tip.
    tipPoint.setHandleAngleAndLengthByIndex(0, normal + 1.5 * turn + PI, length / 12);
    BezierPathPoint& rootPoint = *spine->getPoint(0);
    rootPoint.fromPoint(root);
    rootPoint.setHandleAngleAndLengthByIndex(1, normal + 0.5 * turn, 2 * length / 3);
    spine->rebuild();

    _touchCounter.stepToTarget(tipNode->isDragging ? 1 : 0);
    // The radius follows the drawn swelling, so held teeth also collide at their larger size.
    tipNode->r = TIP_RADIUS * (1 + HELD_SWELL * _touchCounter.getProg());
}

void ToothData::render(double rootHalfWidth) {
    const double held = _touchCounter.getProg();
    // The round root appears only once the swelling is nearly complete, and goes soon after the
    // tooth is let go.
    toothRender->render(*spine, rootHalfWidth, 1 + HELD_SWELL * held, held > 0.9);
}

} // namespace quillory::letter_m
