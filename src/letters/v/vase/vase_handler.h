#pragma once

#include "motion/spins/simple_spin_model.h"
#include "threedee/three_dee_part.h"
#include "touch/touch_handler.h"

namespace quillory {
class BezierGroup;
class BezierPath;
class BezierPathSequence;
class Palette;
class ThreeDeeCurvableSleeveWithSegmentedColors;
class ThreeDeeDisc;
} // namespace quillory

namespace quillory::letter_v {

/// The colours the vase takes as it becomes the vacuum cleaner's body and spout.
struct VacuumColors {
    int base = 0;
    int joint = 0;
    int spoutBase = 0;
    int spoutRim = 0;
    int spoutInner = 0;
};

/// The vase's body: a stack of discs round its profile, of which only the foot and the mouth are drawn.
class VaseForm : public ThreeDeePart {
public:
    VaseForm(const Ref<ThreeDeePoint>& anchor, int numDiscs);

    /// `wobble` shakes the discs sideways, more toward the top.
    void onBezierUpdate(const Ref<BezierPath>& profile, double wobble);
    void customRender(const ThreeDeeTransform& transform) override;

    /// The spans between the profile's drawn points carry colours: body, body, joint, spout base, rim.
    void setSectionColor(int section, int color);
    void setCapColor(int color);
    void setBaseColor(int color);

    int numDiscs() const { return _numDiscs; }

private:
    int _numDiscs = 0;
    Ref<ThreeDeeCurvableSleeveWithSegmentedColors> _baseForm;
    Ref<BezierPath> _currBez;
};

/// Dots that follow the vase's surface, wherever its profile goes.
class VasePattern : public ThreeDeePart {
public:
    /// The pattern lies in the unit square: x goes once round the vase, y from the foot to the mouth.
    VasePattern(const Ref<ThreeDeePoint>& anchor, Ref<BezierGroup> pattern, const Palette& decoration);

    /// Turns the profile in place into a graph of radius against height, which it leaves it as.
    void onBezierUpdate(BezierPath& profile);
    void customRender(const ThreeDeeTransform& transform) override;

    const Array<Ref<ThreeDeeDisc>>& dots() const { return _dots; }

private:
    Array<Ref<ThreeDeeDisc>> _dots;
    Ref<BezierGroup> _patternGroup;
};

/// The patterned vase, which a sideways stroke spins about its upright axis. Its shape travels from the intro
/// outline through the vase (or the face that the vase's outline makes) to the vacuum's body.
class VaseHandler : public ThreeDeePart {
public:
    VaseHandler(const Ref<ThreeDeePoint>& anchor, double spinPos, const Palette& palette,
                Invoker<void()> onTouch);

    void setVacuumColors(VacuumColors colors) { _vacuumColors = colors; }

    /// `intro` runs intro, vase, vacuum body; `spin` blends the vase toward the face.
    void setFormIntroAndProg(double intro, double spin);
    void setPatternFade(double alpha);

    /// Spins on, and sounds at `intensity` of the spin's speed.
    void step(double intensity);
    void customRender(const ThreeDeeTransform& transform) override;

    void setTouchActive(bool active);
    bool isBeingTouched() const { return _touchHandler->isEngaged(); }
    double getSpinVel() const { return _spinModel.vel; }
    double getSpinPos() const { return _spinModel.pos; }
    void setSpinVel(double vel) { _spinModel.vel = vel; }

    const Ref<VaseForm>& form() const { return _vaseForm; }
    const Ref<VasePattern>& pattern() const { return _vasePattern; }
    const Ref<BezierPathSequence>& profile() const { return _introBezier; }

private:
    void onTouch(const Ref<TouchTracker>&);
    void blendInVacuumColors(double fraction);

    Ref<ThreeDeePoint> _spinAnchor;
    Ref<BezierPathSequence> _vaseBezier;
    Ref<BezierPathSequence> _introBezier;
    Ref<VaseForm> _vaseForm;
    Ref<VasePattern> _vasePattern;
    Ref<TouchHandler> _touchHandler;
    SimpleSpinModel _spinModel;
    ThreeDeeTransform _vaseTransform;
    Invoker<void()> _onTouchCallback;

    VacuumColors _vacuumColors;
    int _bottomColor = 0;
    int _bodyColor = 0;
    int _rimColor = 0;
    int _innerColor = 0;
};

} // namespace quillory::letter_v
