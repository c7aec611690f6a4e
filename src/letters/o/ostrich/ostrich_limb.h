#pragma once

#include "threedee/three_dee_part.h"

#include <string_view>

namespace quillory {
class ObjPosSet;
class ObjPosSetBlended;
class Sprite;
class ThreeDeeCircle;
} // namespace quillory

namespace quillory::letter_o {

/// A limb made of round pieces read from a placement set, kept by label. Some are drawn; others only steer
/// the curved bridges between the drawn ones.
class OstrichLimb3d : public ThreeDeePart {
public:
    using ThreeDeePart::ThreeDeePart;

    void initForms(const ObjPosSet& set);
    void hideForm(std::string_view label);
    void updateForms(const ObjPosSet& set);
    const Ref<ThreeDeeCircle>& getForm(std::string_view label) const;
    void renderForms(const ThreeDeeTransform& transform);
    const Array<Ref<ThreeDeeCircle>>& forms() const { return _forms; }

protected:
    void placeForm(ThreeDeeCircle& form, std::string_view label, const ObjPosSet& set) const;

private:
    Array<std::string> _labels;
    Array<Ref<ThreeDeeCircle>> _forms;
};

/// A toe, which curls down as its foot lifts.
class OstrichToe3d : public OstrichLimb3d {
public:
    OstrichToe3d(const Ref<ThreeDeePoint>& footPoint, double scale);
    void setStepProg(double prog);
    Array<Ref<ThreeDeeCircle>> getShadowSources() const;
    void customRender(const ThreeDeeTransform& transform, const ThreeDeeCircle& ankle);
    void setColor(int color) override;

private:
    Ref<ObjPosSetBlended> _objPosSet;
};

/// A leg: thigh, knee and ankle joined by smooth bridges, and two toes.
class OstrichLeg3dSimple : public OstrichLimb3d {
public:
    /// -1 for the near leg, +1 for the far one.
    OstrichLeg3dSimple(const Ref<ThreeDeePoint>& anchor, int side);

    void arrange(Point2d hip, Point2d knee, Point2d ankle, Point2d foot);
    void setStepProg(double prog);
    void setColors(int fill, int bigToeColor, int smallToeColor);
    Array<Ref<ThreeDeeCircle>> getShadowSources() const;
    void customRender(const ThreeDeeTransform& transform) override;

private:
    int _side;
    Ref<Sprite> _drawLayer;
    Ref<ThreeDeeCircle> _thighOval;
    Ref<ThreeDeeCircle> _kneeCircle;
    Ref<ThreeDeeCircle> _ankleCircle;
    Ref<ThreeDeePoint> _footPoint;
    Ref<OstrichToe3d> _bigToe;
    Ref<OstrichToe3d> _smallToe;
    Ref<ThreeDeeCircle> _thighProjectionCircle;
    Ref<ThreeDeeCircle> _kneeToThighProjectionCircle;
    Ref<ThreeDeeCircle> _kneeToAnkleProjectionCircle;
    Ref<ThreeDeeCircle> _ankleToKneeProjectionCircle;
    double _thighDir = 0;
    double _kneeDir = 0;
    double _thighExt = 0;
    int _fillColor = 0;
};

} // namespace quillory::letter_o
