#pragma once

#include "letters/p/parade/parade_decoration.h"
#include "threedee/forms/three_dee_circle.h"
#include "threedee/holes/three_dee_hole_no_mask.h"
#include "threedee/solids/three_dee_cylinder.h"
#include "threedee/three_dee_part.h"
#include "timing/prog_counter.h"

namespace quillory::letter_p {

/// The stick beside the drum: it swings with the beat, and a touch brings it down hard on the head.
class DrumStick : public ThreeDeePart {
public:
    DrumStick(const Ref<ThreeDeePoint>& anchor, double scale, const Palette& palette);

    /// `beat` swings the stick to the head at 1; `hit` lays it on the head at 1, with its tip swollen.
    void step(double beat, double hit);
    void updateRender(const ThreeDeeTransform& transform);

    double swingAngle() const { return _swingAngle; }
    double contactAngle() const { return _contactAngle; }
    double restAngle() const { return _restAngle; }

private:
    double _bulbR = 0;
    double _contactAngle = 0;
    double _restAngle = 0;
    double _restAngleBig = 0;
    Ref<ThreeDeePoint> _swivelHingePoint;
    Ref<ThreeDeeCircle> _bulb;
    Ref<ThreeDeeCylinder> _rod;
    double _swingAngle = 0;
};

/// A drum on the stem of its marcher, with braces round its shell, that rocks with the stride. A touch on the
/// marcher strikes it.
class ParadeDrum : public ParadeDecoration {
public:
    static constexpr int NUM_BRACES = 12;
    static constexpr double TOUCH_BEAT_LENGTH = 30;

    void setOscProg(double prog) { _oscProg = prog; }
    void onTouch(Point2d at) override;
    void step(double pan) override;
    void updateRender() override;

    const DrumStick& stick() const { return *_stick; }
    bool isDrumming() const { return _isDrumming; }

private:
    void configForms(ParadeMember& member, double scale, const Palette& palette) override;
    void drawBraces();

    Ref<ThreeDeePoint> _anchorPoint;
    Ref<ThreeDeePoint> _attachPoint;
    ThreeDeeTransform _localTransform;
    Ref<DepthContainer> _formShell = make<DepthContainer>();
    Ref<ThreeDeeCylinder> _baseForm;
    Ref<ThreeDeeHoleNoMask> _innerForm;
    Ref<Shape> _fluteLayer = make<Shape>();
    ThreeDeePointList _flutePointsFore;
    ThreeDeePointList _flutePointsAft;
    Ref<DrumStick> _stick;
    double _oscProg = 0;
    int _pipeSideColor = 0;
    int _pipeEndColor = 0;
    double _braceR = 0;
    ProgCounter _touchDrumBeatCounter{TOUCH_BEAT_LENGTH};
    bool _isDrumming = false;
};

} // namespace quillory::letter_p
