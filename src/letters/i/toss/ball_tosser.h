#pragma once

#include "letters/i/toss/ball_tosser_limb.h"
#include "letters/i/toss/kid_outfit.h"
#include "threedee/three_dee_part.h"

#include <array>

namespace quillory {
class KidHead;
class ObjPosSetBlended;
class ThreeDeeDisc;
class ThreeDeeDome;
} // namespace quillory

namespace quillory::letter_i {

class BallTossModel;

/// One of the two kids: it catches the ball and throws it back, and clings to it when it swells. It is not
/// on the display list itself, but hands out its pieces so that the ball can lie between them.
class BallTosser : public ThreeDeePartAlias {
public:
    /// Stands at x = `dir` * `offset`, facing the middle.
    BallTosser(const Ref<ThreeDeePoint>& anchor, double ballRadius, int dir, double offset, int shadowColor);

    /// The far arm goes to the back, the near forearm to the front, and the rest to the middle.
    void addToContainers(DepthContainer& back, DepthContainer& middle, DepthContainer& front);
    void resetPaletteAndHair(const KidOutfit& outfit);

    void stepToss(const BallTossModel& model);

    void initInflate();
    void blendToInflatePose(double prog) { _inflateProg = prog; }
    /// How far from the middle the kid is pushed, and how high it is lifted.
    void setDisplaceDist(double distance, double height);
    void stepInflate();

    void customRender(const ThreeDeeTransform& transform) override;

private:
    enum Side { FAR, NEAR };
    using Limbs = std::array<BallTosserLimb, 2>;

    /// What the hands and the head are doing.
    struct Stance {
        Point2d hands;        ///< Their x from the middle of the game, and their height.
        double grasp = 0;     ///< Half the distance between them.
        double alertness = 0; ///< At 1 the head is upright, and at 0 it leans back.
    };

    double getRadius(std::string_view label) const;
    Ref<ThreeDeeCircle> makeCircleForm(std::string_view label) const;
    Limbs makeLimbs(std::string_view root, std::string_view joint, std::string_view end,
                    const Ref<ThreeDeeCircle>& rootForm, int bendSide) const;
    Point2d getReachingHands(const BallTossModel& model, double away) const;
    void updateForms();
    void wiggleFeet();

    ThreeDeeTransform getHeadTransform(const ThreeDeeTransform& transform) const;
    void renderBody(const ThreeDeeTransform& transform);
    void renderArmShadow();
    void renderHeadShadow();

    const int _dir;
    const double _bodyOffsetX;
    Ref<ObjPosSetBlended> _tossPose; ///< From standing to giving way to the ball.
    Ref<ObjPosSetBlended> _pose;     ///< From that to hugging it.
    const double _graspY;

    Ref<ThreeDeePoint> _bodyAnchor = make<ThreeDeePoint>(anchorPoint, _bodyOffsetX);
    Ref<KidHead> _head;
    Ref<ThreeDeeCircle> _torso = makeCircleForm("torso");
    Ref<ThreeDeeCircle> _belly = makeCircleForm("belly"); ///< Never shown: it steers the body's outline.
    Ref<ThreeDeeCircle> _pelvis = makeCircleForm("pelvis");
    Ref<ThreeDeeDome> _waist;
    Ref<Shape> _bellyForm = make<Shape>();
    Limbs _arms = makeLimbs("torso", "elbow", "wrist", _torso, _dir);
    Limbs _legs = makeLimbs("pelvis", "knee", "ankle", _pelvis, -_dir);
    Ref<ThreeDeeDisc> _floorShadow;

    /// A shaded copy of the body, which shows only where the near arm casts its shadow.
    Ref<Shape> _armShadowFill = make<Shape>();
    Ref<Shape> _armShadowMask = make<Shape>();
    /// The head's shadow, which shows only on the torso.
    Ref<Shape> _headShadow = make<Shape>();
    Ref<Shape> _headShadowMask = make<Shape>();

    KidOutfit::Cloth _top;
    Stance _stance;
    Stance _stanceBeforeHug;
    double _inflateProg = 0;
    double _pivotProg = 0; ///< How far the head has turned to the viewer.
    double _footWiggleOsc = 0;
};

} // namespace quillory::letter_i
