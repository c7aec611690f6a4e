#pragma once

#include "display/shape.h"
#include "threedee/three_dee_part.h"
#include "timing/prog_counter.h"

namespace quillory {
class ThreeDeeCircle;
} // namespace quillory

namespace quillory::letter_r {

/// A ring of tiny balls that fly out along the struck surface, hop, and shrink away.
class ThreeDeeRainDropSplash : public ThreeDeePart {
public:
    ThreeDeeRainDropSplash(const Ref<ThreeDeePoint>& anchor, double radius);

    /// The surface's direction in the upright plane; the ring lies across it and the depth.
    void setTiltAngle(double angle);
    void setProg(double prog);
    void setColor(int color) override;
    void customRender(const ThreeDeeTransform& transform) override;

private:
    struct Ball {
        Ref<ThreeDeeCircle> circle;
        Point3d spread;    ///< Where it lands at the end.
        double hop = 0;    ///< Height above its place on the ring.
        double hopVel = 0; ///< Upward, per frame.
    };

    double _initR = 0;
    double _angOffset = 0;
    Array<Ball> _balls;
};

/// A drop that falls in the upright plane at its own depth, and splashes on what it meets.
///
/// Drops are used again once their splash is over: `restart` makes a new one of an old.
class RainDrop : public ThreeDeePart {
public:
    struct Start {
        double depth = 0;
        Point2d pos;
        Point2d vel;
        bool domeCutoff = true; ///< It shows only once it is inside the dome, and fades in.
    };

    explicit RainDrop(const Ref<ThreeDeePoint>& anchor);

    void restart(const Start& start);
    void setColors(int dropColor, int gleamColor);
    void step(double groundVel);
    void render(const ThreeDeeTransform& transform);
    void setToSplash(double surfaceAngle, bool onGround);

    bool isComplete() const { return _splashCounter.isComplete(); }
    Point2d getPos2d() const { return _currPos; }
    void setPos2d(Point2d pos);
    Point2d getVel2d() const { return _vel2d; }
    bool isFalling() const { return !_isSplashing; }
    Point3d getPos3d() const { return getCoords(); }
    Point2d getVizCoords() const { return anchorPoint->vPoint(); }
    void setViz(bool viz) { _isViz = viz; }
    bool isVisible() const { return _introCounter.getCount() > 0; }
    /// Its fade-in, and so its share of its own colour.
    double getIntroProg() const { return _introCounter.getProg(); }

private:
    static constexpr double SPLASH_LENGTH = 20;
    static constexpr double HALF_WIDTH = 6;
    static constexpr double HALF_HEIGHT = 8;

    void updatePos() { setCoords(_currPos.x, aY(), _currPos.y); }

    ProgCounter _splashCounter{SPLASH_LENGTH};
    ProgCounter _introCounter{1};
    Ref<Shape> _dropForm = make<Shape>();
    Ref<Shape> _gleam = make<Shape>();
    Ref<ThreeDeeRainDropSplash> _splashForm;
    Point2d _currPos;
    Point2d _vel2d;
    bool _isSplashing = false;
    Point2d _gleamOffset;
    Ref<ThreeDeePoint> _normal;
    bool _isViz = false;
    bool _trackGround = false;
};

} // namespace quillory::letter_r
