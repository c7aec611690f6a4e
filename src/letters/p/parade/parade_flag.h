#pragma once

#include "display/depth_container.h"
#include "letters/p/parade/parade_decoration.h"
#include "motion/springs/simple_oscillator.h"
#include "threedee/forms/three_dee_loose_shape.h"
#include "threedee/solids/three_dee_cylinder.h"

namespace quillory {
class BezierPath;
}

namespace quillory::letter_p {

/// The first marcher's flag. Its pole starts where the pinwheel's stick stood and moves onto the marcher as
/// the cloth unrolls from its top. The cloth is the trail of a point that circles a loop and drifts back, so
/// it streams and ripples; it tapers, lags when the marcher is dragged, and wraps round the pole.
class ParadeFlag : public ParadeDecoration {
public:
    static constexpr double POLE_R = 6;
    static constexpr int MAX_TRAIL = 252;

    void setIntro(double prog);
    /// The pinwheel's stick: its tip in the marcher's space, and which way it points.
    void setInitCoords(Point2d tip, double angle);
    /// Fills the trail.
    void initStep();
    void step(double pan) override;
    void updateRender() override;

    /// The middle of the pole in the marcher's space, as it will be drawn.
    Point2d poleCentre() const;
    int numRenderPts() const { return _numRenderPts; }
    const Shape& cloth() const { return *_renderForm; }

private:
    void configForms(ParadeMember& member, double scale, const Palette& palette) override;
    void placeRotationShell();
    void wrapRoundThePole(double wave);
    void placeCloth();
    void drawCloth();
    int clothColor(const ThreeDeePoint& point) const;

    PointArray _trailArray;
    ThreeDeePointList _renderPointsTop;
    ThreeDeePointList _renderPointsBottom;
    Point2d _currPos{};
    double _currAng = 0;
    Ref<Shape> _behindPoleForm = make<Shape>();
    Ref<Shape> _renderForm = make<Shape>();
    int _pointFreq = 1;
    int _numPts = 0;
    int _numRenderPts = 0;
    Ref<ThreeDeeCylinder> _pole;
    Ref<BezierPath> _motionPath;
    double _yMin = 0;
    double _yMax = 1;
    Ref<ThreeDeePoint> _anchorPoint;
    double _flagH = 0;
    double _maxFlagH = 0;
    double _poleL = 0;
    double _flagOsc = 0;
    double _poleZ = 0;
    double _initPoleZ = 0;
    double _finalPoleZ = 0;
    double _poleOffsetZ = 0;
    Ref<ThreeDeeLooseShapeSet> _poleWrap = make<ThreeDeeLooseShapeSet>();
    ThreeDeePointList _topPolePts;
    ThreeDeePointList _btmPolePts;
    double _poleArc = 0;
    Ref<ThreeDeePoint> _poleBulgePointTop;
    Ref<ThreeDeePoint> _poleBulgePointBtm;
    Ref<ThreeDeePoint> _poleBulgePointMid;
    int _lightColorA = 0;
    int _lightColorB = 0;
    int _darkColor = 0;
    Ref<DepthContainer> _renderShell = make<DepthContainer>();
    Ref<Sprite> _rotationShell = make<Sprite>();
    double _initZ = 585;
    Point2d _initPos{};
    double _roteProg = 0;
    double _poleIntroProg = 0;
    double _introProg = 0;
    SimpleOscillator2d* _motionOscillator = nullptr;
};

} // namespace quillory::letter_p
