/*
 * Runs a game of toss between two kids, and swells the ball between them while it is held. Each
 * step goes either to the toss or to the inflating, by one flag that initInflate sets and
 * endInflate clears. The caller feeds in the progress and the finger's offset, from which radii,
 * poses and places follow. Rendering then blends the ball from its path in the toss to a resting
 * place, and leans ball and kids after the finger.
 */
#include "letters/i/toss/ball_toss_manager.h"

#include "data/palette.h"
#include "parts/kid_head.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

#include <algorithm>

namespace quillory::letter_i {

namespace {

constexpr double BALL_RADIUS = 2;
constexpr double KID_OFFSET = BallTossModel::TOSS_DIST_X / 2 + 3;
/// The line between the kids is turned this far from the igloo's tunnel.
constexpr double COURT_TURN = PI / 10;
/// The game is sorted among the bricks a little behind the igloo's middle.
constexpr double DEPTH_SETBACK = 0.003;

/// The ball grows round for this share of the way, and then, against the roof, only wider.
constexpr double ROUND_SHARE = 0.8;
constexpr double FULL_VERT_RADIUS = 14.5;
constexpr double FULL_RADIUS = 16.5;
/// The height at which the kids hold the ball; its middle carries them up from there.
constexpr double HOLD_HEIGHT = 10;
constexpr double LIFT_SHARE = 0.5;

constexpr double FINGER_PULL = 0.1;
constexpr double LEAN_DISTANCE = 400;
constexpr double HUG_TURN = -PI / 32;
constexpr double SILENT_RUB = 0.1;

constexpr double AJAR = 0.001;
constexpr double MUFFLED_VOLUME = 0.25;

} // namespace

BallTossManager::BallTossManager(const Ref<ThreeDeePoint>& anchor, const Palette& ballPalette,
                                 Ref<Palette> kidsPalette, int shadowColor)
    : _anchorPoint(make<ThreeDeePoint>(anchor)), _kidsPal(std::move(kidsPalette)), _tossModel(BALL_RADIUS),
      _ball(make<BallTossBallForm>(_anchorPoint, Vector3D::Z_AXIS)),
      _ballShadow(make<ThreeDeeDisc>(_anchorPoint, BALL_RADIUS, Vector3D::Z_AXIS)) {
    _kidsPal->sortContents();
    _ball->setColors(ballPalette.getColor("ball.form"), ballPalette.getColor("ball.spot"));
    _ballShadow->setColor(shadowColor);
    addPart(_ball);
    addBgClip(_ballShadow);

    // The two kids get opposite directions, -1 and then 1.
    int dir = -1;
    for (Player& player : _players) {
        player.kid = make<BallTosser>(_anchorPoint, BALL_RADIUS, dir, KID_OFFSET, shadowColor);
        player.kid->addToContainers(*this, *this, *this);
        dir = -dir;
    }
    // Needs the ball, its shadow and both kids, so it comes last.
    setInflate(0);
}

void BallTossManager::resetOnClose() {
    const IntArray hairTypes = KidHead::getHairTypes();
    const int numLooks = _kidsPal->getPalette("hair")->getNumChildren();
    // The first kid is compared with a blank player, and the second with the look that the first
    // has just been given.
    Player other;
    for (Player& player : _players) {
        player.hairIndex = getNewIndex(player.hairIndex, hairTypes.count(), other.hairIndex);
        player.paletteIndex = getNewIndex(player.paletteIndex, numLooks, other.paletteIndex);
        player.kid->resetPaletteAndHair(
            KidOutfit::fromPalette(*_kidsPal, player.paletteIndex, hairTypes[player.hairIndex]));
        other = player;
    }
}

void BallTossManager::step(double openProg) {
    if (_inflating)
        stepInflate();
    else
        stepToss(openProg);
}

void BallTossManager::stepToss(double openProg) {
    // Until the igloo is open by more than 0.001, a bounce sounds at a quarter of the volume.
    if (_tossModel.step()) fireSoundAtVolume("ball.bounce", openProg > AJAR ? 1 : MUFFLED_VOLUME);
    for (const Player& player : _players)
        player.kid->stepToss(_tossModel);
}

void BallTossManager::stepInflate() {
    _motionTracker.step();
    // The old position is swapped out as the new one is stored. It is stored only here, so the rub
    // also takes in the step that setInflate makes.
    const Point2d before = std::exchange(_lastMotionTrackerPos, _motionTracker.getPos());
    const double rub = pointDistance(before, _motionTracker.getPos());
    sustainSoundAboveThreshold("ball.squeak", clampToUnit(rub), SILENT_RUB);
    for (const Player& player : _players)
        player.kid->stepInflate();
}

void BallTossManager::initInflate() {
    // A new touch while the ball is still shrinking changes nothing here, so the resting place and
    // the layers from the first touch stay.
    if (std::exchange(_inflating, true)) return;
    _ballCenterPos = {0, std::max(_currBallPos.y, 0.0)};
    _motionTracker.clearPos();
    _motionTracker.clearVel();

    // The kids' parts are shared out round the ball: the first kid has one container behind it and
    // two before, the second two behind and one before. The two layers are then put on either side
    // of the ball.
    _players[0].kid->addToContainers(*_behindBall, *_beforeBall, *_beforeBall);
    _players[1].kid->addToContainers(*_behindBall, *_behindBall, *_beforeBall);
    for (const Player& player : _players)
        player.kid->initInflate();
    addBgClip(_behindBall);
    addFgClip(_beforeBall);
}

void BallTossManager::setInflate(double prog) {
    _motionTracker.step();
    // Must be stored first, because getSwell and getSag work from it.
    _rawInflateProg = prog;
    const double eased = curveEaseOut(prog);
    const double swell = getSwell();
    const double vertRadius = blendNumbers(BALL_RADIUS, FULL_VERT_RADIUS, swell);
    // At an eased progress of 0.4 the swell is 0.5 and both radii are 8.25. At 0.9 the height has
    // stopped at 14.5, while the width is halfway from there to 16.5, at 15.5.
    const double radius = blendNumbers(vertRadius, FULL_RADIUS, fractionBetween(ROUND_SHARE, 1, eased));

    _ball->setRads(radius, vertRadius, swell);
    _ballShadow->setR(vertRadius);
    pushKidsAside(radius, vertRadius, swell);
    for (const Player& player : _players)
        player.kid->blendToInflatePose(clampToUnit(eased));
}

// Full once the eased progress reaches 0.8; what is left of it only widens the ball.
double BallTossManager::getSwell() const {
    return fractionBetween(0, ROUND_SHARE, curveEaseOut(_rawInflateProg));
}

double BallTossManager::getSag() const {
    return curveEaseOut(_rawInflateProg);
}

// The kids keep their distance until the ball is wider than that, and then its edge pushes them
// out. The smaller the radius, the later the lift starts. At the end the lift is full, and they
// stand 14.5 - 10 - 1 = 3.5 higher.
void BallTossManager::pushKidsAside(double radius, double vertRadius, double swell) {
    const double liftStart = (KID_OFFSET - radius) / (FULL_RADIUS - KID_OFFSET);
    const double lift = curveScurve(fractionBetween(liftStart, liftStart + LIFT_SHARE, swell));
    for (const Player& player : _players)
        player.kid->setDisplaceDist(std::max(KID_OFFSET, radius),
                                    lift * (vertRadius - HOLD_HEIGHT) - getSag());
}

void BallTossManager::setDragOffset(Point2d offset) {
    // The speed is a tenth of the gap, so an offset of 50 from rest gives 5, and the motion slows
    // as it closes in. This follows the step in setInflate, so the new speed counts from the next
    // step.
    _motionTracker.setVel((offset - _motionTracker.getPos()) * FINGER_PULL);
}

void BallTossManager::endInflate() {
    // Without a ball that is inflating there is nothing to undo. The kids go back into this part's
    // own containers before the two layers are taken away.
    if (!std::exchange(_inflating, false)) return;
    setInflate(0);
    for (const Player& player : _players)
        player.kid->addToContainers(*this, *this, *this);
    removePart(_behindBall);
    removePart(_beforeBall);
}

// The order matters: placeBall sets the shadow's place, so the shadow is drawn after it. The lean
// is added to the court only after that, so the ball and the kids tilt while the shadow stays
// flat.
void BallTossManager::customRender(const ThreeDeeTransform& transform) {
    _anchorPoint->customLocate(transform);
    ThreeDeeTransform court = transform;
    court.insertRotation(rote3dAboutY(-HALF_PI)).insertRotation(rote3dAboutZ(COURT_TURN));

    placeBall(court);
    _ballShadow->locateAndRender(court);
    if (_rawInflateProg > 0) leanAfterFinger(court);
    _ball->customRender(court, _ballSpinTransform);
    for (const Player& player : _players)
        player.kid->locateAndRender(court);
    setDepth(_anchorPoint->depth() - DEPTH_SETBACK);
}

void BallTossManager::placeBall(const ThreeDeeTransform& transform) {
    // The swell draws the ball from its path in the toss to the resting place. The path's y serves
    // as height, and is kept at least the upright radius above the floor before the sag, at most
    // 1, lowers it.
    _currBallPos = blendPoint2d(_tossModel.getPos(), _ballCenterPos, getSwell());
    _ball->setCoords(_currBallPos.x, 0, std::max(_currBallPos.y, _ball->getVertRad()) - getSag());
    _ball->customLocate(transform);
    _ballShadow->setAX(_currBallPos.x);
    // Turns add up from frame to frame, and fade out as the ball inflates.
    _ballSpinTransform.pushRotation(
        rote3dAboutY(_tossModel.getBallSpinRate() * (1 - curveScurve(_rawInflateProg))));
}

void BallTossManager::leanAfterFinger(ThreeDeeTransform& transform) const {
    const double share = curveScurve(_rawInflateProg);
    const Point2d finger = _motionTracker.getPos();
    // With the ball full, an offset of 100 leans it by about 14 degrees. The last turn has a fixed
    // part of about -5.6 degrees, there even when the finger is still.
    transform.insertRotation(rote3dAboutX(share * std::atan2(finger.y, LEAN_DISTANCE)))
        .insertRotation(rote3dAboutZ(share * (std::atan2(finger.x, LEAN_DISTANCE) + HUG_TURN)));
}

} // namespace quillory::letter_i
