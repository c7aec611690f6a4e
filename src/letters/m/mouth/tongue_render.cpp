#include "letters/m/mouth/tongue_render.h"

#include "display/color_tools.h"
#include "geometry/bezier/bezier_util.h"
#include "motion/webs/node_chain.h"

#include <cmath>

namespace quillory::letter_m {
namespace {

constexpr int TIP_STEPS = 8;

/// Points to a quarter of a band's rounded end: enough that the curve shows no facet at the tongue's size.
constexpr int CAP_STEPS = 12;

/// How far the bands run on back past the first node they are drawn from: under the lower lip, so that the
/// tongue comes up out of the mouth rather than ending in round corners above the lip.
constexpr double ROOT_REACH = 100;

} // namespace

TongueRender::TongueRender(Ref<NodeChain> skeleton)
    : _skeleton(std::move(skeleton)),
      _renderBezier(BezierUtil::initBezierFromPointArray(_skeleton->numNodes() - 1)) {
    addChild(_leftShape);
    addChild(_rightShape);
}

void TongueRender::setColors(int aftColor, int foreColor) {
    _aftColor = aftColor;
    _foreColor = foreColor;
}

/// The first node is where the tongue is rooted, behind the drawing.
void TongueRender::render() {
    _nodePoints.clear();
    for (int i = 1; i < _skeleton->numNodes(); ++i)
        _nodePoints.push(_skeleton->getNode(i)->toPoint());
    BezierUtil::updateBezierFromPointArray(*_renderBezier, _nodePoints, 0.5, 0.5);
    layBandCentres(_bezierPointBatch.processPoints(*_renderBezier));
    drawBand(_leftShape->graphics(), _leftCentre, _aftColor, &_leftColors);
    drawBand(_rightShape->graphics(), _rightCentre, _foreColor, nullptr);
}

/// The middles of the two bands, side by side along the curve, and on past its end into the tip, where they
/// close in on each other and the dark band lightens step by step toward the light one.
void TongueRender::layBandCentres(const PointArray& samples) {
    _leftCentre.clear();
    _rightCentre.clear();
    _leftColors.clear();
    const auto addPair = [this](Point2d at, double spread, int leftColor) {
        _leftCentre.push({at.x - spread, at.y});
        _rightCentre.push({at.x + spread, at.y});
        _leftColors.push(leftColor);
    };
    const Point2d root = toMouth(samples.first());
    addPair(root + polarToPoint(ROOT_REACH, angleBetweenPoints(root, toMouth(samples[1]))), BAND_SPACING,
            _aftColor);
    for (const Point2d sample : samples)
        addPair(toMouth(sample), BAND_SPACING, _aftColor);

    const Point2d end = samples.last();
    const Point2d beyond = end + polarToPoint(TIP_LENGTH, _renderBezier->getAngleAtFrac(1));
    for (int i = 1; i <= TIP_STEPS; ++i) {
        const double t = std::sin(i * PI / 16);
        addPair(toMouth(blendPoint2d(end, beyond, t)), BAND_SPACING * std::cos(i * PI / 16),
                blendColors(_aftColor, _foreColor, (i - 1) / 8.0));
    }
}

/// A band is filled as the outline that a round-ended brush of its thickness leaves along its middle. Its
/// points run from the middle of the rounded root, up one side, round the end and back down the other, so
/// that each point faces its partner across the band; a colour that changes along the middle then shades the
/// band smoothly instead of in rings.
void TongueRender::drawBand(Graphics& graphics, const PointArray& centre, int color, const IntArray* colors) {
    const int count = centre.count();
    _headings.setLength(count);
    double heading = vectorAngle(centre.last() - centre.first());
    for (int i = 0; i < count; ++i) {
        const Point2d chord = centre[std::min(i + 1, count - 1)] - centre[std::max(i - 1, 0)];
        if (pointLength(chord) > 1e-9) heading = vectorAngle(chord);
        _headings[i] = heading;
    }

    const double radius = BAND_THICKNESS / 2;
    const double step = HALF_PI / CAP_STEPS;
    const auto colorAt = [&](int i) { return colors ? (*colors)[i] : color; };
    graphics.clear();
    graphics.beginFill(color);
    int vertex = 0;
    const auto addPoint = [&](Point2d point, int pointColor) {
        graphics.moveOrLineTo(point, vertex == 0);
        if (colors) graphics.setVertexColor(vertex, pointColor);
        ++vertex;
    };
    const Point2d root = centre.first();
    const double rootHeading = _headings.first();
    for (int k = 0; k < CAP_STEPS; ++k)
        addPoint(root + polarToPoint(radius, rootHeading + PI - k * step), colorAt(0));
    for (int i = 0; i < count; ++i)
        addPoint(centre[i] + polarToPoint(radius, _headings[i] + HALF_PI), colorAt(i));
    const Point2d end = centre.last();
    for (int k = 1; k < 2 * CAP_STEPS; ++k)
        addPoint(end + polarToPoint(radius, _headings.last() + HALF_PI - k * step), colorAt(count - 1));
    for (int i = count - 1; i >= 0; --i)
        addPoint(centre[i] + polarToPoint(radius, _headings[i] - HALF_PI), colorAt(i));
    for (int k = 1; k < CAP_STEPS; ++k)
        addPoint(root + polarToPoint(radius, rootHeading - HALF_PI - k * step), colorAt(0));
    graphics.endFill();
}

} // namespace quillory::letter_m
