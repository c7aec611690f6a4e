/*
 * Runs the juggling a frame at a time and takes lost balls out of play and back into it. Hands and
 * balls are added to the model and the renderer in the same call, so that one index means the same
 * hand or ball in both. In a frame the model moves, a lost ball may be dropped in again, the
 * picture is drawn, and the drawn shapes then show which balls have left. While the list of lost
 * balls holds any, the model is told to pause.
 */
#include "letters/j/juggle/juggle_phase.h"

#include "display/frame_bounds.h"
#include "runtime/short_cuts.h"

namespace quillory::letter_j {

namespace {

// In the scene's units. At a scale of 1.25 the model's juggle height comes to 1000 / 1.25 = 800.
constexpr Point3d HANDS_ABOVE_FLOOR{0, 0, 1000};

// In the juggler's units.
constexpr double GRAVITY_FACTOR = 0.8;
constexpr double BALL_RADIUS = 50;
constexpr double HAND_X = 200;
constexpr double DROP_HEIGHT = 550;
constexpr double DROP_JITTER = 100;
constexpr double RETOSS_JITTER = 50;

/// A ball that leaves by the top comes back by itself.
bool hasLeftStage(const DisplayObject& ball) {
    // With a box 100 wide, a ball is lost once box.x is below -100 or above the stage's width plus
    // 100.
    const Rectangle box = FrameBounds::getDisplayObjectRect(ball);
    return box.y - box.height > FrameBounds::height || box.x + box.width < 0 ||
           box.x - box.width > FrameBounds::width;
}

} // namespace

// Members are built in the order the header declares them. The model takes _juggleHeight, and the
// renderer takes the floor anchor and the model, so that order must hold.
JugglePhase::JugglePhase(const Ref<ThreeDeePoint>& anchor, Ref<DepthContainer> stageClip, const Setup& setup)
    : _stageClip(std::move(stageClip)), _ballPalette(setup.ballPalette),
      _juggleHeight(HANDS_ABOVE_FLOOR.z / setup.scale),
      _juggleFloorAnchor(make<ThreeDeePoint>(anchor, -HANDS_ABOVE_FLOOR)),
      _juggleModel(make<JuggleModel>(JuggleModel::Setup{
          .juggleHeight = _juggleHeight, .gravityFactor = GRAVITY_FACTOR, .ballRadius = BALL_RADIUS})),
      _juggleRender(make<JuggleRenderLetter>(
          _juggleFloorAnchor, _juggleModel, setup.scale, setup.bgColor,
          make<HandShapes>(*setup.handPath, setup.armThickness, setup.scale * setup.handExtent))) {}

void JugglePhase::addRightHand() {
    addHand(-HAND_X);
}

void JugglePhase::addLeftHand() {
    addHand(HAND_X);
}

/// Balls drop over the right hand, the left, and the right again.
void JugglePhase::addNewBall() {
    const int count = _juggleModel->getBalls().count();
    const double x = (count == 0 || count == 2 ? -HAND_X : HAND_X) + randomPlusMinus(DROP_JITTER);
    _juggleRender->addBall(_juggleModel->addBall(x, DROP_HEIGHT), *_ballPalette);
}

// Needs the right hand to have been added.
Point3d JugglePhase::getArmOffset() const {
    return getArm(RIGHT_ARM).getArmOffset() - HANDS_ABOVE_FLOOR;
}

void JugglePhase::setOffset(Point3d offset) {
    _juggleFloorAnchor->setPos(offset - HANDS_ABOVE_FLOOR);
}

void JugglePhase::step(const ThreeDeeTransform& view) {
    _juggleModel->step();
    // A retoss comes before the drawing, because collectOffscreenBalls measures the drawn shape
    // and would take the ball back at its old place. It also comes before the pause is set, so
    // that bringing in the last lost ball ends the pause in the same frame.
    if (_retossingOffscreenBalls && !_offscreenBalls.isEmpty()) stepRetoss();
    _juggleModel->setJugglePaused(!_offscreenBalls.isEmpty());

    _juggleFloorAnchor->customLocate(view);
    _juggleRender->locateAndRender(view);
    collectOffscreenBalls();
}

/// A single lost ball waits until the other two have come to rest in the hands.
void JugglePhase::stepRetoss() {
    // With two or more balls lost, the counter runs whatever the hands hold.
    if (_juggleModel->numBallsHeld() < 2 && numOffscreenBalls() == 1) return _retossCounter.reset();
    if (_retossCounter.stepAndRepeat()) retossNewestBall();
}

void JugglePhase::retossNewestBall() {
    const double handX = ShortCuts::getRandomFromArray(_juggleModel->getHands())->getPos().x;
    const Ref<JuggleBall> ball = _offscreenBalls.pop();
    ball->offscreen = false;
    ball->launch({handX + randomPlusMinus(RETOSS_JITTER), _juggleHeight + DROP_HEIGHT}, {});
}

/// A very wide stage may show the floor's far end. No hand reaches a ball there, so it too counts as lost.
void JugglePhase::collectOffscreenBalls() {
    const auto& balls = _juggleModel->getBalls();
    for (int i = 0; i < balls.count(); ++i) {
        // A ball already marked is passed over, or it would be listed again in every frame.
        if (balls[i]->offscreen) continue;
        if (!balls[i]->isGrounded() && !hasLeftStage(_juggleRender->getBall(i).getForm())) continue;
        balls[i]->offscreen = true;
        balls[i]->setVel({});
        _offscreenBalls.push(balls[i]);
    }
}

// Speaks for the balls added so far, and is true when there are none.
bool JugglePhase::allBallsCaughtOnce() const {
    return std::ranges::all_of(_juggleModel->getBalls(), &JuggleBall::firstCatchFlag);
}

bool JugglePhase::armIsFree(int index) const {
    return _juggleModel->getHands()[index]->currMode() == JuggleHand::Mode::Free;
}

void JugglePhase::breakCycles() {
    _juggleModel->breakCycles();
    _juggleModel->initFinalTosses();
}

void JugglePhase::stepFinalBreak() {
    breakCycles();
    _juggleModel->stepFinalTosses();
    // Lost balls are no longer retossed by now, so they are marked here for finalBreakComplete,
    // which waits until the model finds every ball inactive.
    for (const auto& ball : _offscreenBalls)
        ball->inactive = true;
}

} // namespace quillory::letter_j
