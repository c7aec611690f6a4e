/*
 * Swings a three-dimensional baton along a drawn path beside the stem. The touch flag feeds step,
 * which advances the progress along the path and steers an angle spring; updateRender turns both
 * into positions and one rotation. The rod and balls hang from a swivel point, itself a child of
 * an anchor that follows the stem, so the anchor is located before the swivel.
 */
#include "letters/p/parade/parade_baton.h"

#include "data/data_manager.h"
#include "data/palette.h"
#include "geometry/bezier/bezier_path.h"
#include "letters/p/parade/parade_member.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_p {

void Baton::configForms(ParadeMember& member, double s, const Palette& palette) {
    member.addFgClip(_depthContainer);
    _anchorPoint = ThreeDeePoint::makeRoot(2000);
    _swivelPoint = make<ThreeDeePoint>(_anchorPoint);
    const double rodR = 10 * s;
    const double ballR = 20 * s;
    _rod = make<ThreeDeeCylinder>(_swivelPoint, rodR, 250 * s, Vector3D::X_AXIS);
    const int tip = palette.getColor("tip");
    _rod->setColors(tip, tip, palette.getColor("rod"));
    _depthContainer->addPart(_rod);
    // Sets each ball's centre so that the rod's end rim lies on the ball's surface. With s = 1
    // that is 125 + sqrt(400 - 100), about 142.3.
    const double ballX = 125 * s + std::sqrt(ballR * ballR - rodR * rodR);
    for (int i = 0; i < 2; ++i) {
        _bulbs[i] = make<ThreeDeeCircle>(_swivelPoint, ballR);
        _bulbs[i]->setColor(tip);
        _bulbs[i]->setAX(i == 0 ? ballX : -ballX);
        _depthContainer->addPart(_bulbs[i]);
    }
    _motionPath = DataManager::getBezierPath("P_paradeBatonPath", "pathA");
    _motionPath->scalePoints(2 * s);
    _scl2 = s;
}

PointAnglePair Baton::pointOnPath() const {
    return _motionPath->getPointAndAngleAtFrac(curveScurve(2 * _motionProg));
}

/// Held, the baton takes ten frames to reach full speed and spins on; let go, it slows over thirty and swings
/// back to the path's direction.
void Baton::step(double) {
    _motionAccelCounter.currVal =
        std::clamp(_motionAccelCounter.currVal + (_isTwirling ? 3 : -1), 0.0, SPEED_UP_LENGTH);
    // Progress per step runs from 0.01 at rest to 0.03 at full speed; a counter at 15 of 30 gives
    // 0.02.
    _motionProg += blendNumbers(0.01, 0.03, _motionAccelCounter.getProg());
    const double along = pointOnPath().ang;
    // While twirling, the target is always PI / 4 ahead of the present angle, so the spring never
    // arrives and keeps turning.
    _angOscillator.setTarget(_isTwirling ? _angOscillator.getPos() + PI / 4 : along);
    _angOscillator.step();
}

void Baton::updateRender() {
    const PointAnglePair held = member().getAttachPointAtFrac(false, 0.225);
    _anchorPoint->x = held.pt.x + 200 * _scl2;
    // The drawing's y becomes negative z here, and likewise for the swivel.
    _anchorPoint->z = -held.pt.y;
    _anchorPoint->locate();
    const PointAnglePair onPath = pointOnPath();
    _swivelPoint->x = onPath.pt.x;
    _swivelPoint->z = -onPath.pt.y;
    _swivelPoint->locate();
    // The baton turns by half the spring's angle, in the opposite sense: angles of 0 and PI / 2
    // give -PI / 4 and -PI / 2. Rod and balls share the transform and so stay joined.
    const ThreeDeeTransform turned{rote3dAboutY(-0.5 * _angOscillator.getPos() - PI / 4)};
    _rod->locateAndRender(turned);
    for (const auto& bulb : _bulbs)
        bulb->locateAndRender(turned);
    _depthContainer->updateDepths();
}

} // namespace quillory::letter_p
