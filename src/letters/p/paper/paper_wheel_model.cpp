/*
 * Turns a ring of jointed spokes round a shared hinge, with fingers able to drag single spokes and
 * through them the whole wheel. Each step first lets held spokes change the wheel's speed, then
 * eases that speed back to a cruise, advances the wheel's angle and gives every spoke its place
 * relative to it. Spokes normally swing toward that place on springs; once folding has begun,
 * their link angles are instead computed from a snapshot taken at its start. Starting the fold
 * must therefore come before any folding step.
 */
#include "letters/p/paper/paper_wheel_model.h"

#include "geometry/bezier/bezier_path.h"
#include "threedee/input/plane_translators.h"
#include "timing/curves.h"
#include "touch/touch_tracker.h"

#include <cmath>

namespace quillory::letter_p {

namespace {

/// How far a trailing page's outer links bend back, at full speed.
constexpr double TRAIL_BEND = PI / 24;
/// A still finger on a page this near its place on the wheel brakes the wheel.
constexpr double BRAKE_ANGLE = PI / 128;

} // namespace

PaperWheelSpoke::PaperWheelSpoke(double width, double startAngle)
    : _spine(make<InKinChain>(0, 0)), _width(width), _rote(startAngle) {
    // The links share the width equally, so the stretched spoke is as long as the letter is wide.
    for (int i = 0; i < NUM_NODES; ++i)
        _spine->addNode(width / NUM_NODES, i == 0 ? startAngle : 0);
    _spine->setBaseSwingsFreely(false);
    _spine->gravMag = 0;
    _spine->motionDrag = 0.9;
    _spine->bendVelLimit = PI / 6;
    _spine->springFactor = SPRING_LOOSE;
    initMomentum();
    _spine->initDrag(*_spine->baseCoords(), 0, false);
    _spine->dragOffset = {0, 0};
    _spine->lockNode(0);
    _spine->updatePositionNodes();
    _renderBezier = _spine->createRenderBezier();
    _renderBezier->setNormalizationDensity(3);
}

void PaperWheelSpoke::step(double targetAngle) {
    // The lagging angle follows its target like a damped spring: from rest and 0.5 radians behind,
    // the first step is 0.5 * 0.002 * 0.95 = 0.00095. While held it stands still.
    _roteVel = _isDragging ? 0 : (angleDifference(targetAngle, _rote) * 0.002 + _roteVel) * 0.95;
    _rote += _roteVel;
    _spine->setNodeAngle(0, targetAngle);
    if (!_isDragging) {
        // The bend runs against the motion and stops growing at CRUISING_VEL: at half that speed
        // each outer link bends PI / 48, or 3.75°. A held page is skipped, so that the finger
        // shapes it.
        const double trail = std::min(std::abs(_roteVel) / PaperWheelModel::CRUISING_VEL, 1.0);
        const double bend = trail * (_roteVel > 0 ? -TRAIL_BEND : TRAIL_BEND);
        for (int i = 1; i < NUM_NODES; ++i)
            _spine->setBendAngle(i, bend);
    }
    _spine->updateDragCoords(getDragCoords(_rote));
    _spine->step();
}

/// A held page's tip goes to the point of its circle round the hinge that lies under the finger, on the near
/// side. A free page's first link is drawn toward its own lagging angle.
Point2d PaperWheelSpoke::getDragCoords(double angle) const {
    // With a width of 300, a finger at x 180 puts the tip at y -240. Beyond the width the root
    // would be negative, so it is held at 0 and y is 0.
    if (_isDragging) {
        const double x = _touch->getCoords().x;
        return {x, -std::sqrt(std::max(_width * _width - x * x, 0.0))};
    }
    return *_spine->baseCoords() + Point2d{std::cos(angle), std::sin(angle)} * (_width / 3);
}

void PaperWheelSpoke::setTouch(const Ref<TouchTracker>& tracker) {
    _touch = tracker;
    _isDragging = true;
    // The page does not jump to the finger.
    tracker->grabAt(getTipPos());
    // The coordinates are read after the grab, so the drag of the last node begins at the tip's
    // present position.
    _spine->initDrag(tracker->getCoords(), NUM_NODES - 1, false);
    _spine->springFactor = SPRING_DRAG;
    initMomentum();
}

void PaperWheelSpoke::removeTouch() {
    _touch = nullptr;
    _spine->initDrag(*_spine->baseCoords(), 0, false);
    _isDragging = false;
    _spine->springFactor = SPRING_LOOSE;
    initMomentum();
}

// The target stiffness depends on whether the page is held at this moment, so a touch during
// unfolding changes where the blend is heading.
void PaperWheelSpoke::setUnfoldProg(double prog) {
    _spine->springFactor = blendNumbers(SPRING_INIT, _isDragging ? SPRING_DRAG : SPRING_LOOSE, prog);
}

// Stores each link's angle relative to the one before it, and the first relative to the wheel, so
// that scaling these differences straightens the page and closes it in one go.
void PaperWheelSpoke::initCompression(double wheelRote) {
    _diffToCompress.clear();
    double previous = wheelRote;
    for (int i = 0; i < NUM_NODES; ++i) {
        const double angle = _spine->getNodeAngle(i);
        _diffToCompress.push(angleDifference(angle, previous));
        previous = angle;
    }
}

// A compression of 1 keeps the stored shape and 0 leaves the links almost in line. The guide term
// adds up from link to link, so a guide of 1 radian still gives 0.01, 0.02 and so on, which keeps
// the closed pages slightly apart.
void PaperWheelSpoke::setCompression(double compression, double closeAngle, double guideAngle) {
    double angle = closeAngle;
    for (int i = 0; i < NUM_NODES; ++i) {
        angle = _diffToCompress[i] * compression + angle + 0.01 * guideAngle;
        _spine->setNodeAngle(i, angle);
    }
}

double PaperWheelSpoke::getTipAngle() {
    const Point2d tip = getTipPos();
    const Point2d base = *_spine->baseCoords();
    return std::atan2(tip.y - base.y, tip.x - base.x);
}

Point2d PaperWheelSpoke::getTipPos() {
    return *_spine->updatePositionNodes()[NUM_NODES - 1];
}

// The direction halfway between the first two links, taken the short way round: 350° and 10° give
// 360°, where a plain average would give 180°.
double PaperWheelSpoke::getBaseRote() const {
    const double first = _spine->getNodeAngle(0);
    return first + 0.5 * angleDifference(_spine->getNodeAngle(1), first);
}

// The curve is drawn through the node positions, so these are brought up to date with the angles
// first.
void PaperWheelSpoke::updateRenderBezier(double startFactor, double endFactor, double handleFactor) {
    _spine->updatePositionNodes();
    _spine->updateRenderBezier(startFactor, endFactor, handleFactor);
}

// The pages start 0.001 radians apart, nearly closed but already in their order round the wheel.
PaperWheelModel::PaperWheelModel(int numPages, double width, Ref<ThreeDeePoint> anchor)
    : _touchTranslator(make<CoordTranslator3DRoteZPlane>(std::move(anchor))) {
    for (int i = 0; i < numPages; ++i)
        _spokes.push(make<PaperWheelSpoke>(width, i * 0.001));
}

void PaperWheelModel::setUnfoldProg(double prog) {
    _unfoldProg = prog;
    for (const auto& spoke : _spokes)
        spoke->setUnfoldProg(prog);
}

// The places are spread evenly on both sides of 0. Unfolded, five pages stand at -144°, -72°, 0°,
// 72° and 144°; at progress 0 they keep one hundredth of that, so the outermost is at -1.44°.
double PaperWheelModel::getWheelGuideAngle(int index) const {
    const int count = _spokes.count();
    return blendNumbers(0.01, 1, _unfoldProg) * TWO_PI * (index + 0.5 - count / 2.0) / count;
}

void PaperWheelModel::updateTouchTransform(const ThreeDeeTransform& view) {
    _touchTranslator->updateTransform(view);
}

void PaperWheelModel::setTouch(const Ref<TouchTracker>& tracker, int index, bool touching) {
    if (touching) {
        // The translator has to be in place before the spoke takes the tracker, because the spoke
        // at once grabs and reads coordinates in the wheel's plane.
        tracker->setTranslator(_touchTranslator);
        _spokes[index]->setTouch(tracker);
    } else {
        _spokes[index]->removeTouch();
    }
}

void PaperWheelModel::step() {
    pullTowardHeldPages();
    // The cruise keeps the direction of the current spin, so a wheel swung backward goes on
    // backward. A speed of 0 counts as forward.
    const double cruise = _baseRoteVel >= 0 ? CRUISING_SPEED : -CRUISING_SPEED;
    _baseRoteVel = blendNumbers(_baseRoteVel, cruise, CRUISING_VEL);
    _baseRote += _baseRoteVel;

    // The wheel's angle goes on advancing during the fold, but its share shrinks to nothing, so at
    // compression 0 the pages lie exactly at the target angle.
    const double closeAngle = blendNumbers(_baseRote, _targetCloseAngle, curveScurve(1 - _masterCompression));
    for (int i = 0; i < _spokes.count(); ++i) {
        const double guide = getWheelGuideAngle(i);
        if (_isCompressing)
            _spokes[i]->setCompression(_masterCompression, closeAngle, guide);
        else
            _spokes[i]->step(_baseRote + guide);
    }
}

/// A held page pulls the wheel's speed toward the angle by which it leads its place, more and more over the
/// first five frames of the touch. A finger that holds a page still at its place stops the wheel.
void PaperWheelModel::pullTowardHeldPages() {
    for (int i = 0; i < _spokes.count(); ++i) {
        PaperWheelSpoke& spoke = *_spokes[i];
        if (!spoke.isDragging()) continue;
        const TouchTracker& touch = *spoke.getTouch();
        const double lead = angleDifference(spoke.getTipAngle(), getWheelGuideAngle(i) + _baseRote);
        // The pull weighs 0.02 at age 1, 0.04 at age 2 and 0.1 from age 5 on, so taking hold of a
        // page does not jerk the wheel.
        _baseRoteVel = blendAngle(_baseRoteVel, lead, clampToUnit(touch.getAge() * 0.2) * 0.1);
        const Point2d vel = touch.getVel();
        // Both conditions are needed: a still finger far from its page's place should go on
        // pulling. Within about 1.4° the speed loses a tenth each frame.
        if (vel.x == 0 && vel.y == 0 && std::abs(lead) < BRAKE_ANGLE) _baseRoteVel *= 0.9;
    }
}

void PaperWheelModel::initCompress() {
    _isCompressing = true;
    // The target is the full turn nearest to the wheel's angle, so the fold takes the short way:
    // from 4 radians it goes forward to 6.28, from 7 back to 6.28.
    _targetCloseAngle = _baseRote + angleDifference(0, _baseRote);
    for (const auto& spoke : _spokes)
        spoke->initCompression(_baseRote);
}

} // namespace quillory::letter_p
