/*
 * Draws long hair as one flat band per side, rebuilt from points at every render. A section keeps
 * an arc of rim points, where the band starts, and a strand of points that gives its hanging
 * shape. Rendering sways the strand, locates both sets, and then divides the band between a front
 * and a back shape at the rim point farthest from the head's centre on screen.
 */
#include "parts/hair/hair_long.h"

#include "geometry/bezier/bezier_path.h"
#include "timing/curves.h"

namespace quillory {
namespace {

constexpr double PATH_SCALE = 0.22;
constexpr int LAST_RIM_POINT = 5;
constexpr int LAST_STRAND_POINT = 8;
constexpr double RIM_START = PI / 3; ///< From the front.
constexpr double RIM_SWEEP = 0.4 * PI;
constexpr double RIM_HEIGHT = 1;
constexpr HairSway::Tuning SWAY{.drag = 0.96, .gravity = 1, .maxDistance = 20};

} // namespace

LongSection::LongSection(const Ref<ThreeDeePoint>& anchor, const BezierPath& path, double hairRadius,
                         int side, bool sways)
    : ThreeDeePartAlias(anchor) {
    foreClip->setDepth(INF);
    aftClip->setDepth(-INF);
    for (int i = 0; i <= LAST_RIM_POINT; ++i) {
        // Six points run from 60 to 132 degrees away from the front, mirrored by side.
        const Point2d around =
            polarToPoint(hairRadius, side * (RIM_START + RIM_SWEEP * ratio(i, LAST_RIM_POINT)));
        _rim.addPoint(around.x, around.y, RIM_HEIGHT);
    }
    for (int i = 0; i <= LAST_STRAND_POINT; ++i) {
        const Point2d drawn = path.getNormalizedPointAtFrac(ratio(i, LAST_STRAND_POINT));
        _strand.addPoint(_rim.first()->x + drawn.x, _rim.first()->y, -drawn.y);
    }
    // The rest places must be stored before the sway is created, because it starts from the tip's
    // rest place, and swayStrand later measures from them too.
    _strand.fuseInitCoords();
    if (sways) _sway.emplace(anchorPoint, _strand.last()->iPoint(), SWAY);
}

void LongSection::customRender(const ThreeDeeTransform& transform) {
    if (_sway) swayStrand(transform);
    _rim.customLocate(transform);
    _strand.customLocate(transform);
    foreClip->graphics().clear();
    aftClip->graphics().clear();

    const int outermost = findOutermostRimPoint();
    // Both pieces include the outermost line, so they meet there without a gap. With 3 as the
    // outermost, the front piece spans rim points 0 to 3 and the back piece 3 to 5.
    if (outermost != 0 && outermost != LAST_RIM_POINT) {
        drawStrand(foreClip->graphics(), 0, outermost);
        drawStrand(aftClip->graphics(), outermost, LAST_RIM_POINT);
        return;
    }
    // No split is needed when the outermost point is an end of the arc. A larger py is farther
    // from the viewer, so the whole band goes behind if the arc's ends are on average no nearer
    // than the head's centre.
    const bool isBehind = anchorPoint->py <= (_rim.first()->py + _rim.last()->py) / 2;
    drawStrand((isBehind ? aftClip : foreClip)->graphics(), 0, LAST_RIM_POINT);
}

void LongSection::swayStrand(const ThreeDeeTransform& transform) {
    const Point3d sway = _sway->step(transform);
    for (int i = 0; i <= LAST_STRAND_POINT; ++i)
        _strand[i]->setCoords(_strand[i]->iPoint() + sway * ratio(i, LAST_STRAND_POINT));
}

int LongSection::findOutermostRimPoint() const {
    const auto reach = [this](const Ref<ThreeDeePoint>& point) {
        return pointDistance(point->vPoint(), anchorOnScreen());
    };
    return static_cast<int>(std::ranges::max_element(_rim, {}, reach) - _rim.begin());
}

/// A point on the line that hangs from a point of the rim, and closes in on the strand's tip.
Point2d LongSection::edgePoint(int rimPoint, int strandPoint) const {
    // The width falls from full at the rim to 0 at the tip, where the edges for different rim
    // points meet. Easing out twice keeps the band broad for longer before it narrows.
    const double width = Curves::easeOut(Curves::easeOut(1 - ratio(strandPoint, LAST_STRAND_POINT)));
    return _strand[strandPoint]->vPoint() + (_rim[rimPoint]->vPoint() - _strand.first()->vPoint()) * width;
}

void LongSection::drawStrand(Graphics& graphics, int firstRimPoint, int lastRimPoint) const {
    graphics.beginFill(0xFFFFFF);
    // The outline runs down one edge to the tip, up the other edge, and back along the rim, which
    // closes it along the rim's curve rather than a straight line.
    for (int i = 0; i <= LAST_STRAND_POINT; ++i)
        graphics.moveOrLineTo(edgePoint(firstRimPoint, i), i == 0);
    for (int i = LAST_STRAND_POINT; i >= 0; --i)
        graphics.lineTo(edgePoint(lastRimPoint, i));
    for (int i = lastRimPoint - 1; i >= firstRimPoint; --i)
        _rim.lineTo(i, graphics);
}

HairLongStatic::HairLongStatic(const Ref<ThreeDeePoint>& anchor, const HairFit& fit, bool sways)
    : Hair(anchor, fit) {
    const Ref<BezierPath> path = getStrandPath("long", PATH_SCALE * fit.scale);
    if (!path) return;
    for (const int side : {-1, 1}) {
        const auto& section =
            _sections.push(make<LongSection>(anchorPoint, *path, fit.hairRadius, side, sways));
        // The two shapes are registered instead of the section, because they need separate depths.
        _parts.push(section->foreClip);
        _parts.push(section->aftClip);
    }
}

void HairLongStatic::customRender(const ThreeDeeTransform& transform) {
    for (const Ref<LongSection>& section : _sections)
        section->locateAndRender(transform);
}

} // namespace quillory
