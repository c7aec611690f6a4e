/*
 * Builds the helmet's trimmings from points and discs. The crest and the collar each stretch a
 * striped band between two rows of points, which must be located before the band is drawn into the
 * fore and aft shapes. The studs are discs that are stacked in the order they were added, and the
 * hinge and the rivets only choose their places and colours.
 */
#include "letters/k/knight/helmet_trim.h"

#include "geometry/bezier/bezier_path.h"

namespace quillory::letter_k {
namespace {

constexpr int COLLAR_SIDES = 6;
constexpr int NUM_RIVETS = 16;

/// Puts the base points on the ellipse, and answers a top point on each.
ThreeDeePointList raiseFin(ThreeDeePointSet& base, const BezierPath& profile, Point2d radii,
                           FloatPair angles) {
    ThreeDeePointList tops;
    for (int i = 0; i < base.count(); ++i) {
        // Dividing by one less than the count puts the first and last points exactly on the ends
        // of the range.
        const double along = ratio(i, base.count() - 1);
        const Point2d outward = polarToPoint(1, angles.getBlend(along));
        base.setPoint(i, outward.x * radii.x, 0, outward.y * radii.y);
        // The top is an offset from its base point, so it moves along with it. Its full height is
        // stored as the initial position, from which updateHeight scales.
        tops.push(make<ThreeDeePoint>(base[i], standUpright(outward) * profile.getYForXFrac(along)))
            ->fuseInitCoords();
    }
    return tops;
}

ThreeDeePointSet makeCollarRing(const Ref<ThreeDeePoint>& anchor, KnightCollar::Ring ring) {
    ThreeDeePointSet points(
        anchor, {.radius = ring.radius, .axisA = Vector3D::Y_AXIS, .axisB = Vector3D::X_AXIS}, COLLAR_SIDES);
    points.setZ(ring.z);
    return points;
}

} // namespace

// The top points are raised from the base points and the band takes both, so the members must stay
// declared in that order.
KnightCrest::KnightCrest(const Ref<ThreeDeePoint>& anchor, const BezierPath& profile, Point2d radii,
                         FloatPair angles)
    : ThreeDeePartAlias(anchor), _topPoints(raiseFin(_basePoints, profile, radii, angles)),
      _band(_basePoints, _topPoints) {}

void KnightCrest::updateHeight(double share) {
    // Scaling starts from the full height and not from the present one, so two calls with 0.5
    // still give half.
    for (const Ref<ThreeDeePoint>& top : _topPoints)
        top->setCoords(top->iPoint() * share);
}

void KnightCrest::setColors(int even, int odd) {
    for (int i = 0; i < NUM_STRIPES; ++i)
        _band.plates[i]->setColor(i % 2 == 0 ? even : odd);
}

void KnightCrest::customRender(const ThreeDeeTransform& transform) {
    // The base goes first because the tops hang on it, and the band is drawn last from the located
    // points.
    _basePoints.customLocate(transform);
    customLocatePoints(_topPoints, transform);
    _band.drawAround(*anchorPoint, fore->graphics(), aft->graphics());
}

KnightCollar::KnightCollar(const Ref<ThreeDeePoint>& anchor, Ring top, Ring bottom)
    : ThreeDeePartAlias(anchor), _topPoints(makeCollarRing(anchorPoint, top)),
      _bottomPoints(makeCollarRing(anchorPoint, bottom)) {}

void KnightCollar::customRender(const ThreeDeeTransform& transform) {
    _topPoints.customLocate(transform);
    _bottomPoints.customLocate(transform);
    _band.drawAround(*anchorPoint, fore->graphics(), aft->graphics());
}

ThreeDeeDisc& HelmetStuds::addDisc(double radius, Vector3D inward) {
    return *_discs.push(addFgClip(make<ThreeDeeDisc>(anchorPoint, radius, inward)));
}

void HelmetStuds::customRender(const ThreeDeeTransform& transform) {
    for (const Ref<ThreeDeeDisc>& disc : _discs)
        disc->locateAndRender(transform);
}

// The larger disc must be added first: it would otherwise cover the smaller, and setColors takes
// the first as the outer one.
KnightHinge::KnightHinge(const Ref<ThreeDeePoint>& anchor, double radius) : HelmetStuds(anchor) {
    addDisc(radius, Vector3D::Y_AXIS);
    addDisc(radius / 2, Vector3D::Y_AXIS);
}

void KnightHinge::setColors(int outer, int inner) {
    _discs.first()->setColor(outer);
    _discs.last()->setColor(inner);
}

KnightDotStrip::KnightDotStrip(const Ref<ThreeDeePoint>& anchor, double dotRadius, double distance)
    : HelmetStuds(anchor) {
    for (int i = 0; i < NUM_RIVETS; ++i) {
        // The rivets stand 6 degrees apart, from -y beside the hinge round to -x at the back.
        const double around = HALF_PI * ratio(i, NUM_RIVETS - 1);
        const Point3d inward{std::sin(around), std::cos(around), 0};
        ThreeDeeDisc& rivet = addDisc(dotRadius, inward);
        rivet.setCoords(inward * -distance);
        // Rivets on the far side of the head face away from the viewer and are hidden.
        rivet.setOneSided(true);
    }
}

void KnightDotStrip::setColor(int color) {
    for (const Ref<ThreeDeeDisc>& rivet : _discs)
        rivet->setColor(color);
}

} // namespace quillory::letter_k
