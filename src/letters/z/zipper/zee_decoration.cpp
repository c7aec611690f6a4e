/*
 * Places marks on a Z's face by fractions of its strips and draws the spots. Layout positions
 * become (along, across) pairs, where the sign of across tells the two strips apart, and the model
 * turns the pairs back into points on its current nodes, so the marks follow the strips as they
 * move. The spot outlines are cut once, in the constructor, and updateRender maps the stored
 * points afresh at each draw. setObjPosSet has to run before a lookup by object name, because it
 * loads the set those lookups read.
 */
#include "letters/z/zipper/zee_decoration.h"

#include "data/data_manager.h"
#include "data/palette.h"
#include "display/graphics.h"
#include "letters/z/zipper/zee_model.h"
#include "runtime/numbers.h"
#include "runtime/system_config.h"
#include "threedee/drawing/three_dee_draw_util.h"

namespace quillory::letter_z {

namespace {

constexpr double SPOT_X_MAX = 1000;
constexpr double SPOT_Y_MAX = 75;
// Holds a cut edge slightly off the zipper line, so that its across is not 0 and its sign still
// picks the right strip.
constexpr double LINE_MARGIN = 0.0001;

// A sign of 1 keeps what lies above the edge, -1 what lies below. A point exactly on the edge
// counts as outside.
bool insideEdge(Point2d point, double edge, int sign) {
    return (point.y - edge) * sign > 0;
}

/// The along value where the span from a to b crosses the edge.
double crossingAlong(Point2d a, Point2d b, double edge) {
    const double span = b.y - a.y;
    // From (0.2, 0.1) to (0.4, -0.1) with the edge at 0, the share is 0.5 and the result 0.3. A
    // level span would divide by zero, so it gives a's own along.
    return span == 0 ? a.x : blendNumbers(a.x, b.x, (edge - a.y) / span);
}

} // namespace

ZeeDecoration::ZeeDecoration(Ref<ThreeDeePoint> anchor, Ref<ZeeModel> model, double thickness,
                             Ref<Palette> palette)
    : _aPoint(std::move(anchor)), _zeeHandler(std::move(model)), _thickness(thickness),
      _palette(std::move(palette)) {}

void ZeeDecoration::setObjPosSet(std::string_view key, double xMax, double yMax) {
    _objPosSet = DataManager::getObjPosSet(key);
    REG_X_MAX = xMax;
    REG_Y_MAX = yMax;
}

double ZeeDecoration::getRad(std::string_view object) const {
    return _objPosSet->getObject(object)->getActualWidth() / 2;
}

ZeeProgs ZeeDecoration::getPositionProgs(std::string_view object) const {
    const Ref<ObjPosData> data = _objPosSet->getObject(object);
    return getPositionProgsForPoint({data->x, data->y});
}

ZeeProgs ZeeDecoration::getPositionProgsForPoint(Point2d point) const {
    // The layout's y is negated to make the top strip positive: with ranges of 1000 and 75, the
    // point (250, -37.5) gives along 0.25 and across 0.5.
    return {point.x / REG_X_MAX, -point.y / REG_Y_MAX};
}

Point2d ZeeDecoration::getPointFromProgs(ZeeProgs progs) const {
    // The strips take across without a sign, so the sign becomes the choice of strip; exactly 0
    // goes to the bottom one.
    return _zeeHandler->getForeCoords(progs.along, std::abs(progs.across), progs.across > 0);
}

PointAnglePair ZeeDecoration::getPointAngleFromProgs(ZeeProgs progs) const {
    return _zeeHandler->getForePointAngleCoords(progs.along, std::abs(progs.across), progs.across > 0);
}

int SpotDecorations::NUM_ZEE_SPOT_POINTS = 36;

int SpotDecorations::spotPointCount() {
    const int level = SystemConfig::iPadEquivalent;
    if (level <= 3 || (level == 4 && SystemConfig::isPhoneOrPod)) return 18;
    return level <= 5 ? 36 : 72;
}

SpotDecorations::SpotDecorations(Ref<ThreeDeePoint> anchor, Ref<ZeeModel> model, double thickness,
                                 Ref<Palette> palette)
    : ZeeDecoration(std::move(anchor), std::move(model), thickness, std::move(palette)) {
    // The count comes first because the render points and the outlines below are sized by it.
    NUM_ZEE_SPOT_POINTS = spotPointCount();
    _renderPoints = ThreeDeePointSet(_aPoint, NUM_ZEE_SPOT_POINTS);
    _frontSpotColor = _palette->getColor("spots");
    setObjPosSet("Z_spots", SPOT_X_MAX, SPOT_Y_MAX);
    for (const Ref<ObjPosData>& object : _objPosSet->getObjects()) {
        // A spot astride the zipper line passes both calls and leaves two pieces; one wholly to
        // one side leaves a single piece.
        if (Ref<PointSet> top = getSpotPointPosFracs(*object, LINE_MARGIN, 1)) _spots.push(std::move(top));
        if (Ref<PointSet> bottom = getSpotPointPosFracs(*object, -1, -LINE_MARGIN))
            _spots.push(std::move(bottom));
    }
}

Ref<PointSet> SpotDecorations::getSpotPointPosFracs(const ObjPosData& object, double low, double high) const {
    const double width = object.getActualWidth();
    Ref<PointSet> outline = PointSet::makeCircle(width / 2, NUM_ZEE_SPOT_POINTS);
    if (width != 0) outline->scaleY(object.getActualHeight() / width);
    outline->rotate(object.rote);
    outline->shift(object.x, object.y);
    int inside = 0;
    for (int i = 0; i < outline->numPoints(); ++i) {
        const ZeeProgs progs = getPositionProgsForPoint(outline->getPoint(i));
        outline->setPoint(i, {progs.along, progs.across});
        if (low < progs.across && progs.across < high) ++inside;
    }
    if (inside == 0) return nullptr;
    // Trimming moves points without removing them, so a piece keeps the full count that
    // updateRender loops over.
    if (inside < outline->numPoints()) {
        trimAlongEdge(*outline, high, -1);
        trimAlongEdge(*outline, low, 1);
    }
    return outline;
}

void SpotDecorations::trimAlongEdge(PointSet& outline, double edge, int insideSign) {
    const int count = outline.numPoints();
    int first = -1;
    // Looks for the first point that is outside while the one before it is inside; wrapping lets
    // the run begin at index 0. An outline with no such step is left as it is.
    for (int i = 0; i < count && first < 0; ++i)
        if (insideEdge(outline.getWrappedPoint(i - 1), edge, insideSign) &&
            !insideEdge(outline.getPoint(i), edge, insideSign))
            first = i;
    if (first < 0) return;
    const double x0 = crossingAlong(outline.getWrappedPoint(first - 1), outline.getPoint(first), edge);
    int walked = 0;
    // Counts the outside points that follow the first, until the next one would be inside again.
    while (walked < count && !insideEdge(outline.getWrappedPoint(first + walked + 1), edge, insideSign))
        ++walked;
    const double x1 = crossingAlong(outline.getWrappedPoint(first + walked),
                                    outline.getWrappedPoint(first + walked + 1), edge);
    // Spreads the run evenly between the two crossings: three points between 0.2 and 0.4 land on
    // 0.2, 0.3 and 0.4. A lone point goes midway, which also avoids dividing by zero.
    for (int k = 0; k <= walked; ++k) {
        const double t = walked == 0 ? 0.5 : ratio(k, walked);
        outline.setPoint(wrapIndex(first + k, count), {blendNumbers(x0, x1, t), edge});
    }
}

void SpotDecorations::updateRender(Graphics& graphics, const ThreeDeeTransform& transform) {
    for (const Ref<PointSet>& spot : _spots) {
        for (int k = 0; k < NUM_ZEE_SPOT_POINTS; ++k) {
            const Point2d progs = spot->getPoint(k);
            const Point2d at = getPointFromProgs({progs.x, progs.y});
            // The point goes on the front face, at minus half the thickness, with y negated
            // because the scene's z runs up.
            _renderPoints.setPoint(k, at.x, -_thickness / 2, -at.y);
        }
        _renderPoints.customLocate(transform);
        graphics.beginFill(_frontSpotColor);
        ThreeDeeDrawUtil::renderCircuit(graphics, _renderPoints);
    }
}

} // namespace quillory::letter_z
