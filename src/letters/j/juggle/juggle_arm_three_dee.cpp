/*
 * Poses a jointed arm and draws it as a sleeve with a hand at its end. The limbs are solved flat,
 * in a side view where x runs between shoulder and hand, and the result is smoothed into one
 * curve. Only when rings are placed along that curve is it swung sideways toward the hand. Sleeve
 * and hand share the same placing method, so they stay joined, and both read _limbBezier, which
 * getCurrBezierPath() has to refresh first.
 */
#include "letters/j/juggle/juggle_arm_three_dee.h"

#include "runtime/system_config.h"
#include "timing/curves.h"

namespace quillory::letter_j {

namespace {

// These number the chain's nodes from the shoulder outward, so their order must match the points
// in buildLimbs().
enum Limb { Shoulder, UpperArm, Forearm, Wrist, NUM_LIMBS };

constexpr double SHOULDER_SETBACK = 300;
constexpr double SHOULDER_RISE = 100;
constexpr double SHOULDER_LENGTH = 100;
constexpr double SHOULDER_FOLLOW = 0.2;
constexpr double SHOULDER_GIVE = 0.001;
constexpr Point2d ELBOW_FROM_WRIST{150, -30};
constexpr double ELBOW_SLACK = 10;
constexpr double WRIST_LENGTH = 75;

/// How far along the first and the last limb the smooth curve touches them.
constexpr double SHOULDER_SPAN_FRAC = 0.01;
constexpr double WRIST_SPAN_FRAC = 0.99;

constexpr double TIP_RATE = 0.1;
constexpr double TIP_SPEED = 20; ///< The sideways speed that tilts the wrist by an eighth of a turn.
constexpr double TIP_HANDLE = 0.33;
constexpr double TWIST_SHARE = 0.8; ///< How far along the arm its swing is complete.
constexpr double AFT_SHARE = 0.875;
constexpr int NORMALIZATION_DENSITY = 3;

int numArmSegs() {
    if (SystemConfig::isPhoneBelow(3)) return 30;
    return SystemConfig::iPadEquivalentAtLeast(6) ? 90 : 45;
}

} // namespace

// The shoulder starts straight behind the hand's base and a little above it. _hand is built from
// *_handShapes by its own initializer, so _handShapes has to stay declared before it.
JuggleArmThreeDee::JuggleArmThreeDee(const Ref<ThreeDeePoint>& anchor, Ref<JuggleHand> model, double scale,
                                     int fadeColor, Ref<const HandShapes> handShapes)
    : ThreeDeePart(anchor), _model(std::move(model)), _scl(scale), _fadeColor(fadeColor),
      _handShapes(std::move(handShapes)), _shoulderPos{SHOULDER_SETBACK, _model->getBasePos().x,
                                                       _model->getBasePos().y + SHOULDER_RISE} {
    buildLimbs();
    buildSleeve();
    setDepthPoint(_hand.anchorPoint);
}

void JuggleArmThreeDee::buildLimbs() {
    const Point2d shoulder = sideViewOf(_shoulderPos);
    const Point2d palm{0, _model->getBasePos().y - _model->ballR};
    const Point2d wrist = palm - Point2d{0, WRIST_LENGTH};
    _limbs = InKinChain::initFromPoints(
        shoulder.x, shoulder.y,
        {shoulder - Point2d{SHOULDER_LENGTH, 0}, wrist + ELBOW_FROM_WRIST, wrist, palm});
    // The chain is pulled by the wrist, at the end of the forearm. The last limb, from wrist to
    // palm, gets its angle set directly.
    _limbs->initDrag(wrist, Forearm);

    _limbBezier = BezierPath::makeWithNumPoints(NUM_LIMBS + 1);
    _limbBezier->setNormalizationDensity(NORMALIZATION_DENSITY);
    // The curve leaves the shoulder level, so the sideways tilt starts at nothing there and grows
    // toward the wrist, where drawSleeve() turns the last handle.
    _tipCurve->getFirstPoint()->setHandleAngleAndLength(0, TIP_HANDLE);
    _tipCurve->getLastPoint()->setCoords(1, 0);
}

void JuggleArmThreeDee::buildSleeve() {
    _armSleeve =
        addBgClip(make<ThreeDeeBezierSleeve>(_basePoint, numArmSegs(), 0, SleeveFacets::Quads, true));
    _armSleeve->setThickness(_handShapes->thickness, _handShapes->thickness);
    _armSleeve->makeEndCap();
    _armSleeve->setSideCheckIndices(1, 2, 3);
    // With 90 segments, the first 78 go to the aft container; the 12 nearest the hand stay with
    // this part and share its depth.
    for (int segment = 0; segment < truncateToInt(AFT_SHARE * _armSleeve->numSegs()); ++segment)
        aftContainer->addBgClips(_armSleeve->getShapesForSegment(segment));
}

void JuggleArmThreeDee::customRender(const ThreeDeeTransform& view) {
    updateGrip();
    reachForHand();
    keepElbowDown();
    drawSleeve(view);
    drawHand(view);
}

void JuggleArmThreeDee::updateGrip() {
    if (_isClosed == _model->isClosed()) return;
    _isClosed = !_isClosed;
    _hand.updateShapePoints(_isClosed ? _handShapes->shut : _handShapes->open);
}

void JuggleArmThreeDee::reachForHand() {
    // The tilt eases in: a sideways speed of 20 asks for 45 degrees, of which the first frame
    // gives 4.5.
    _tipAmt = blendNumbers(_tipAmt, -std::atan2(_model->getVel().x, TIP_SPEED), TIP_RATE);
    const Point2d palm = _model->getPos() + rotatePoint({0, -_model->ballR}, _tipAmt);
    // The line from shoulder to palm as seen from above. A palm straight ahead makes the twist a
    // quarter turn, which leaves the arm no sideways part.
    const Point2d fromAbove{-_shoulderPos.x, palm.x - _shoulderPos.y};
    _maxTwistAngle = angleDifference(vectorAngle(fromAbove), HALF_PI);
    _shoulderPos.y = blendNumbers(_model->getBasePos().x, _model->getPos().x, SHOULDER_FOLLOW);

    // Only a thousandth of the shoulder's bend is kept, so this limb points almost straight
    // forward at the start of each step.
    _limbs->setNodeAngle(Shoulder, blendAngle(-PI, _limbs->getNodeAngle(Shoulder), SHOULDER_GIVE));
    _limbs->setNodeAngle(Wrist, HALF_PI);
    // The flat chain has to cover the whole distance seen from above: with the shoulder 300 back
    // and the palm 400 to the side, that is 500, so the wrist goes to x = -200.
    _limbs->updateDragCoords({_shoulderPos.x - pointLength(fromAbove), palm.y - WRIST_LENGTH});
    _limbs->step();
    // Set again after the step, so that the last limb ends upright whatever the solver did to it.
    _limbs->setNodeAngle(Wrist, HALF_PI);
}

/// An elbow that has bent the wrong way is put back on its proper side. The wrist stays where it is.
void JuggleArmThreeDee::keepElbowDown() {
    Vector2d& upperArm = *_limbs->getNode(UpperArm);
    Vector2d& forearm = *_limbs->getNode(Forearm);
    // Nodes hold each limb as a vector, so the sum of these two leads from the start of the upper
    // arm to the wrist.
    const Point2d reach = upperArm.toPoint() + forearm;
    const double heading = vectorAngle(reach);
    // Turned so that the reach lies along the x axis, the elbow's y is its distance from that
    // line. At -5 it is left alone; at -25 it is moved to 10.
    const Point2d elbow = rotatePoint(upperArm, -heading);
    if (elbow.y >= -ELBOW_SLACK) return;
    upperArm.fromPoint(rotatePoint({elbow.x, ELBOW_SLACK}, heading));
    // The forearm takes whatever remains of the reach, so the wrist holds still although the
    // limbs' lengths may change.
    forearm.fromPoint(reach - upperArm);
}

BezierPath& JuggleArmThreeDee::getCurrBezierPath() {
    const BezierPath& chainPath = *_limbs->updateRenderBezier(SHOULDER_SPAN_FRAC, WRIST_SPAN_FRAC);
    for (int i = 0; i <= NUM_LIMBS; ++i)
        _limbBezier->getPoint(i)->matchState(*chainPath.getPoint(i + 1));
    // Moves the shoulder end to the origin, since rings are placed relative to _basePoint. The
    // lengths are measured again only after this.
    _limbBezier->shiftPoints(-_limbs->baseCoords()->toPoint());
    _limbBezier->initNormalize();
    return *_limbBezier;
}

void JuggleArmThreeDee::drawSleeve(const ThreeDeeTransform& view) {
    _basePoint->setPos(_shoulderPos * _scl);
    _basePoint->customLocate(view);
    _tipCurve->getLastPoint()->setHandleAngleAndLength(-_tipAmt, TIP_HANDLE);
    _tipCurve->rebuild();

    _armSleeve->customLocate(view);
    // This call also refreshes _limbBezier, which _placeRing reads in the next line, so the two
    // must keep their order.
    _armSleeve->updateLength(getCurrBezierPath().totalDist());
    _armSleeve->updateSpine(_placeRing, view);
    _armSleeve->updateRenderWithBlending();
}

void JuggleArmThreeDee::drawHand(const ThreeDeeTransform& view) {
    // The placing method adds its turns to whatever it is given; without the reset they would pile
    // up from frame to frame.
    _handTransform.reset();
    _hand.setCoords(getPosAndConfigTrans(0, 1, 0, _handTransform));
    _hand.customLocate(view);
    _hand.customRender(ThreeDeeTransform(view).insertTransform(_handTransform));
}

Point3d JuggleArmThreeDee::getPosAndConfigTrans(int, double fraction, double,
                                                ThreeDeeTransform& ringTurn) const {
    const double along = _maxRenderProg * fraction;
    // The arm leaves the shoulder straight ahead and swings round gradually, reaching its full
    // twist at 0.8 of its length.
    const double twist =
        blendAngle(HALF_PI, _maxTwistAngle, curveEaseOut(std::min(along / TWIST_SHARE, 1.0)));
    const PointAnglePair place = _limbBezier->getNormalizedPointAndAngleAtFrac(along);
    ringTurn.insertRotation(rote3dAboutY(place.ang));
    ringTurn.insertRotation(rote3dAboutZ(_tipCurve->getAngleAtFrac(along)));
    // The twist divides the flat curve's x between depth and sideways; the height passes through
    // unchanged.
    return Point3d{place.pt.x * std::sin(twist), -place.pt.x * std::cos(twist), place.pt.y} * _scl;
}

void JuggleArmThreeDee::setColors(const ArmColors& colors, ArmShade shade) {
    _colors = colors;
    _shade = std::move(shade);
    updateColors();
}

void JuggleArmThreeDee::setMaxRenderProg(double fraction) {
    if (std::exchange(_maxRenderProg, fraction) != fraction) updateColors();
}

// Shades depend on how far each part reaches from the shoulder. They are taken from the pose at
// the time of this call; rendering does not renew them.
void JuggleArmThreeDee::updateColors() {
    const BezierPath& path = getCurrBezierPath();
    const auto colorsAt = [&](double fraction) {
        const double x = path.getNormalizedPointAtFrac(_maxRenderProg * fraction).x;
        return _colors.fadedTo(_fadeColor, _shade(_scl * x));
    };
    const int numSegs = _armSleeve->numSegs();
    for (int segment = 0; segment < numSegs; ++segment)
        colorsAt(ratio(segment, numSegs)).paintSegment(*_armSleeve, segment);

    // The segments' shares stop just short of 1, so the cap and the hand take the colour at the
    // very end.
    const ArmColors atHand = colorsAt(1);
    _armSleeve->endCap->setColor(atHand.inner);
    _hand.setColors(atHand);
}

bool JuggleArmThreeDee::hitTestPoint(double x, double y, bool shapeFlag) const {
    return _hand.hitTestPoint(x, y, shapeFlag) || hitsAny(_armSleeve->getAllSides(), x, y, shapeFlag);
}

} // namespace quillory::letter_j
