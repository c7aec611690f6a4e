#pragma once

#include "letters/j/juggle/juggle_arm_three_dee.h"
#include "letters/j/juggle/juggle_ball_three_dee.h"
#include "letters/j/juggle/juggle_model.h"
#include "threedee/input/plane_translators.h"

namespace quillory::letter_j {

/// Shows the juggler's arms and balls. His plane is x = 0, and its anchor lies on his floor.
class JuggleRenderLetter : public ThreeDeePart {
public:
    JuggleRenderLetter(const Ref<ThreeDeePoint>& anchor, Ref<const JuggleModel> model, double scale,
                       int fadeColor, Ref<const HandShapes> handShapes);

    void addHand(Ref<JuggleHand> hand);
    /// The palette holds a child for each of the three balls.
    void addBall(Ref<JuggleBall> ball, const Palette& palette);
    void customRender(const ThreeDeeTransform& view) override;

    JuggleArmThreeDee& getArm(int index) const { return *_arms[index]; }
    JuggleBallThreeDee& getBall(int index) const { return *_balls[index]; }

private:
    Ref<const JuggleModel> _model;
    double _scl = 1;
    int _fadeColor = 0;
    Ref<const HandShapes> _handShapes;

    Array<Ref<JuggleArmThreeDee>> _arms;
    Array<Ref<JuggleBallThreeDee>> _balls;
    Ref<DepthContainer> _backArmLayer = addChild(make<DepthContainer>());
    Ref<DepthContainer> _dynamicLayer = addChild(make<DepthContainer>());
    Ref<CoordTranslator3DRoteZPlane> _touchTranslator = make<CoordTranslator3DRoteZPlane>(anchorPoint);
};

} // namespace quillory::letter_j
