#include "letters/s/snake/snake_render.h"

#include "data/palette.h"
#include "display/color_tools.h"
#include "display/display_short_cuts.h"
#include "display/draw_util.h"
#include "display/frame_bounds.h"
#include "geometry/bezier/bezier_path.h"
#include "geometry/points/point_set.h"
#include "letters/s/snake/snake_model.h"
#include "timing/curves.h"

namespace quillory::letter_s {

namespace {

constexpr double EYE_RADIUS = 16;
constexpr double EYE_HOLE_RADIUS = 24;
constexpr double EYE_HOLE_DEPTH = 8;
constexpr int FLAT_EYE_POINTS = 24;
constexpr int MOUTH_POINTS = 16;
constexpr int FIRST_STRIPE_COLOR = 3;

/// The last segment fades this much towards the fade colour.
constexpr double TAIL_FADE = 0.2;

/// Rings run along the path between these fractions.
constexpr double PATH_END = 0.999;
constexpr double PATH_SPAN = 0.998;

constexpr int BOUNDS_RING_STEP = 3;

/// Where the body passes beneath a stretch nearer the head, it darkens towards the shadow colour by up to
/// this much, deepest where it lies wholly under it.
constexpr double BENEATH_SHADE = 0.45;

} // namespace

SnakeRender::SnakeRender(const Ref<ThreeDeePoint>& anchor, const SnakeLook& look, DisplayObject& touchSpace)
    : ThreeDeePart(anchor),
      _form(make<ThreeDeeStripedTube>(anchorPoint, look.numSegs + 1, look.pointsPerRing)),
      _numSegs(look.numSegs), _totalLength(look.totalLength), _pointAngleBatch(look.numSegs + 1, true),
      _progArray(FloatArray::filled(look.numSegs + 1)), _touchSpace(&touchSpace),
      _eyeAnchor(make<ThreeDeePoint>(_form->anchorPoint)), _numStripes(look.numStripes),
      _mouthDisc(make<ThreeDeeVirtualDiscFixedArc>(_form->anchorPoint, 0.0, MOUTH_POINTS, 0.0, TWO_PI)),
      _hasComplexEye(look.hasComplexEye) {
    _form->setColor(0xFFFFFF);
    _form->initSegmentBreaksByFrequency(look.numSegs / look.numStripes);
    addChild(_form);
    if (_hasComplexEye) {
        _eyeHole = make<ThreeDeeHoleNoMask>(_eyeAnchor, EYE_HOLE_RADIUS, EYE_HOLE_DEPTH, Vector3D(0, -1, 0));
    } else {
        _eyeDisc = make<ThreeDeeVirtualDiscFixedArc>(_eyeAnchor, 1.0, FLAT_EYE_POINTS, 0.0, TWO_PI);
        _eyeDisc->setOrientation({0, 1, 0});
    }
}

void SnakeRender::setPalette(const IntArray& stripes, const Palette& mouth, const Palette& eye,
                             int fadeColor) {
    _fadeColor = fadeColor;
    _mouthColor = mouth.getColor("inner");
    _form->addStripes(_numStripes, FIRST_STRIPE_COLOR, stripes);
    _originalColors.clear();
    for (int i = 0; i < _numSegs; ++i)
        _originalColors.push(_form->getSegColor(i));
    if (_hasComplexEye)
        _eyeHole->setColors(eye.getColor("rim"), eye.getColor("inner"));
    else
        _eyeColor = eye.getColor("inner");
}

/// The groups are drawn from the tail to the head, so a ring lies beneath every stretch nearer the head that
/// crosses it. It darkens as it slides in under one, so that a tail that slips under the body reads as going
/// into its shadow rather than as a sliver beside it.
void SnakeRender::shadeRingsBeneathTheBody() {
    _form->setShadeColor(_fadeColor);
    _ringCenters.clear();
    _ringRadii.clear();
    for (int i = 0; i <= _numSegs; ++i) {
        const auto& ring = _form->getSegment(i);
        _ringCenters.push(ring->anchorPoint->vPoint());
        _ringRadii.push(pointDistance(ring->topPoint, ring->btmPoint) / 2);
    }
    const FloatArray& shades = _beneathShades.find(_ringCenters, _ringRadii);
    // Most rings lie beneath nothing, and are left clear without easing a shade of none.
    for (int i = 0; i <= _numSegs; ++i)
        _form->setSegShade(i, shades[i] > 0 ? BENEATH_SHADE * curveScurve(shades[i]) : 0);
}

void SnakeRender::setTransform(double prog, bool force) {
    const double previous = _transformProg;
    _transformProg = prog;
    if (previous != 1 || force) updateSegmentFades();
}

void SnakeRender::updateSegmentFades() {
    for (int i = 0; i < _originalColors.count(); ++i)
        _form->setSegColor(
            i, blendColors(_originalColors[i], _fadeColor, i * TAIL_FADE * _transformProg / (_numSegs - 1)));
}

/// Until it is whole, the shape is squeezed to its own length about the middle of the path.
double SnakeRender::squeeze(double x, double factor) const {
    return _transformProg == 1 ? x : blendNumbers(0.5, x, factor);
}

void SnakeRender::preRender(const TubeOutline& outline, const BezierPath& path,
                            const ThreeDeeTransform& transform) {
    const double pathLength = path.totalDist();
    const double factor = _transformProg == 1 || !(pathLength > 0)
                              ? 1
                              : blendNumbers(_totalLength / pathLength, 1, _transformProg);
    layRings(outline, path, factor);
    _form->customLocate(transform);
    _form->prepareRangeRender(transform);
    shadeRingsBeneathTheBody();

    _eyeStripeIndex = static_cast<int>(_numStripes - 2 - std::floor(_numStripes - _eyeSegFrac * _numStripes));
    placeEye(outline, path, factor, transform);
    _mouthDisc->customLocate(transform);
    _mouthDisc->updateForRender(transform, true);
}

void SnakeRender::layRings(const TubeOutline& outline, const BezierPath& path, double factor) {
    // The outline is stored head first, so these fractions ascend. A shape stretched beyond a short path's
    // ends stops at them, rather than running on along the curves' continuations.
    for (int i = 0; i <= _numSegs; ++i)
        _progArray[i] = clampToUnit(PATH_END - PATH_SPAN * squeeze(outline[i].x, factor));
    const PointAnglePairs& samples =
        _pointAngleBatch.processNormalizedPointsAndAnglesWithAscendingProgs(path, _progArray);

    for (int i = 0; i <= _numSegs; ++i) {
        S_Util::placeRing(*_form, i, samples[_numSegs - i], outline[i], i == 0 ? _mouthDisc.get() : nullptr);
    }
}

/// The eye sits on the tube's near surface, and opens only in the last tenth of the transformation.
void SnakeRender::placeEye(const TubeOutline& outline, const BezierPath& path, double factor,
                           const ThreeDeeTransform& transform) {
    const double at = _eyeSegFrac * _numSegs;
    const int below = floorToInt(at);
    Point3d ring = blendPoint3d(outline[below], outline[below + 1], at - below);
    ring.x = squeeze(ring.x, factor);
    const auto [point, angle] = path.getNormalizedPointAndAngleAtFrac(clampToUnit(ring.x));
    _eyeRadius = EYE_RADIUS * curveEaseOut(clampToUnit(10 * _transformProg - 9));

    const double nearSurface = -ring.y + (_hasComplexEye ? _eyeHole->getHoleDepth() / 2 : 0);
    _eyeAnchor->setCoords(point.x - std::sin(angle) * ring.z, nearSurface,
                          point.y + std::cos(angle) * ring.z);
    _eyeAnchor->customLocate(transform);
    if (_hasComplexEye) {
        _eyeHole->setRadius(_eyeRadius);
        _eyeHole->customLocate(transform);
        _eyeHole->customRender(transform);
        return;
    }
    _eyeDisc->setRad(_eyeRadius);
    _eyeDisc->customLocate(transform);
    _eyeDisc->updateForRender(transform, true);
}

void SnakeRender::renderSeg(Graphics& graphics, int group) const {
    if (group == 0) {
        graphics.beginFill(_mouthColor);
        DrawUtil::drawPointCircuit(graphics, _mouthDisc->getEdgePoints()->getPoints());
    }
    _form->renderSegmentFromIndexToGraphics(graphics, group);
    if (!_hasComplexEye && group == _eyeStripeIndex) renderEye(graphics);
}

void SnakeRender::renderEye(Graphics& graphics) const {
    graphics.beginFill(_eyeColor);
    DrawUtil::drawPointCircuit(graphics, _eyeDisc->getEdgePoints()->getPoints());
}

bool SnakeRender::boundsAreClear(const Bounds& stageBounds) const {
    if (!_touchSpace || !FrameBounds::stageRef) return true;
    Bounds bounds = translateBetweenSpaces(stageBounds, *FrameBounds::stageRef, *_touchSpace);
    bounds.plusBounds({-SnakeModel::SNAKE_NODE_R, -SnakeModel::SNAKE_NODE_R, SnakeModel::SNAKE_NODE_R,
                       SnakeModel::SNAKE_NODE_R});
    for (int i = 0; i <= _numSegs; i += BOUNDS_RING_STEP)
        if (bounds.pointIsWithin(_form->getSegment(i)->anchorPoint->vPoint())) return false;
    return true;
}

} // namespace quillory::letter_s
