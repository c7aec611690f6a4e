/*
 * Bends a flat outline along a spine in space. Each skin point is bound to a fraction of the
 * spine, and a front and a back point hang from the spine point there. An update writes their
 * coordinates, while a render only turns and places them, so a change of spine, skin or thickness
 * needs an update to show. The front and side shapes share these points, so placing them once
 * serves every shape.
 */
#include "threedee/forms/three_dee_flexible_form_with_spine.h"

namespace quillory {
namespace {

constexpr int NORMALIZATION_DENSITY = 5;

const BezierPath& normalized(BezierPath& path) {
    if (path.isNormalized()) return path;
    path.setNormalizationDensity(NORMALIZATION_DENSITY);
    path.initNormalize();
    return path;
}

} // namespace

// The skin and the spine points are built from _distro, not from the argument that was moved into
// it, so that member must stay declared ahead of both.
ThreeDeeFlexibleFormWithSpine::ThreeDeeFlexibleFormWithSpine(const Ref<ThreeDeePoint>& anchor,
                                                             BezierPath& spine, BezierPath& skin,
                                                             Ref<PointDistroHandler> distro, int faceColor,
                                                             int sideColor)
    : ThreeDeePart(anchor), _distro(std::move(distro)),
      _skin(make<BezierShapeWithSpine>(skin, spine, *_distro, SkinBinding{})),
      _spinePoints(anchorPoint, _distro->numPoints()) {
    for (const auto& onSpine : _spinePoints) {
        _frontPoints.push(make<ThreeDeePoint>(onSpine));
        _backPoints.push(make<ThreeDeePoint>(onSpine));
    }
    for (int i = 0; i < numSkinPoints(); ++i)
        addSide(i, sideColor);
    _front = addChild(make<ThreeDeeLooseShape>(_frontPoints.copy()));
    _front->setColor(faceColor);
}

void ThreeDeeFlexibleFormWithSpine::addSide(int index, int color) {
    // The outline is closed: with 8 points, side 7 joins point 7 to point 0.
    const int next = (index + 1) % numSkinPoints();
    const auto side = make<ThreeDeeLooseShape>(
        ThreeDeePointList{_frontPoints[next], _frontPoints[index], _backPoints[index], _backPoints[next]});
    side->setOneSided(true);
    side->setColor(color);
    _sides.push(addChild(side));
}

void ThreeDeeFlexibleFormWithSpine::updateSpinePath(Ref<BezierPath> plan, Ref<BezierPath> profile) {
    _spine.emplace(std::move(plan), std::move(profile));
    updateFacePointSets();
}

void ThreeDeeFlexibleFormWithSpine::updateFacePointSets() {
    const ProgMap& attachments = _skin->getSpineProgMap();
    for (int position = 0; position < numSkinPoints(); ++position) {
        // Position counts along the spine while index is the skin point's own number, and the
        // sorted map links the two.
        const int index = attachments.getSortedIndex(position);
        const Point2d offset = _skin->getRelativeSkinPoints()->getPoint(index);
        _spinePoints[index]->setPos(getSpinePlace(attachments.getSortedProg(position)));
        _frontPoints[index]->setCoords(offset.x, -_thickness / 2, -offset.y);
        _backPoints[index]->setCoords(offset.x, _thickness / 2, -offset.y);
    }
}

Point3d ThreeDeeFlexibleFormWithSpine::getSpinePlace(double frac) const {
    const Point3d place = _spine ? _spine->getPosAtFrac(frac) : Point3d{};
    // The spine's depth goes to y and its y is turned over into z, so (3, 4, 5) becomes (3, 5,
    // -4). The skin offsets have their y turned over in the same way.
    return {place.x, place.z, -place.y};
}

ThreeDeeTransform ThreeDeeFlexibleFormWithSpine::getTransformAtSpineFrac(double frac) const {
    if (!_spine) return {};
    const double heading = getSpineHeading(frac);
    // The outer two turns are opposite, so the heading only sets the direction in which the middle
    // one tilts; with no tilt they cancel out.
    return {rote3dAboutY(-heading), rote3dAboutZ(-_spine->getZAngAtFrac(frac)), rote3dAboutY(heading)};
}

void ThreeDeeFlexibleFormWithSpine::renderFacePointSets(const ThreeDeeTransform& transform) {
    const ProgMap& attachments = _skin->getSpineProgMap();
    for (int position = 0; position < numSkinPoints(); ++position) {
        const int index = attachments.getSortedIndex(position);
        const ThreeDeeTransform bent =
            getTransformAtSpineFrac(attachments.getSortedProg(position)).pushTransform(transform);
        // The spine point is placed first because the front and back points are placed relative to
        // it.
        _spinePoints[index]->customLocate(transform);
        _frontPoints[index]->customLocate(bent);
        _backPoints[index]->customLocate(bent);
    }
    _front->drawShape();
    for (const auto& side : _sides)
        side->drawShape();
}

void ThreeDeeFlexibleFormWithSpine::setSegmentsColor(int fromSourceIndex, int toSourceIndex, int color) {
    // The end itself is left out, and the minimum keeps the loop within the sides.
    const int end = std::min(_distro->getIndexForSourceIndex(toSourceIndex), _sides.count());
    for (int i = _distro->getIndexForSourceIndex(fromSourceIndex); i < end; ++i)
        _sides[i]->setColor(color);
}

SurfacePointTransformPair
ThreeDeeFlexibleFormWithSpine::getSurfacePointAndTransformBetween(std::string_view from, std::string_view to,
                                                                  double frac) {
    const BezierPath& skin = normalized(*_skin->getSkinBezier());
    const BezierPath& flatSpine = normalized(*_skin->getSpineBezier());
    const Point2d onSkin = skin.getNormalizedPointBetween(from, to, frac);
    const double spineFrac = _skin->getClosestSpineFrac(onSkin);
    const Point2d offset = onSkin - flatSpine.getNormalizedPointAtFrac(spineFrac);

    const double spineNormal = flatSpine.getNormalizedAngleAtFrac(spineFrac) - HALF_PI;
    const double rimAngle = skin.getNormalizedAngleBetween(from, to, frac) + getSpineHeading(spineFrac);
    // The offset measured on the flat shape is bent by the same transform as the skin points, and
    // its zero depth keeps it midway between front and back.
    return {getSpinePlace(spineFrac) + getTransformAtSpineFrac(spineFrac).getValues(offset.x, 0, -offset.y),
            {rote3dAboutY(spineNormal - rimAngle)}};
}

} // namespace quillory
