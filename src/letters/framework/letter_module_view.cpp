// How the letter is shaped, posed and seen.

#include "letters/framework/letter_module.h"

#include "display/frame_bounds.h"
#include "runtime/journal.h"
#include "threedee/input/touch_view_sphere_zx.h"

namespace quillory {
namespace {

constexpr double FOCAL_LENGTH = 1000;
constexpr double VIEW_SPHERE_RADIUS = 1024;

// An unknown name is reported and then answered with the "default" entry, which the table must
// therefore hold: the second lookup is dereferenced unchecked.
template <class T>
const Ref<T>& findOrDefault(const Hash<Ref<T>>& table, std::string_view what, std::string_view name) {
    if (const Ref<T>* found = table.find(name)) return *found;
    reportMissing(what, name);
    return *table.find("default");
}

} // namespace

// The base and offset points get opposite coordinates, so together they cancel out: a root of (3,
// 5) puts the base at (3, 0, -5) and the offset at (-3, 0, 5).
void LetterModule::buildRig() {
    const Point2d root = _letterData->getRootPoint();
    _systemAnchorPoint->y = _systemAnchorPoint->perspex = FOCAL_LENGTH;
    _pedestalBasePoint->setCoords(root.x, 0, -root.y);
    _pedestalOffsetPoint->setCoords(-root.x, 0, root.y);
    for (const auto& point : {_systemAnchorPoint, _pedestalBasePoint, _pedestalOffsetPoint})
        point->fuseInitCoords();
    _systemAnchorPoint->locate();
}

const Ref<BezierGroup>& LetterModule::getLetterShape(std::string_view name) const {
    return findOrDefault(_letterData->getFormHash(), "letter form", name);
}

void LetterModule::setLetterForm(const BezierGroup& form) {
    _letterBezierGroup->matchState(form);
    _letterFormUpdateFlag = true;
}

// The result lands in _letterBezierGroup either way. Both momentum options go through
// _momentumBlender, so initMomentumBlend must have run before either is set. With applyMomentum
// the blend starts from the group the blender returns for `from`, not from `from` itself.
void LetterModule::setLetterFormBlend(double t, BezierGroup& from, BezierGroup& to, FormBlend how) {
    BezierGroup& source = how.applyMomentum ? *_momentumBlender->stepApplyMomentum(from) : from;
    const BlendStyle style{.linearHandles = how.linearHandles};
    if (how.trackMomentum)
        _momentumBlender->applyBlendAndTrackMomentum(source, to, *_letterBezierGroup, t, style);
    else
        BezierGroup::blendGroups(source, to, *_letterBezierGroup, t, style);
    _letterFormUpdateFlag = true;
}

void LetterModule::initMomentumBlend(double drag) {
    _momentumBlender = make<BezierGroupMomentumBlender>(*_letterBezierGroup, drag);
}

LetterPose& LetterModule::getPose(std::string_view name) const {
    return *findOrDefault(_poseDataHash, "pose", name);
}

// Works on a copy, so later changes to _poseData, such as the thickness that poseLetterPop adds,
// leave the stored pose as it was.
void LetterModule::setCurrPose(const LetterPose& pose) {
    _poseData = pose;
    updateLetterPose();
}

void LetterModule::setPoseBlend(double t, const LetterPose& from, const LetterPose& to) {
    _poseData.blendBetween(from, to, t);
    updateLetterPose();
}

// The view transform has to come first, because updatePedestal at the end places the content
// anchor with the _finalViewTransform it computes.
void LetterModule::updateLetterPose() {
    updateLetterViewTransform();

    // With the focal length equal to its depth, the scene's origin is drawn at scale 1.
    _systemAnchorPoint->setCoords(_poseData.xShift, _poseData.yShift, _poseData.zShift);
    _systemAnchorPoint->perspex = _poseData.yShift;
    _systemAnchorPoint->locate();

    _letter->setPoseData(_poseData);
    applyPoseToContentLayer(_poseData, *_defaultContent);
    updatePedestal();
}

// Offsets the layer so that its point (xShift, -zShift) lands on (offX, offY) once scaled. With
// zoom 2, xShift 10, zShift 5 and no offsets the layer goes to (-20, 10).
Point2d LetterModule::getContentClipAdjustmentForPose(const LetterPose& pose) {
    return {pose.offX - pose.zoom * pose.xShift, pose.offY + pose.zoom * pose.zShift};
}

void LetterModule::applyPoseToContentLayer(const LetterPose& pose, DisplayObject& layer) {
    layer.setScaleXY(pose.zoom);
    layer.setPosition(getContentClipAdjustmentForPose(pose));
}

// Dividing by twice the zoom gives half the frame in the layer's own units. An 800 by 600 frame at
// zoom 2 gives half sizes of 200 and 150, and an origin of (50, 0) then makes x run from -250 to
// 150. The zoom must not be zero.
Bounds LetterModule::getScreenBoundsForContentClip(Point2d origin) const {
    const Point2d half = Point2d{_frameW, _frameH} / (2 * _poseData.zoom);
    return {-half.x - origin.x, -half.y - origin.y, half.x - origin.x, half.y - origin.y};
}

void LetterModule::initTouchViewSphere() {
    const double radius = VIEW_SPHERE_RADIUS * FrameBounds::horizontalOverflowFactor;
    _touchViewSphere =
        make<TouchViewSphereZX>(_pedestalBasePoint, radius, ThreeDeeTransform(), *_defaultContent, true);
    // Needs _touchViewSphere to be assigned already, since setTouchOscillation looks the sphere up
    // there and does nothing without one.
    setTouchOscillation(DEFAULT_TOUCH_VIEW_OSC_RATE, DEFAULT_TOUCH_VIEW_ANG);
}

// Refreshes the view transform only when the sphere has changed; the pedestal points follow at the
// next updatePedestal.
void LetterModule::stepTouchViewSphere() {
    if (!_touchViewSphere) return;
    _touchViewSphere->step();
    if (_touchViewSphere->hasChanged()) updateLetterViewTransform();
}

void LetterModule::throttleTouchViewSphere(double factor) {
    if (_touchViewSphere) _touchViewSphere->setThrottle(factor);
}

void LetterModule::setTouchOscillation(double rate, double angle) {
    if (TouchViewSphereZX* sphere = getTouchViewSphereZX()) sphere->setOscillation(rate, angle);
}

// Null both when there is no sphere and when the sphere is of another kind, so callers need just
// one check.
TouchViewSphereZX* LetterModule::getTouchViewSphereZX() const {
    return dynamic_cast<TouchViewSphereZX*>(_touchViewSphere.get());
}

// Rebuilt from the pose on each call, so the sphere's turn is applied once rather than piling up.
// _poseTransform keeps the pose's rotation without the sphere's.
void LetterModule::updateLetterViewTransform() {
    _finalViewTransform = _poseTransform = {rote3dAboutZ(_poseData.zRote), rote3dAboutX(_poseData.xRote)};
    applyTouchSphereTransformation(_finalViewTransform);
    _letter->forceUpdate();
}

void LetterModule::applyTouchSphereTransformation(ThreeDeeTransform& transform) const {
    if (_touchViewSphere) transform.pushTransform(_touchViewSphere->getTransform());
}

// The offset point takes the sphere's transform alone, while the content anchor takes the pose's
// rotation and the sphere's together.
void LetterModule::updatePedestal() {
    _pedestalBasePoint->locate();
    _pedestalOffsetPoint->customLocate(_touchViewSphere ? _touchViewSphere->getTransform()
                                                        : ThreeDeeTransform());
    _contentAnchorPoint->customLocate(_finalViewTransform);
}

// Inserts into a copy, which leaves _finalViewTransform untouched.
ThreeDeeTransform LetterModule::getLetterTotalTransform() {
    return ThreeDeeTransform(_finalViewTransform).insertTransform(getLetterLocalTransform());
}

// Moves the two points by opposite amounts, so the offset cancels in their sum.
void LetterModule::setHingeOffset(Point3d offset) {
    _pedestalOffsetPoint->setPos(_pedestalOffsetPoint->iPoint() + offset);
    _pedestalBasePoint->setPos(_pedestalBasePoint->iPoint() - offset);
}

void LetterModule::setHingeOffsetToPointWithOffset(const ThreeDeePoint& point, double factor) {
    setHingeOffset(point.rPoint(*_contentAnchorPoint) * -factor);
}

} // namespace quillory
