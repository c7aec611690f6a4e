#pragma once

#include "geometry/bezier/bezier_path.h"
#include "geometry/morph/point_sequence.h"
#include "motion/springs/simple_angle_oscillator.h"
#include "threedee/three_dee_element.h"

namespace quillory::letter_w {

/// One of the walrus's two flippers: an outline laid along a short spine that bends on a damped spring, so
/// that it sways as the letter bounces and claps against its twin. Its digit tips are rounded off.
class WalrusFlipper : public ThreeDeeElement {
public:
    static constexpr double SPINE_SEGMENT = 132;
    static constexpr double SHAPE_TURN = HALF_PI;
    static constexpr double SHAPE_SCALE = 1.65;
    static constexpr double OUTLINE_WIDTH = 10;
    static constexpr double TIP_RADIUS = 5;
    static constexpr double SPINE_DRAG = 0.85;
    static constexpr double MOTION_FACTOR = 0.002;

    /// Side +1 is the rear flipper, -1 the front one.
    WalrusFlipper(const Ref<ThreeDeePoint>& anchor, int side, int color);

    /// From apart (0) to clapped together (1).
    void setFlapOsc(double closure);
    void setIntroProg(double prog);
    /// From the "right" outline (0) to the "left" one (1).
    void setFlapAnim(double prog) { flipperPoints->setProg(prog); }
    /// Takes the root's height, whose changes push the spine.
    void step(double y);
    /// Lays the outline along the spine, turned in the letter's plane by `angle`.
    void customRender(const ThreeDeeTransform& transform, double angle);

    double spineAngle() const { return spineFlap.getPos(); }
    double restAngle() const { return _targetAng; }
    const IntArray& tipIndices() const { return _tipIndices; }
    int numOutlinePoints() const { return flipperPoints->numPoints(); }

private:
    void updateSpine();
    void drawOutline();

    SimpleAngleOscillator spineFlap;
    Ref<BezierPath> spineBezier;
    PointArray _spineNodes = PointArray::filled(3);
    Ref<PointSetBlended> flipperPoints;
    ThreeDeePointList flipperPoints3D;
    double maxOutlinePtsX = 1;
    Ref<ThreeDeePoint> spineRootPoint;
    int _color = 0;
    double _anchorY = 0;
    int _side = 1;
    double _introProg = 0;
    double _targetAng = 0;
    IntArray _tipIndices;
    int _vertexShift = 0;
};

} // namespace quillory::letter_w
