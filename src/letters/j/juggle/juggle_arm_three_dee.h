#pragma once

#include "geometry/bezier/bezier_path.h"
#include "letters/j/juggle/juggle_hand.h"
#include "letters/j/juggle/juggle_hand_three_dee.h"
#include "motion/chains/in_kin_chain.h"
#include "threedee/sleeves/three_dee_bezier_sleeve.h"

namespace quillory::letter_j {

/// A bendy arm that reaches from its shoulder to wherever its hand has gone. It bends in an upright plane,
/// which swings about the shoulder. The juggler's x is this view's y, and his height its z.
class JuggleArmThreeDee : public ThreeDeePart {
public:
    JuggleArmThreeDee(const Ref<ThreeDeePoint>& anchor, Ref<JuggleHand> model, double scale, int fadeColor,
                      Ref<const HandShapes> handShapes);

    void customRender(const ThreeDeeTransform& view) override;
    void setColors(const ArmColors& colors, ArmShade shade);
    /// Draws the arm in, to this share of its length.
    void setMaxRenderProg(double fraction);
    bool hitTestPoint(double x, double y, bool shapeFlag = false) const override;

    /// The arm as it is bent now, from its shoulder and unscaled. The next call overwrites it.
    BezierPath& getCurrBezierPath();
    Point3d getArmOffset() const { return Point3d{_shoulderPos.x, -_shoulderPos.y, _shoulderPos.z} * _scl; }
    const auto& getHandSides() const { return _hand.sides; }
    const ThreeDeeTransform& handTransform() const { return _handTransform; }

    /// Most of the sleeve, for the owner to show behind all hands and balls.
    const Ref<DepthContainer> aftContainer = make<DepthContainer>();

private:
    void buildLimbs();
    void buildSleeve();
    void updateGrip();
    void reachForHand();
    void keepElbowDown();
    void drawSleeve(const ThreeDeeTransform& view);
    void drawHand(const ThreeDeeTransform& view);
    Point3d getPosAndConfigTrans(int, double fraction, double, ThreeDeeTransform& ringTurn) const;
    void updateColors();

    Ref<JuggleHand> _model;
    double _scl = 1;
    int _fadeColor = 0;
    Ref<const HandShapes> _handShapes;

    Point3d _shoulderPos; ///< Unscaled.
    Ref<ThreeDeePoint> _basePoint = make<ThreeDeePoint>(anchorPoint);
    JuggleHandThreeDee _hand{_basePoint, *_handShapes};
    Ref<ThreeDeeBezierSleeve> _armSleeve;
    Ref<InKinChain> _limbs;
    Ref<BezierPath> _limbBezier;
    Ref<BezierPath> _tipCurve = BezierPath::makeWithNumPoints(2); ///< Its slope tilts the arm sideways.
    ThreeDeeTransform _handTransform;
    double _tipAmt = 0;
    double _maxTwistAngle = 0;
    double _maxRenderProg = 1;
    bool _isClosed = false;

    ArmColors _colors;
    ArmShade _shade;
    ThreeDeeBezierSleeve::PlaceRing _placeRing = bind(&JuggleArmThreeDee::getPosAndConfigTrans);
};

} // namespace quillory::letter_j
