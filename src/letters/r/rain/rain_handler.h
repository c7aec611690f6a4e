#pragma once

#include "geometry/bounds.h"
#include "runtime/array.h"
#include "runtime/object.h"
#include "threedee/three_dee_transform.h"
#include "timing/prog_counter.h"

namespace quillory {
class DepthContainer;
class PointGroup;
class PointSet;
class ThreeDeePoint;
} // namespace quillory

namespace quillory::letter_r {

class RainDrop;

/// Rain over the scene: drops fall in the letter's upright plane, show only inside a dome about the scene,
/// and splash on the outlines they are given or on the ground. It dies away while the robot is carried, and
/// sweeps past while it runs.
class RainHandler {
public:
    struct Colors {
        int drop = 0;
        int gleam = 0;
        int background = 0; ///< Far drops fade toward it.
    };

    RainHandler(const Ref<ThreeDeePoint>& anchor, const Ref<DepthContainer>& container,
                double letterThickness, const Colors& colors);
    ~RainHandler();

    /// From 0, a drop every 180 frames, to 1, as often as the device allows.
    void setFrequencyFactor(double factor);

    struct Robot {
        bool dragged = false;
        bool onGround = false;
    };

    /// The outlines are in the drops' plane but with y down, as the letter and the run model draw them.
    void step(Robot robot, PointGroup& outlines, double groundVel, const ThreeDeeTransform& view);
    void render(const ThreeDeeTransform& view);

    int numDrops() const { return _raindrops.count(); }
    double getActiveProg() const { return _activeCounter.getProg(); }
    double getDropSoundFactor() const { return _rainDropSoundFactor; }

private:
    static constexpr double DOME_R = 350;

    void stepStrength(Robot robot);
    void gatherBounds(const PointGroup& outlines);
    void addDrop(double centerX, double halfSpan, double letterXMin, const ThreeDeeTransform& view);
    void checkForVisible(RainDrop& drop) const;
    void checkForCollision(RainDrop& drop, const PointGroup& outlines);
    bool splashOnOutline(RainDrop& drop, const PointSet& outline, const Bounds& bounds);
    void splashOnGround(RainDrop& drop);
    void removeDrop(int index);

    Array<Ref<RainDrop>> _raindrops; ///< Oldest first.
    Array<Ref<RainDrop>> _spareDrops;
    Watch<DepthContainer> _container;
    double _dropCount = 0;
    double _dropCountMax = 180;
    double _shortestInterval = 0;
    Ref<ThreeDeePoint> _aPt;
    double _letterThickness = 0;
    bool _doDomeCutoff = true;
    Colors _colors;
    ProgCounter _activeCounter{180, 180};
    double _domeVizOffset = 0;
    double _domeVizRad = 0;
    double _domeOffsetX = 0;
    double _rainDropSoundFactor = 1;
    ProgCounter _rainSoundCounter{240};
    Array<Bounds> _setBounds;
    Bounds _allBounds;
    FloatArray
        _crossingFracs; ///< Where a drop's line crosses an outline, kept so that rain allocates nothing.
};

} // namespace quillory::letter_r
