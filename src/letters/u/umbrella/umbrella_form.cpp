#include "letters/u/umbrella/umbrella_form.h"

#include "data/data_manager.h"
#include "data/palette.h"
#include "display/display_short_cuts.h"
#include "geometry/bezier/bezier_path.h"
#include "runtime/system_config.h"
#include "threedee/forms/three_dee_circle.h"
#include "threedee/forms/three_dee_loose_shape.h"
#include "threedee/solids/three_dee_cylinder.h"
#include "threedee/three_dee_transform.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_u {
namespace {

constexpr int INTERSTITIAL_POINTS = 6;
constexpr double STEM_LENGTH = 900;
constexpr double PROFILE_SCALE = 3;
constexpr double REBUILD_STEP = 0.001;

/// A panel's side is told by the winding of its second, third and fourth corners, which never meet, though
/// its first two do at the top of the canopy. A flap runs the other way round, from the rim up: it is
/// flipped, and read from its second corner back round through its first to its last, so that it faces as
/// the panels above it do.
Ref<ThreeDeeLooseShape> makeShape(ThreeDeePointList corners, int outerColor, int innerColor, int sideFlip) {
    const auto shape = make<ThreeDeeLooseShape>(std::move(corners), Vector3D::Z_AXIS);
    shape->setColors(outerColor, innerColor);
    shape->setSideFlip(sideFlip);
    if (sideFlip == 1)
        shape->setSideCheckIndices(1, 2, 3);
    else
        shape->setSideCheckIndices(1, 0, shape->numPoints() - 1);
    return shape;
}

/// A panel drawn in front of the stem and its twin behind it, over the same corners.
UmbrellaSection::Panel makePanel(const ThreeDeePointList& corners, int outerColor, int innerColor,
                                 int sideFlip = 1) {
    UmbrellaSection::Panel panel{makeShape(corners.copy(), outerColor, innerColor, sideFlip),
                                 makeShape(corners.copy(), outerColor, innerColor, sideFlip)};
    panel.behind->setVisible(false);
    return panel;
}

Point3d between(const ThreeDeePoint& a, const ThreeDeePoint& b, double t) {
    return blendPoint3d(a.toPoint3d(), b.toPoint3d(), t);
}

/// A profile with its first point at the origin and y upward.
Ref<BezierPath> profilePath(std::string_view label) {
    const Ref<BezierPath> path = DataManager::getWeightedBezierPath("U_umbrella", label);
    path->zeroPoints();
    path->scalePointsY(-1);
    return path;
}

} // namespace

// UmbrellaSection

UmbrellaSection::UmbrellaSection(const Ref<ThreeDeePoint>& anchor, const ThreeDeePointSet& ribA,
                                 const ThreeDeePointSet& ribB, const FloatArray& edgeFracs, int outerColor,
                                 int innerColor) {
    const int count = ribA.count();
    for (int k = 0; k <= count - 3; ++k)
        _panels.push(makePanel({ribA[k], ribA[k + 1], ribB[k + 1], ribB[k]}, outerColor, innerColor));
    _edgePoints = ThreeDeePointSet(anchor, EDGE_POINTS);
    _interstitialPoints = ThreeDeePointSet(anchor, INTERSTITIAL_POINTS);
    _topLeftPoint = ribA[count - 2];
    _topRightPoint = ribB[count - 2];
    _btmLeftPoint = ribA[count - 1];
    _btmRightPoint = ribB[count - 1];
    ThreeDeePointList flap = _edgePoints.copy();
    flap.push(_topRightPoint);
    flap.concat(_interstitialPoints);
    flap.push(_topLeftPoint);
    _panels.push(makePanel(flap, outerColor, innerColor, -1));
    updateEdgePoints(edgeFracs, 0);
}

void UmbrellaSection::updateEdgePoints(const FloatArray& edgeFracs, double openProg) {
    for (int i = 0; i < EDGE_POINTS; ++i) {
        const double along = i / double(EDGE_POINTS - 1);
        const double lift = edgeFracs[i] * (0.25 + 0.75 * openProg) + 0.75 * (1 - openProg);
        const Point3d bottom = between(*_btmLeftPoint, *_btmRightPoint, along);
        const Point3d top = between(*_topLeftPoint, *_topRightPoint, along);
        _edgePoints[i]->setCoords(bottom * (1 - lift) + top * lift);
    }
    for (int i = 0; i < INTERSTITIAL_POINTS; ++i)
        _interstitialPoints[i]->setCoords(between(*_topRightPoint, *_topLeftPoint, (i + 1) / 7.0));
}

/// Panels seen from inside show behind the stem, and those seen from outside in front of it. Each shows
/// the one of its twins that is on its side, so that nothing moves between the layers as the canopy spins.
void UmbrellaSection::customRender(const ThreeDeeTransform& transform) {
    customLocatePoints(_edgePoints, transform);
    customLocatePoints(_interstitialPoints, transform);
    for (const Panel& panel : _panels) {
        const bool behind = panel.inFront->evalSideCheck() == 1;
        panel.inFront->setVisible(!behind);
        panel.behind->setVisible(behind);
        (behind ? panel.behind : panel.inFront)->customRender(transform);
    }
}

// UmbrellaTop

UmbrellaTop::UmbrellaTop(const Ref<ThreeDeePoint>& anchor, DepthContainer& foreLayer,
                         DepthContainer& aftLayer, const BezierPath& closed, const BezierPath& open,
                         const BezierPath& edge, const Palette& palette)
    : ThreeDeePartAlias(anchor), _foreLayer(foreLayer), _aftLayer(aftLayer),
      _slopePathPointsClosed(PointSet::makeFromWeightedBezierPath(closed)),
      _slopePathPointsOpen(PointSet::makeFromWeightedBezierPath(open)),
      _workSet(_slopePathPointsClosed, _slopePathPointsOpen) {
    _workSet.setCount(_slopePathPointsOpen->numPoints());
    _numSegs = _slopePathPointsOpen->numPoints() - 1;
    determineEdgeFracs(edge);
    for (int i = 0; i < NUM_SECTIONS; ++i)
        _spineStrips.push(ThreeDeePointSet(anchorPoint, _numSegs + 1));
    const int outer[] = {palette.getColor("outer.a"), palette.getColor("outer.b")};
    const int inner[] = {palette.getColor("inner.a"), palette.getColor("inner.b")};
    for (int i = 0; i < NUM_SECTIONS; ++i) {
        _sections.push(UmbrellaSection(anchorPoint, _spineStrips[i], _spineStrips[(i + 1) % NUM_SECTIONS],
                                       _edgeFracs, outer[i % 2], inner[i % 2]));
        for (const UmbrellaSection::Panel& panel : _sections.last().panels()) {
            _foreLayer.addPart(panel.inFront);
            _aftLayer.addPart(panel.behind);
        }
    }
}

/// How far up from the rim line each point of a panel's flap stands, from the scallop's curve.
void UmbrellaTop::determineEdgeFracs(const BezierPath& edge) {
    double deepest = 0;
    for (const Ref<BezierPathPoint>& point : edge.getPoints())
        deepest = std::max(deepest, point->y);
    for (int i = 0; i < UmbrellaSection::EDGE_POINTS; ++i)
        _edgeFracs.push(0.5 * edge.getYForXFrac(i / double(UmbrellaSection::EDGE_POINTS - 1)) / deepest);
}

void UmbrellaTop::setOpenProg(double prog) {
    if (std::abs(prog - _lastRenderedOpenProg) <= REBUILD_STEP) return;
    _lastRenderedOpenProg = prog;
    _workSet.setProgWithBlendedSegmentLengths(prog);
    updateFromPointSet(_workSet, prog);
}

void UmbrellaTop::updateFromPointSet(const PointSet& profile, double openProg) {
    ++_rebuildCount;
    for (int i = 0; i < NUM_SECTIONS; ++i) {
        const double angle = i * PI / 6;
        for (int j = 0; j <= _numSegs; ++j) {
            const Point2d point = profile.getPoints()[j];
            _spineStrips[i][j]->setCoords(point.x * std::cos(angle), point.x * std::sin(angle), point.y);
        }
    }
    for (UmbrellaSection& section : _sections)
        section.updateEdgePoints(_edgeFracs, openProg);
}

void UmbrellaTop::customRender(const ThreeDeeTransform& transform) {
    for (ThreeDeePointSet& rib : _spineStrips)
        customLocatePoints(rib, transform);
    for (UmbrellaSection& section : _sections)
        section.customRender(transform);
}

// UmbrellaHandle

UmbrellaHandle::UmbrellaHandle(const Ref<ThreeDeePoint>& anchor, double radius, int baseColor, int shadeColor)
    : ThreeDeePart(anchor), _stem(make<ThreeDeeCylinder>(anchorPoint, radius, 100, Vector3D::Z_AXIS)),
      _stemShaded(make<ThreeDeeCylinder>(anchorPoint, radius, 100, Vector3D::Z_AXIS)) {
    _stem->setColors(baseColor, baseColor, baseColor);
    _stemShaded->setColors(baseColor, baseColor, shadeColor);
    addFgClip(_stem);
    addFgClip(_stemShaded);
}

/// The shade covers the upper part of the stem, a little less of it once the canopy is open.
void UmbrellaHandle::setLengthAndShadowProg(double length, double openProg) {
    _stem->setLength(length);
    _stem->setAZ(length / 2);
    const double shaded = blendNumbers(0.85, 0.75, openProg) * length;
    _stemShaded->setLength(shaded);
    _stemShaded->setAZ(length - shaded / 2);
}

/// Besides the stem, an unseen band about it that a finger can grip.
void UmbrellaHandle::customRender(const ThreeDeeTransform& transform) {
    constexpr double GRIP = 50;
    _stem->locateAndRender(transform);
    _stemShaded->locateAndRender(transform);
    const Point2d lower = _stem->disc1->anchorPoint->vPoint();
    const Point2d upper = _stem->disc2->anchorPoint->vPoint();
    Graphics& grip = graphics();
    grip.clear();
    grip.beginFill(0xFFFFFF, 0);
    grip.moveTo(lower.x - GRIP, lower.y);
    grip.lineTo(lower.x + GRIP, lower.y);
    grip.lineTo(upper.x + GRIP, upper.y);
    grip.lineTo(upper.x - GRIP, upper.y);
    grip.endFill();
}

// UmbrellaTip

UmbrellaTip::UmbrellaTip(const Ref<ThreeDeePoint>& anchor, double radius, double length, int color)
    : ThreeDeePart(anchor), _stem(make<ThreeDeeCylinder>(anchorPoint, radius, length, Vector3D::Z_AXIS)),
      _tip(make<ThreeDeeCircle>(anchorPoint, radius)) {
    _stem->setColors(color, color, color);
    _stem->setAZ(length / 2);
    _tip->setColor(color);
    _tip->setAZ(length);
    addFgClip(_stem);
    addFgClip(_tip);
}

void UmbrellaTip::customRender(const ThreeDeeTransform& transform) {
    _stem->locateAndRender(transform);
    _tip->locateAndRender(transform);
}

// UmbrellaForm

UmbrellaForm::UmbrellaForm(const Ref<ThreeDeePoint>& anchor, const Palette& palette, double scale)
    : ThreeDeePart(anchor), _stemL(STEM_LENGTH * scale), _scl(scale),
      _tintColor(palette.getColor("stem.shade")) {
    const Ref<BezierPath> closed = profilePath("slope_closed");
    const Ref<BezierPath> open = profilePath("slope_open");
    for (const Ref<BezierPath>& slope : {closed, open}) {
        slope->scalePoints(PROFILE_SCALE * scale);
        if (SystemConfig::iPadEquivalent > 5) slope->roundDistroToScale(2);
    }
    const Ref<BezierPath> edge = profilePath("edge");
    _top = make<UmbrellaTop>(anchorPoint, *foreLayer, *aftLayer, *closed, *open, *edge, palette);
    _handle = make<UmbrellaHandle>(anchorPoint, 24 * scale, palette.getColor("stem.base"),
                                   palette.getColor("stem.shade"));
    _tip = make<UmbrellaTip>(anchorPoint, 12 * scale, 45 * scale, palette.getColor("tip"));
    addFgClip(_tip);
    addFgClip(aftLayer);
    addFgClip(_handle);
    addFgClip(foreLayer);
}

/// Slides the umbrella up out of the arm, from wholly inside it, greyed in its stem's shade until it is out.
void UmbrellaForm::setExtendProg(double prog) {
    _currStemLength = _stemL * prog;
    const double sunk = (1 - prog) * (100 * _scl + _stemL);
    _handle->setAZ(-sunk);
    _top->setAZ(_stemL - sunk);
    _tip->setAZ(_stemL - sunk - 5 * _scl);
    tintBy(*this, _tintColor, 1 - prog);
}

void UmbrellaForm::setOpenProg(double prog) {
    _handle->setLengthAndShadowProg(blendNumbers(0.95 * _currStemLength, _currStemLength, curveEaseOut(prog)),
                                    prog);
    _top->setOpenProg(prog);
}

void UmbrellaForm::customRender(const ThreeDeeTransform& transform) {
    _top->locateAndRender(transform);
    _handle->locateAndRender(transform);
    _tip->locateAndRender(transform);
    foreLayer->updateDepths();
    aftLayer->updateDepths();
}

} // namespace quillory::letter_u
