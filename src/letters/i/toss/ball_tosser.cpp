// How a kid is built, and how it moves.
#include "letters/i/toss/ball_tosser.h"

#include "data/data_manager.h"
#include "data/obj_pos_set.h"
#include "display/mask_bridge.h"
#include "letters/i/toss/ball_toss_model.h"
#include "parts/kid_head.h"
#include "threedee/forms/three_dee_disc.h"
#include "threedee/solids/three_dee_dome.h"
#include "timing/curves.h"

#include <algorithm>

namespace quillory::letter_i {

namespace {

constexpr double POSE_SCALE = 0.018;
// In radii of the head, as the next is in radii of the pelvis.
constexpr double HAIR_SIZE = 1.05;
constexpr double FLOOR_SHADOW_SIZE = 1.1;
constexpr double FOOT_SPREAD = 3;

/// How much wider than the ball each hand opens, and from how far into a toss it closes again.
constexpr double RELEASE_GAP = 1.5;
constexpr double GRASP_START = 0.75;
/// The share of their speed that the hands keep from frame to frame as they follow through.
constexpr double REACH_DRAG = 0.875;

constexpr double HUG_SPREAD = 7;
constexpr Point2d HUG_HANDS{10, 9};
constexpr double WIGGLE_RATE = 0.1;
constexpr double FAR_FOOT_LAG = TWO_PI / 3;
constexpr double WIGGLE_LEAD = PI / 8;

/// A drawn pose in the scene's units, with y upward and the soles on the floor.
Ref<ObjPosSet> loadPose(std::string_view name) {
    Ref<ObjPosSet> pose = DataManager::getObjPosSet(name);
    pose->scaleY(-1);
    pose->scale(POSE_SCALE);
    const Ref<ObjPosData> ankle = pose->getObject("ankle");
    pose->shiftPositions(0, -(ankle->y + ankle->getActualHeight() / 2));
    return pose;
}

// The blend starts at 0, which is the `from` pose. `_pose` is given `_tossPose` as that end, so
// one blend feeds the other.
Ref<ObjPosSetBlended> makeBlend(Ref<ObjPosSet> from, std::string_view to) {
    auto blend = make<ObjPosSetBlended>(std::move(from), loadPose(to));
    blend->setProg(0);
    return blend;
}

} // namespace

// The initialisers run in the order of the header's fields. The poses must come before `_graspY`,
// the circles and the limbs, which are measured from `_tossPose`, and the torso and pelvis before
// the limbs that hang from them.
BallTosser::BallTosser(const Ref<ThreeDeePoint>& anchor, double ballRadius, int dir, double offset,
                       int shadowColor)
    : ThreeDeePartAlias(anchor), _dir(dir), _bodyOffsetX(dir * offset),
      _tossPose(makeBlend(loadPose("I_kidA"), "I_kidB")), _pose(makeBlend(_tossPose, "I_kidC")),
      _graspY(getRadius("wrist") + ballRadius) {
    _head = make<KidHead>(_bodyAnchor, getRadius("head"), HAIR_SIZE * getRadius("head"), 0);
    _waist = make<ThreeDeeDome>(_pelvis->anchorPoint, _pelvis->r, signedAxisZ(-1));

    // Hung from the kid's own anchor and not from `_bodyAnchor`, so that it stays on the floor
    // when the body is lifted.
    _floorShadow = make<ThreeDeeDisc>(anchorPoint, FLOOR_SHADOW_SIZE * _pelvis->r, Vector3D::Z_AXIS);
    _floorShadow->setAX(_bodyOffsetX);
    _floorShadow->setColor(shadowColor);
    MaskBridge::setTextureMask(*_armShadowFill, *_armShadowMask);
    MaskBridge::setTextureMask(*_headShadow, *_headShadowMask);

    // The feet get their depth and height here once: `updateForms` leaves them alone, and
    // `wiggleFeet` changes only their x.
    const double ankleHeight = _pose->getObject("ankle")->y;
    _legs[FAR].end->setCoords(0, FOOT_SPREAD, ankleHeight);
    _legs[NEAR].end->setCoords(0, -FOOT_SPREAD, ankleHeight);
    updateForms();
}

double BallTosser::getRadius(std::string_view label) const {
    return _tossPose->getObject(label)->getActualWidth() / 2;
}

Ref<ThreeDeeCircle> BallTosser::makeCircleForm(std::string_view label) const {
    return make<ThreeDeeCircle>(_bodyAnchor, getRadius(label));
}

BallTosser::Limbs BallTosser::makeLimbs(std::string_view root, std::string_view joint, std::string_view end,
                                        const Ref<ThreeDeeCircle>& rootForm, int bendSide) const {
    const auto toJoint = [&](std::string_view label) {
        return pointDistance(_tossPose->getObject(label)->toPoint(), _tossPose->getObject(joint)->toPoint());
    };
    // One length has to serve both halves of a limb, so it is the mean of the two drawn ones: 3
    // and 5 would give 4.
    const BallTosserLimb::Build build{.jointRadius = getRadius(joint),
                                      .endRadius = getRadius(end),
                                      .segLength = (toJoint(root) + toJoint(end)) / 2,
                                      .bendSide = bendSide};
    return {BallTosserLimb(_bodyAnchor, rootForm, build), BallTosserLimb(_bodyAnchor, rootForm, build)};
}

void BallTosser::addToContainers(DepthContainer& back, DepthContainer& middle, DepthContainer& front) {
    using Pieces = Array<Ref<DisplayObject>>;
    back.addBgClips(Pieces{_floorShadow, _arms[FAR].upperShape, _arms[FAR].lowerShape, _arms[FAR].end});
    middle.addBgClips(Pieces{_legs[FAR].upperShape, _legs[FAR].lowerShape, _legs[FAR].end, _bellyForm,
                             _legs[NEAR].upperShape, _legs[NEAR].lowerShape, _legs[NEAR].end, _pelvis});

    // The game is seen a little from the left, so the kid on the right stands behind the ball.
    const Pieces upperBody{_waist,      _armShadowFill,  _armShadowMask, _torso,
                           _headShadow, _headShadowMask, _head,          _arms[NEAR].upperShape};
    if (_dir == 1)
        middle.addBgClips(upperBody);
    else
        middle.addFgClips(upperBody);
    front.addFgClips(Pieces{_arms[NEAR].lowerShape, _arms[NEAR].end});
}

void BallTosser::resetPaletteAndHair(const KidOutfit& outfit) {
    _top = outfit.top;
    _head->setHairType(outfit.hairType);
    _head->setColors(outfit.skin, outfit.hair);
    _torso->setColor(_top.light);
    _pelvis->setColor(_top.light);
    _waist->setColors(_top.light, outfit.bottom.light);
    _arms[FAR].setColors(_top.dark, outfit.skin);
    _arms[NEAR].setColors(_top.light, outfit.skin);
    _legs[FAR].setColors(outfit.bottom.dark, outfit.bottom.dark);
    _legs[NEAR].setColors(outfit.bottom.light, outfit.bottom.light);
}

void BallTosser::stepToss(const BallTossModel& model) {
    const bool isCatcher = model.getDir() == _dir;
    // How near the ball is to this kid, in tosses. A quarter of the way through a flight it is
    // 0.25 for the catcher and 0.75 for the thrower, so the same formulas move both.
    const double nearness = isCatcher ? model.getTossProg() : 1 - model.getTossProg();
    const bool inFlight = model.getMode() == BallTossModel::TOSS;
    // While the ball is held, the holder's hands go with it, and the other kid's stay where the
    // flight left them, close to rest.
    if (inFlight)
        _stance.hands = getReachingHands(model, 1 - nearness);
    else if (isCatcher)
        _stance.hands = model.getPos();

    // Each hand stays 1.5 clear of the ball until nearness 0.75 and touches it at 1. The thrower's
    // open again over the first quarter of the flight.
    const double grip = curveEaseIn(fractionBetween(GRASP_START, 1, nearness));
    _stance.grasp = _graspY + RELEASE_GAP * (1 - grip);
    _stance.alertness = curveScurve(nearness);
    _pivotProg = 0;

    // The bell rises and falls within one catch, so the kid gives way and is upright again for the
    // throw. `_tossPose` is set before `_pose`, which starts from it.
    const double give = curveBell(model.getCushionProg(_dir));
    _tossPose->setProg((curveEaseOut(give) + give) / 2);
    _pose->setProg(0);
    updateForms();
}

/// A throw's follow-through, when the ball is a share of a toss away. A catch is the same played backwards.
Point2d BallTosser::getReachingHands(const BallTossModel& model, double away) const {
    double reach = 0;
    double speed = 1;
    // The last frame counts in part, so the reach grows smoothly at either step rate. With a rate
    // of 0.02 and `away` at 0.05 there are 2.5 frames: 0.875 + 0.766 + half of 0.670 gives a reach
    // of 1.98, which at 0.4 a frame is 0.79 toward the middle.
    for (double frames = away / model.getStepRate(); frames > 0; --frames) {
        speed *= REACH_DRAG;
        reach += std::min(frames, 1.0) * speed;
    }
    const Point2d stretched = BallTossModel::getTossReleasePos(_dir) + model.getTossReleaseVel(_dir) * reach;
    return blendPoint2d(stretched, BallTossModel::getTossRestPos(_dir), curveScurve(away));
}

void BallTosser::updateForms() {
    const auto place = [this](ThreeDeeAnchored& form, std::string_view label) {
        const Ref<ObjPosData> record = _pose->getObject(label);
        // The poses serve the left kid as drawn and are mirrored for the right. A drawn y becomes
        // the height.
        form.setCoords(record->x * -_dir, 0, record->y);
    };
    place(*_head, "head");
    place(*_torso, "torso");
    place(*_belly, "belly");
    place(*_pelvis, "pelvis");
    // The hands are measured from the middle of the game but hung from `_bodyAnchor`. The standing
    // offset is taken off, not the anchor's present x, so the hands go along when
    // `setDisplaceDist` moves the kid.
    _arms[FAR].end->setCoords(_stance.hands.x - _bodyOffsetX, _stance.grasp, _stance.hands.y);
    _arms[NEAR].end->setCoords(_stance.hands.x - _bodyOffsetX, -_stance.grasp, _stance.hands.y);
}

// Must come before the first `stepInflate`, which blends from this saved stance and not from the
// last frame's, so that the same progress gives the same hug whether the ball swells or shrinks.
void BallTosser::initInflate() {
    _stanceBeforeHug = _stance;
    _footWiggleOsc = 0;
}

void BallTosser::setDisplaceDist(double distance, double height) {
    _bodyAnchor->setCoords(_dir * distance, 0, height);
    _floorShadow->setAX(_dir * distance);
}

void BallTosser::stepInflate() {
    const double hug = curveScurve(_inflateProg);
    _pose->setProg(hug);
    _pivotProg = hug;
    _stance = {.hands = blendPoint2d(_stanceBeforeHug.hands, scalePointX(HUG_HANDS, _dir), hug),
               .grasp = blendNumbers(_stanceBeforeHug.grasp, HUG_SPREAD, hug),
               .alertness = blendNumbers(_stanceBeforeHug.alertness, 0, hug)};
    updateForms();
    wiggleFeet();
}

void BallTosser::wiggleFeet() {
    _footWiggleOsc += WIGGLE_RATE;
    const auto kick = [this](double lag) {
        // Adding 1 keeps the cosine from going below 0, so a foot swings only outward from its
        // place, by up to 2 at full swelling, and is back there when the progress is 0.
        return (std::cos(_footWiggleOsc + _dir * WIGGLE_LEAD - lag) + 1) * _inflateProg * _dir;
    };
    _legs[FAR].end->setAX(kick(FAR_FOOT_LAG));
    _legs[NEAR].end->setAX(kick(0));
}

} // namespace quillory::letter_i
