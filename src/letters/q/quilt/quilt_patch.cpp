/*
 * Moves one square through falling, holding and snapping, and keeps the four corner points from
 * which it is drawn. A change of state restarts the snap counter, whose progress helps set how
 * fast the patch eases towards its new targets. Each step moves the centre first, then rebuilds
 * the loose square, reads the linked nodes and blends the two sets of corners into the output
 * points. render() mixes two transforms by that same blend, so shape and perspective arrive
 * together; it must follow step(), which places the corners.
 */
#include "letters/q/quilt/quilt_patch.h"

#include "display/frame_bounds.h"
#include "runtime/system_config.h"
#include "sound/sound_shortcuts.h"
#include "timing/curve_handler.h"
#include "timing/curves.h"
#include "touch/touch_interface.h"

#include <cmath>

namespace quillory::letter_q {

namespace {

// The fall model counts y upward and the patch counts it downward, so a limit of -120 puts the
// floor at y = 120 in the patch's coordinates.
double floorLimit() {
    if (!SystemConfig::isPhoneOrPod) return -120;
    return SystemConfig::isWidePhoneLikeX ? -90 : -100;
}

double gravity() {
    return SystemConfig::isPhoneBelow(3) ? -0.5 : -0.25;
}

} // namespace

QuiltPatch::QuiltPatch(Ref<RenderPatch> renderPatch, double unitSize, int finalCol, int finalRow,
                       PointAnglePair start, Callbacks callbacks, std::string_view name)
    : finalCol(finalCol), finalRow(finalRow), _renderPatch(std::move(renderPatch)),
      _callbacks(std::move(callbacks)), _currPos(start), _unitSize(unitSize), _currAngle(start.ang),
      _fallModel({0, 0}, floorLimit(), gravity(), 1, 0.5, 0.35) {
    // The render patch keeps references to these same four points, so step() has to move them in
    // place and not swap them for new ones.
    _renderPatch->setCorners(_outputCorners);
    _touchHandler = make<TouchHandler>(*_renderPatch, TouchInterface::fromDispObj(*_renderPatch),
                                       bind(&QuiltPatch::onTouch), bind(&QuiltPatch::onRelease), name);
    _touchHandler->setPickup(true);
    setState(FALLING);
    updateLocalCorners(_currAngle, _currScale);
}

void QuiltPatch::snapToQuilt(const PatchCorners& nodes) {
    setState(SNAPPED);
    // The nodes stay linked after the patch is picked up again, which lets its corners blend back
    // out of the cell.
    _quiltCornersLinked = nodes;
}

void QuiltPatch::setFadeIn(double fade) {
    _fadeInProg = fade;
    _renderPatch->setFadeIn(fade);
}

void QuiltPatch::setState(State state) {
    _lastState = _currState;
    _currState = state;
    _snapped = false;
    _snapCounter.reset();

    switch (state) {
    case SNAPPED:
        _snapped = true;
        fireSound("quilt.snap");
        break;
    case HELD:
        // The patch stays where it is under the finger, and then drifts to sit centred under it.
        if (const Ref<TouchTracker>& tracker = _touchHandler->getCurrTracker())
            tracker->setOffsetPoint(_currPos.pt - _touchHandler->getCoords() + tracker->getOffset());
        if (_lastState == SNAPPED) fireSound("quilt.pickup");
        break;
    case FALLING:
        // A released patch carries on with the speed of the drag.
        _fallModel.setVel({_currVel.x, -_currVel.y});
        _fallModel.setPos({_currPos.pt.x, -_currPos.pt.y});
        break;
    }
}

void QuiltPatch::step() {
    const double approach =
        _snapCounter.stepAndApproachValue(_snapRate, 0, 1, *CurveHandler::sCurveHandler());
    const double lastSnapProg = _snapProg;
    _snapProg = curveScurve(_snapCounter.getProg());

    switch (_currState) {
    case FALLING:
        col = row = -1;
        _currScale += (LOOSE_SCALE - _currScale) * approach;
        _currAngle += (_currPos.ang - _currAngle) * approach;
        stepGravity();
        break;
    case HELD: stepHeld(approach); break;
    case SNAPPED:
        _currPos.pt += (_quiltCenterPos - _currPos.pt) * approach;
        _currAngle += (0 - _currAngle) * approach;
        // _snapProg still holds the previous state's value when a snap begins, so completion is
        // taken from the step that reaches 1 and is reported once per snap. The loose square then
        // gets the held size, ready for being lifted out.
        if (lastSnapProg < 1 && _snapProg == 1) {
            _callbacks.onSnapComplete(*this);
            _currScale = HELD_SCALE;
        }
        break;
    }

    updateLocalCorners(_currAngle, _currScale);
    if (_quiltCornersLinked[0]) updateQuiltCoords();

    _cornerBlendCounter.booStep(_currState == SNAPPED);
    const double blend = curveScurve(_cornerBlendCounter.getProg());
    for (int i = 0; i < 4; ++i) {
        _blendedCornersLocal[i] =
            _looseCornersLocal[i] + (_quiltCornersLocal[i] - _looseCornersLocal[i]) * blend;
        _outputCorners[i]->fromPoint(_currPos.pt + _blendedCornersLocal[i]);
    }
}

void QuiltPatch::stepHeld(double approach) {
    const Ref<TouchTracker>& tracker = _touchHandler->getCurrTracker();
    if (tracker) tracker->blendOffset(-_renderPatch->anchorPoint->vPoint(), GRAB_DRIFT);
    const Point2d last = _currPos.pt;
    // Half the gap is closed each step: 40 units behind the finger becomes 20, then 10. The speed
    // kept for a release is the distance really moved, so it is zero when there is no tracker.
    if (tracker) _currPos.pt += (_touchHandler->getCoords() - _currPos.pt) * 0.5;
    _currVel = _currPos.pt - last;
    _currScale += (HELD_SCALE - _currScale) * approach;
    _currAngle += (0 - _currAngle) * approach;
}

/// A square of side `scale` units, turned by `angle`.
void QuiltPatch::updateLocalCorners(double angle, double scale) {
    // The angle is in radians. With a unit of 100, a scale of 1.4 and no turn, a is 70 and b is 0,
    // giving (-70, -70), (70, -70), (70, 70), (-70, 70): top-left first and clockwise, matching
    // the nodes.
    const double a = 0.5 * scale * _unitSize * std::cos(angle);
    const double b = 0.5 * scale * _unitSize * std::sin(angle);
    static constexpr std::array<double, 4> FX{-1, 1, 1, -1};
    static constexpr std::array<double, 4> FY{1, 1, -1, -1};
    for (int i = 0; i < 4; ++i)
        _looseCornersLocal[i] = {FX[i] * a + FY[i] * b, FX[i] * b - FY[i] * a};
}

void QuiltPatch::updateQuiltCoords() {
    Point2d sum;
    for (const auto& node : _quiltCornersLinked)
        sum += node->toPoint();
    _quiltCenterPos = sum * 0.25;
    for (int i = 0; i < 4; ++i)
        _quiltCornersLocal[i] = _quiltCornersLinked[i]->toPoint() - _quiltCenterPos;
}

/// Falls to the floor between two soft walls just inside the stage's sides.
void QuiltPatch::stepGravity() {
    const bool bounced = _fallModel.step();
    _currPos.pt = {_fallModel.getPos().x, -_fallModel.getPos().y};

    const double halfWidth = FrameBounds::width / 2;
    // On a stage 1000 wide the push starts beyond 425, and beyond 625 the patch is stopped and put
    // back at 615. The push is added after the stop, so a returned patch heads inward at once.
    const double x = _currPos.pt.x;
    if (x > halfWidth - WALL_INSET) {
        if (x > halfWidth + WALL_REACH) {
            _fallModel.setPos({halfWidth + WALL_RETURN, _fallModel.getPos().y});
            _fallModel.setVel({});
        }
        _fallModel.addVel({-WALL_PUSH, 0});
        _fallModel.bounceDecayX = 1;
    } else if (x < WALL_INSET - halfWidth) {
        if (x < -WALL_REACH - halfWidth) {
            _fallModel.setPos({-WALL_RETURN - halfWidth, _fallModel.getPos().y});
            _fallModel.setVel({});
        }
        _fallModel.addVel({WALL_PUSH, 0});
        _fallModel.bounceDecayX = 1;
    } else {
        _fallModel.bounceDecayX = 0.5;
    }

    // A patch at rest still meets the floor every frame: only a real bounce is heard.
    if (!bounced || _fallModel.atRest()) return;
    _callbacks.onBounce(*this);
    fireSoundAtVolume("quilt.bounce", std::abs(_fallModel.getVel().y));
}

void QuiltPatch::render(const ThreeDeeTransform& defaultTransform, const ThreeDeeTransform& quiltTransform,
                        Graphics& shadowGraphics) {
    const double blend = curveScurve(_cornerBlendCounter.getProg());
    ThreeDeeTransform localTrans(defaultTransform);
    localTrans.blend(quiltTransform, blend);
    _renderPatch->customLocate(localTrans);

    // A shadow is cast while the patch is held, flying or gliding into its cell. There is none
    // once it rests on the floor or the blend is complete.
    double shadow = 0;
    if (blend < 1) {
        if (_currState != FALLING)
            shadow = 1;
        else
            shadow = _fallModel.atRest() ? 0 : 1;
    }
    didRenderShadow = shadow > 0;
    _renderPatch->render(localTrans, quiltTransform, _fadeInProg, blend, shadow, shadowGraphics);
}

} // namespace quillory::letter_q
