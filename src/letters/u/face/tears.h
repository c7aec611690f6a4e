#pragma once

#include "display/sprite.h"
#include "threedee/three_dee_part.h"
#include "timing/prog_counter.h"

namespace quillory {
class ThreeDeeCircle;
class ThreeDeeTransform;
} // namespace quillory

namespace quillory::letter_u {

/// Where a tear lands: a ring of little balls that spread over the floor, hop and shrink away.
class TearDropSplash : public ThreeDeePart {
public:
    static constexpr int NUM_BALLS = 7;

    TearDropSplash(const Ref<ThreeDeePoint>& anchor, double tearRadius, int color);

    void restart();
    void setSplashProg(double prog);
    void updateRender(const ThreeDeeTransform& transform);

private:
    struct Ball {
        Ref<ThreeDeeCircle> circle;
        Point3d ring; ///< Its place on the ring at the end.
        double hop = 0;
        double hopVel = 0;
    };

    double _initR = 0;
    Array<Ball> _balls;
};

/// One tear: a drop pointed at its rear, that flies out of the eye, falls, and splashes on the floor.
class TearDrop : public ThreeDeePart {
public:
    static constexpr double RADIUS = 10;

    TearDrop(const Ref<ThreeDeePoint>& anchor, int color);

    /// Sends the tear off again from a place, in the face's plane with z up and y the depth.
    void launch(Point3d pos, Point3d vel);
    void step();
    void customRender(const ThreeDeeTransform& transform) override;

    bool isComplete() const { return _isComplete; }
    bool isSplashing() const { return _isSplashing; }
    Point3d pos() const { return _pos; }

private:
    void splash();

    Point3d _pos;
    Point3d _vel;
    Ref<TearDropSplash> _splash;
    ProgCounter _splashCounter{30};
    ProgCounter _growCounter{10};
    int _fillColor = 0;
    bool _isSplashing = false;
    bool _isComplete = false;
};

/// The tears of the upset U. They spring from round the large eye, faster while it is touched, and stop
/// once the U cheers up.
class TearManager : public Sprite {
public:
    TearManager(const Ref<ThreeDeePoint>& anchor, Point2d eyeOnFace, int color);

    void setFrequencyFactor(double factor) { _freqFactor = factor; }
    /// The floor's depth under the face.
    void setYOffset(double y);
    void step(const ThreeDeeTransform& transform, double faceX, double faceZ, double eyeRadius,
              double eyeTouch);
    void customRender(const ThreeDeeTransform& transform);

    int numTears() const { return _tears.count(); }
    const Array<Ref<TearDrop>>& tears() const { return _tears; }
    double lastReleaseAngle() const { return _lastReleaseAngle; }

private:
    void spawnTear(Point2d from, double eyeRadius, double eyeTouch);

    Ref<ThreeDeePoint> _floorAnchor;
    Point2d _baseCoordsOnFace;
    Array<Ref<TearDrop>> _tears;
    Array<Ref<TearDrop>> _spareTears; ///< Tears that have splashed, kept to be wept again.
    ProgCounter _newTearTimer{10};
    ProgCounter _firstTearCounter{60};
    double _freqFactor = 0;
    double _lastReleaseAngle = 0;
    int _tearColor = 0;
};

} // namespace quillory::letter_u
