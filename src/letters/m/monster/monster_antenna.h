#pragma once

#include "geometry/bezier/bezier_point_batch.h"
#include "threedee/forms/three_dee_loose_shape.h"
#include "threedee/three_dee_part.h"

namespace quillory {
class BezierPath;
class Palette;
class Shape;
class ThreeDeeDome;
class ThreeDeeHoleNoMask;
} // namespace quillory

namespace quillory::letter_m {

/// One of the two antennae that grow out of the monster's head: a stem ending in a ball with an eye.
class MonsterAntenna : public ThreeDeePart {
public:
    static constexpr double STEM_THICKNESS = 20;

    /// The eye's shell goes into the container, in front of the body.
    MonsterAntenna(const Ref<ThreeDeePoint>& anchor, double radius, DepthContainer& container);

    void setColors(const Palette& palette);

    /// The stem grows first and is full at 0.6; the ball swells in the second half.
    void setGrowth(double growth);
    void updateRender(const ThreeDeeTransform& transform, const BezierPath& path);

private:
    Ref<ThreeDeeDome> tipBallDome;
    Ref<Shape> tipBallSemiDisc;
    Ref<ThreeDeeHoleNoMask> eyeHole;
    Ref<Sprite> eyeShell = make<Sprite>();
    BezierPointBatch pointBatch{40, true};
    int _stemColor = 0;
    double _r = 0;
    double _currR = 0;
    double _antennaProg = 0;
    double _antennaThicknessProg = 0;
};

/// The pad under one of the monster's feet: a rim and a sole lying flat on the ground.
class MonsterHeel : public ThreeDeePart {
public:
    MonsterHeel(const Ref<ThreeDeePoint>& hinge, const BezierPath& outer, const BezierPath& inner,
                int sideColor, int heelColor, int faceColor);

    /// 0 shrinks both outlines to the heel's anchor.
    void setScale(double scale);
    void customRender(const ThreeDeeTransform& transform) override;

private:
    static constexpr int NUM_POINTS = 24;
    Ref<ThreeDeeLooseShape> configShape(const BezierPath& path);

    Ref<ThreeDeeLooseShape> outerShape;
    Ref<ThreeDeeLooseShape> innerShape;
};

} // namespace quillory::letter_m
