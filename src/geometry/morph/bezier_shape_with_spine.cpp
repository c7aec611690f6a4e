/*
 * Carries a sampled outline along when a spine bends. Building the shape fixes the skin fractions,
 * finds the nearest spine place for each sample, and stores each sample's offset from that place
 * in the rest pose. updateSkinPoints then lays the same offsets out from the same fractions of the
 * current spine. Attachments and offsets belong together, so attaching again has to be followed by
 * updateSkinRelativePoints.
 */
#include "geometry/morph/bezier_shape_with_spine.h"

#include "geometry/bezier/bezier_util.h"

namespace quillory {

namespace {

double findClosestFrac(const BezierPath& spine, Point2d point, bool normalized) {
    return BezierUtil::getClosestFracToCoords(
        spine, point, {.coarseSamples = 7, .refinements = 7, .normalized = normalized});
}

} // namespace

BezierShapeWithSpine::BezierShapeWithSpine(BezierPath& skin, BezierPath& spine,
                                           const PointDistroHandler& distro, SkinBinding binding)
    : _binding(binding), _skin(skin.clone()), _spine(spine.clone()), _restSpine(spine.clone()),
      _relativePoints(PointSet::make(distro.numPoints())), _skinPoints(PointSet::make(distro.numPoints())),
      _skinBatch(distro.numPoints(), true), _spineBatch(distro.numPoints(), true),
      _spineAngleBatch(distro.numPoints(), true) {
    if (binding.normalizeSkin) {
        skin.initNormalize();
        _skin->initNormalize();
    }
    if (binding.normalizeSpine) {
        spine.initNormalize();
        _spine->initNormalize();
    }
    _restSpine->initNormalize();
    // The fractions must be ready before attach, which samples the skin at them.
    for (int i = 0; i < distro.numPoints(); ++i)
        _skinFracs.push(distro.getFracAtIndex(i));
    attach(spine);
    updateSkinRelativePoints();
}

void BezierShapeWithSpine::attach(const BezierPath& spine) {
    _attachments = {};
    for (const Point2d sample : sampleSkin())
        _attachments.addNextProg(findClosestFrac(spine, sample, _binding.normalizeSpine));
    _attachments.sort();
}

const PointArray& BezierShapeWithSpine::sampleSkin() {
    return _binding.normalizeSkin
               ? _skinBatch.processNormalizedPointsWithAscendingProgArray(*_skin, _skinFracs)
               : _skinBatch.processPointsWithAscendingProgArray(*_skin, _skinFracs);
}

template <class Visit>
void BezierShapeWithSpine::visitAttachments(const BezierPath& spine, Visit visit) {
    const bool normalized = _binding.normalizeSpine;
    if (_binding.rotateSkinWithSpine) {
        const PointAnglePairs& places =
            normalized ? _spineAngleBatch.processNormalizedPointsAndAnglesWithProgMap(spine, _attachments)
                       : _spineAngleBatch.processPointsAndAnglesWithProgMap(spine, _attachments);
        // The quarter turn cancels between measuring and placing, and only sets the axes in which
        // the relative points are stored.
        for (int i = 0; i < places.count(); ++i)
            visit(i, places[i].pt, places[i].ang + HALF_PI);
        return;
    }
    const PointArray& places = normalized
                                   ? _spineBatch.processNormalizedPointsWithProgMap(spine, _attachments)
                                   : _spineBatch.processPointsWithProgMap(spine, _attachments);
    for (int i = 0; i < places.count(); ++i)
        visit(i, places[i], 0);
}

void BezierShapeWithSpine::replaceSkinBezier(const BezierPath& skin, bool reattach) {
    _skin->matchState(skin);
    if (_binding.normalizeSkin) _skin->initNormalize();
    // Uses the rest pose because the offsets are measured there too; places found on a bent spine
    // would not match them.
    if (reattach) attach(*_restSpine);
    updateSkinRelativePoints();
}

void BezierShapeWithSpine::updateSpineBezier(Ref<BezierPath> spine) {
    _spine = std::move(spine);
    if (_binding.normalizeSpine) _spine->initNormalize();
}

void BezierShapeWithSpine::updateSkinRelativePoints() {
    const PointArray& samples = sampleSkin();
    visitAttachments(*_restSpine, [&](int i, Point2d place, double turn) {
        // Turned back by the angle at rest, so that updateSkinPoints can turn it by the current
        // one. With a rotating skin, if the spine's angle there grows by a quarter turn, a rest
        // offset of (0, 2) ends up as (-2, 0).
        _relativePoints->setPoint(i, rotatePoint(samples[i] - place, -turn));
    });
}

const Ref<PointSet>& BezierShapeWithSpine::updateSkinPoints() {
    visitAttachments(*_spine, [&](int i, Point2d place, double turn) {
        _skinPoints->setPoint(i, place + rotatePoint(_relativePoints->getPoint(i), turn));
    });
    return _skinPoints;
}

double BezierShapeWithSpine::getClosestSpineFrac(Point2d point) const {
    // A fraction of arc length whatever the binding, while the attachments follow normalizeSpine.
    return findClosestFrac(*_spine, point, true);
}

PointArray BezierShapeWithSpine::generateSpinePoints() const {
    PointArray points;
    // The order is the spine's, so point i here need not belong to sample i.
    for (const double frac : _attachments.getSortedProgs())
        points.push(_spine->samplePoint(frac, _binding.normalizeSpine));
    return points;
}

} // namespace quillory
