/*
 * Turns a springy spine into a creased blade of facets and lets fingers brush or drag it. A step
 * moves the spine by touch, sway or drag; preparing a render then fits the curve, places the ribs
 * on it and sorts the facets, after which they can be drawn. Hit tests and drag targets use the
 * points and transform of the last prepared render. Letting go starts a retraction that is never
 * reset, and from then on new touches are ignored.
 */
#include "letters/k/knight/plume/knight_feather.h"

#include "geometry/bezier/bezier_path.h"
#include "sound/sound_shortcuts.h"
#include "threedee/three_dee_util.h"
#include "timing/curves.h"
#include "touch/touch_manager.h"

namespace quillory::letter_k {
namespace {

constexpr Point3d ROOT_OFFSET{-15, 0, 10};
constexpr int NUM_SEGMENTS = 30;
constexpr double PROFILE_SCALE = 0.78;
constexpr double LEAST_HALF_WIDTH = 0.001; ///< Even the tip must have a side.
constexpr double SUNKEN_WIDTH = 0.1;
constexpr double CREASE_DEPTH = 0.35 * 0.75; ///< For each unit of half width.

constexpr double FRONT_THRESHOLD = 0.25;
constexpr double HIDDEN_ROOT_SHARE = 0.0625; ///< Of the facets: these stand inside the plume's holder.

constexpr double GRAB_REACH = 25;
constexpr double BRUSH_REACH = 75;
constexpr int BRUSH_GROWTH_FRAMES = 10;
constexpr double HELD_DRAG = 0.97;
constexpr double SWAY_FACTOR = 0.1;

} // namespace

KnightFeather::KnightFeather(ThreeDeePart& plume, const BezierPath& profile, double heading,
                             std::string_view touchName)
    : ThreeDeePartAlias(plume.anchorPoint), _plume(plume), _heading(heading),
      _touchHandler(plume, TouchInterface(bind(&KnightFeather::hitTestPoint), TouchDepthHandler::maxDepth),
                    bind(&KnightFeather::onTouch), bind(&KnightFeather::onRelease), touchName) {
    setCoords(ROOT_OFFSET);
    buildBlade(profile);
}

void KnightFeather::buildBlade(const BezierPath& profile) {
    for (int i = 0; i <= NUM_SEGMENTS; ++i) {
        // Easing out packs the ribs more closely towards the tip.
        const double along = curveEaseOut(ratio(i, NUM_SEGMENTS));
        const auto middle = make<ThreeDeePoint>(anchorPoint);
        _ribs.push({middle, make<ThreeDeePoint>(middle), make<ThreeDeePoint>(middle), along,
                    PROFILE_SCALE * std::abs(profile.getYForXFrac(along)) + LEAST_HALF_WIDTH});
    }
    for (int i = 0; i < NUM_SEGMENTS; ++i) {
        const Rib& lower = _ribs[i];
        const Rib& upper = _ribs[i + 1];
        addFacet({lower.left, upper.left, upper.middle, lower.middle}, upper.left);
        // The corners run the opposite way round from a mirror image of the left half, so both
        // halves have the same winding and show the same side.
        addFacet({upper.right, lower.right, lower.middle, upper.middle}, upper.right);
    }
}

void KnightFeather::addFacet(ThreeDeePointList corners, const Ref<ThreeDeePoint>& depthPoint) {
    // The index is the count before the push, so 0 and 1 are at the root and 58 and 59 at the tip.
    // It has to be stored because sorting by depth reorders the array.
    _facets.push({make<ThreeDeeLooseShape>(std::move(corners)), _facets.count()})
        .shape->setDepthPoint(depthPoint);
}

void KnightFeather::setColors(int light, int dark) {
    for (const Facet& facet : _facets)
        facet.shape->setColors(light, dark);
}

ThreeDeeTransform KnightFeather::turnToHeading(ThreeDeeTransform transform) const {
    return transform.insertRotation(rote3dAboutZ(_heading));
}

void KnightFeather::stepTouches(const ThreeDeeTransform& view) {
    // A held feather follows its own finger and is not pushed by any other.
    if (_dragTouch) return;
    for (const Ref<TouchVector>& touch : TouchManager::getTouches()) {
        // The finger is brought into the feather's upright plane, where the spine has its
        // coordinates.
        const Point2d finger = ThreeDeeUtil::getModelSpaceCoordsForZRotatedPlane(
            _plume.anchorPoint, turnToHeading(view), touch->getLocalCoords(_plume));
        // The reach grows with the touch's age, from 0 through 37.5 at 5 frames to 75 at 10, so a
        // finger landing beside a feather does not jolt it.
        _spine.brush(finger, BRUSH_REACH * std::min(ratio(touch->age, BRUSH_GROWTH_FRAMES), 1.0));
    }
}

void KnightFeather::step(Point2d motion) {
    if (_isRetracting) _retraction.step();
    _spine.motionDrag = _dragTouch ? HELD_DRAG : 1;
    // While held, the feather ignores the plume's motion. Otherwise it takes the share of the x
    // motion that lies in its plane: half of it at a heading of 60 degrees.
    if (_dragTouch)
        _spine.updateDragCoords(getDragTarget());
    else
        _spine.addGlobalVel(scalePointX(motion, std::cos(_heading)), SWAY_FACTOR);
    _spine.step();
}

Point2d KnightFeather::getDragMag() const {
    // The same cosine as in the sway, here taking the pull from the feather's plane back to the
    // plume's x.
    return _dragTouch ? scalePointX(_spine.getDragCoords(), std::cos(_heading)) : Point2d{};
}

double KnightFeather::getShownLength() const {
    // The retraction multiplies the length set from outside, so a feather that has sunk in stays
    // at 0 whatever length is set later.
    return _lengthFactor * (1 - curveEaseIn(_retraction.getProg()));
}

void KnightFeather::prepareRender(const ThreeDeeTransform& plumeTransform) {
    _currTransform = turnToHeading(plumeTransform);
    customLocate(_currTransform);
    BezierPath& spine = *_spine.refitPath();
    // The refit has changed the curve, so its normalisation is renewed before the ribs ask for
    // points by fraction.
    spine.initNormalize();
    const double length = getShownLength();
    for (const Rib& rib : _ribs)
        placeRib(rib, spine, length);
    // Sorting must follow the placing of the ribs, which gives the facets their new depths.
    _facets.sortOn([](const Facet& facet) { return facet.shape->depthPoint->depth(); });
}

/// A feather shortens by sliding down its spine, narrowing as it goes.
void KnightFeather::placeRib(const Rib& rib, const BezierPath& spine, double length) const {
    // At a length of 0.6 the rib from 0.9 sits at 0.5, and all ribs below 0.4 are gathered at the
    // root.
    const double along = std::max(rib.along + length - 1, 0.0);
    const PointAnglePair onSpine = spine.getNormalizedPointAndAngleAtFrac(along);
    const double halfWidth = rib.halfWidth * blendNumbers(SUNKEN_WIDTH, 1, curveEaseIn(length));
    const double depth = CREASE_DEPTH * halfWidth * curveEaseOut(curveBell(along));
    const Point2d crease = polarToPoint(depth, onSpine.ang - HALF_PI);
    // The middle goes back by half the crease and the edges, being relative to it, come forward by
    // a whole one. With a depth of 5 they lie 2.5 to either side of the spine.
    const Point2d middle = onSpine.pt - crease / 2;

    rib.middle->setCoords(standUpright(middle));
    rib.left->setCoords(standUpright(crease, halfWidth));
    rib.right->setCoords(standUpright(crease, -halfWidth));
    // The middle is located first because the edges depend on it.
    for (ThreeDeePoint* point : {rib.middle.get(), rib.left.get(), rib.right.get()})
        point->customLocate(_currTransform);
}

void KnightFeather::render(Graphics& aft, Graphics& fore) {
    if (_lengthFactor == 0 || isRetracted()) return;
    const bool archesForward = getFrontness() > FRONT_THRESHOLD;
    // At full length this is 0.0625 * 60 = 3.75, so facets 0 to 3 stay behind. At half length it
    // is 33.75, as the lower facets have slid into the holder.
    const double firstInTheOpen = (1 + HIDDEN_ROOT_SHARE - getShownLength()) * _facets.count();
    for (const Facet& facet : _facets) {
        facet.shape->setDrawTarget(archesForward && facet.index >= firstInTheOpen ? fore : aft);
        facet.shape->drawShape(false);
    }
}

bool KnightFeather::hitTestPoint(double x, double y, bool) const {
    const Point2d finger = _plume.globalToLocal({x, y});
    // Only the middles of the ribs are tested, so the grab area is a chain of circles along the
    // blade, whatever its width.
    return std::ranges::any_of(
        _ribs, [&](const Rib& rib) { return pointDistance(rib.middle->vPoint(), finger) < GRAB_REACH; });
}

void KnightFeather::onTouch(const Ref<TouchTracker>& tracker) {
    // The tracker stays null here, so the release that follows does nothing either.
    if (_isRetracting) return;
    // This has to be set before the target is asked for, which reads the finger from it.
    _dragTouch = tracker;
    const Point2d target = getDragTarget();
    _spine.initDrag(target, _spine.getNearestNodeIndex(target));
}

void KnightFeather::onRelease() {
    // Without a drag there is nothing to end, and neither the retraction nor its sound may start.
    if (!_dragTouch) return;
    _dragTouch = nullptr;
    _spine.endDrag();
    _isRetracting = true;
    fireSound("knight.feather.withdraw");
}

Point2d KnightFeather::getDragTarget() const {
    return ThreeDeeUtil::getModelSpaceCoordsForZRotatedPlane(anchorPoint, _currTransform,
                                                             _dragTouch->getLocalCoords(_plume));
}

} // namespace quillory::letter_k
