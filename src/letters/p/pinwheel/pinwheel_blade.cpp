/*
 * Fills a blade's outlines in its light or dark shade, and moves the point that carries a blade
 * once it has come loose. The drawing methods take points already projected by the caller and add
 * only colour. For the flight, setRotationAndRoteVel must come before the first step, since it
 * sets the angle and the speeds that step then builds on and slows.
 */
#include "letters/p/pinwheel/pinwheel_blade.h"

#include "display/color_tools.h"
#include "display/graphics.h"
#include "runtime/random.h"
#include "threedee/drawing/three_dee_draw_util.h"
#include "threedee/three_dee_maths.h"

namespace quillory::letter_p {

namespace {

constexpr double LAUNCH_SPEED = 10;
constexpr double SPIN_SCATTER = 0.05;
constexpr double SPIN_DRAG = 0.995;
constexpr double FLIGHT_DRAG = 0.975;
constexpr double GRAVITY = 0.5;

} // namespace

PinwheelBlade::PinwheelBlade(int color)
    : _myColor(color), _darkColor(blendColors(color, 0x000000, 0.5)),
      _shadowColor(blendColors(color, 0x000000, 0.35)) {}

void PinwheelBlade::updateRender(Graphics& front, Graphics& back, const Array<ThreeDeePointList>& outlines) {
    for (const auto& outline : outlines)
        _chunkRender.renderShape3d(front, back, outline, _myColor, _darkColor, true);
}

void PinwheelBlade::drawPatch(Graphics& graphics, const ThreeDeePointList& points) const {
    graphics.beginFill(ThreeDeeMaths::getWindingDir(points) == 1 ? _myColor : _darkColor, 1);
    ThreeDeeDrawUtil::renderCircuit(graphics, points);
}

void PinwheelBlade::drawShadow(Graphics& graphics, const ThreeDeePointList& points, double alpha) const {
    graphics.beginFill(_shadowColor, alpha);
    ThreeDeeDrawUtil::renderCircuit(graphics, points);
}

PinWheelAnchorHandler::PinWheelAnchorHandler(const Ref<ThreeDeePoint>& parent, Point2d centerOffset)
    : _anchorPoint(make<ThreeDeePoint>(parent)), _centerOffset(centerOffset) {}

/// The blade leaves at right angles to its direction, spinning a little faster or slower than the wheel.
void PinWheelAnchorHandler::setRotationAndRoteVel(double angle, double vel) {
    _currRote = angle;
    _roteVel = vel + randomPlusMinus(SPIN_SCATTER);
    _launchVel = polarToPoint(LAUNCH_SPEED, angle - HALF_PI);
    _currTwist = 0;
    _twistVel = randomPlusMinus(SPIN_SCATTER);
}

/// The blade turns about its own middle rather than about the axle, so the anchor moves to keep that middle
/// where it was.
void PinWheelAnchorHandler::step() {
    // The old angle is kept because the shift is the difference between the middle's places at the
    // two angles. An offset of (0, -60) turned from 0 to PI lands at (0, 60), so the anchor moves
    // by (0, -120).
    const double before = _currRote;
    _currRote += _roteVel;
    const Point2d shift = rotatePoint(_centerOffset, before) - rotatePoint(_centerOffset, _currRote);
    _roteVel *= SPIN_DRAG;
    _currTwist -= _twistVel;
    _twistVel *= SPIN_DRAG;
    _anchorPoint->x += _launchVel.x + shift.x;
    _anchorPoint->z += _launchVel.y + shift.y;
    // Gravity acts before drag, so the fall gathers speed only toward 19.5 a step, where (19.5 +
    // 0.5) * 0.975 is 19.5 again.
    _launchVel.y -= GRAVITY;
    _launchVel *= FLIGHT_DRAG;
}

} // namespace quillory::letter_p
