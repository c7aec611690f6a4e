#pragma once

#include "letters/u/face/u_part.h"
#include "timing/prog_counter.h"

namespace quillory {
class Palette;
class Shape;
class ThreeDeeCurvableSleeveWithSegmentedColors;
class ThreeDeeDisc;
class TouchVector;
} // namespace quillory

namespace quillory::letter_u {

/// Where the large eye looks, on the stage: at the newest finger, at a point that the scene names for a
/// while, or, when nobody touches, at a random point now and then. It moves to each new aim in a short
/// swing and then follows it.
class U_LookTracker {
public:
    static constexpr int MOVE_LENGTH = 10;

    explicit U_LookTracker(Point2d stageSize);

    /// Repeated every frame under one name, the override follows a moving point without starting over.
    void setLookCoordsOverride(std::string_view name, Point2d point, int frames);
    void step();
    Point2d trackPos() const { return _trackPos; }
    Point2d target() const { return _currTargetCoords; }

private:
    static double getResetLength();
    void resetTracker();

    Point2d _stageSize;
    Ref<TouchVector> _currTarget;
    Point2d _initTrackPos;
    Point2d _trackPos;
    Point2d _currTargetCoords;
    ProgCounter _trackCounter{MOVE_LENGTH};
    ProgCounter _touchResetCounter{getResetLength()};
    bool _override = false;
    std::string _overrideName;
};

/// The U's large eye: a dome of white, iris and pupil that bows toward what it looks at, with a glint, and
/// a lower lid that sags as a dark bag while the U is upset and rises into a smile once it is happy.
class U_EyeLarge : public U_Part {
public:
    static constexpr int NUM_EYE_POINTS = 10;

    U_EyeLarge(const Ref<ThreeDeePoint>& anchor, const Palette& palette, int lidColor, Point2d stageSize);

    void setSize(double width, double height) override;
    void setGrow(double grow) override;
    void step() override;
    void customRender(const ThreeDeeTransform& transform) override;

    double getCurrRad() const { return _currRad; }
    void setEyelidEmerge(double emerge) { _eyeLidEmerge = emerge; }
    void setLookCoords(std::string_view key, Point2d global, int frames) {
        _lookTracker.setLookCoordsOverride(key, global, frames);
    }
    const U_LookTracker& lookTracker() const { return _lookTracker; }
    /// The factor by which the lid's inner edge is drawn: above 1 it sags as a bag.
    double lidFactor(double gazeY) const;

protected:
    void setTouchProg(double prog) override { _touchProg = prog; }

private:
    static constexpr double RAD_RATIO = 0.5; ///< The dome's depth over its radius.

    void applyRads(Point2d gaze);
    void drawBottomLid(Point2d gaze);

    Ref<ThreeDeeCurvableSleeveWithSegmentedColors> _form;
    Ref<ThreeDeeDisc> _gleam;
    Vector3D _gleamOrient;
    Ref<Shape> _bottomLid;
    U_LookTracker _lookTracker;
    double _rB = 0; ///< The dome's radius.
    double _rA = 0; ///< The dome's depth.
    double _touchProg = 0;
    double _currScale = 1;
    double _currRad = 0;
    double _eyeLidEmerge = 0;
    int _lidColor = 0;
    int _unhappyFillColor = 0;
};

} // namespace quillory::letter_u
