#pragma once

#include "letters/q/ducks/duck.h"

namespace quillory {
class BezierGroup;
} // namespace quillory

namespace quillory::letter_q {

/// Ducks that walk in along their paths on the ground, stand and answer the letter, and run off.
class DuckHerd : public Object {
public:
    struct Options {
        double scale = 1;
        double groundHeight = 0;
        const Palette* palette = nullptr;
        bool doTinting = false; ///< Ducks farther back take more of the tint.
        int oddIndex = -1;      ///< The one duck in the other colours.
        std::string_view name;  ///< Of the touch targets: one, or numbered from 0.
    };

    /// One duck for each path of the group, in order of their labels.
    DuckHerd(const Ref<ThreeDeePoint>& anchor, const BezierGroup& paths, const Options& options);

    void activate(DepthContainer& container);
    void deactivate();
    void gather();
    void disperse();

    /// The ducks answer in turn.
    void respondToQuack();
    void step(Point3d lookTarget);
    void updateRender(const ThreeDeeTransform& transform);

    int getNumQuacks() const;
    bool allAtEndOfPaths() const;
    void offsetX(double x) { _anchorPoint->x = x; }
    const Array<Ref<Duck>>& getDucks() const { return _ducks; }

private:
    static constexpr double PATH_SCALE = 3.5;
    static constexpr double MAX_TINT = 0.25;

    Ref<ThreeDeePoint> _anchorPoint;
    Array<Ref<Duck>> _ducks;
    FloatPair _yRange{-INF, INF}; ///< The farthest and the nearest of the places where they stop.
    int _tintColor = 0;
    bool _doTinting = false;
};

} // namespace quillory::letter_q
