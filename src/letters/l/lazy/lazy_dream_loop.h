#pragma once

#include "display/color_tools.h"
#include "letters/l/loop/loop_cache.h"
#include "threedee/three_dee_part.h"
#include "timing/prog_counter.h"

namespace quillory::letter_l {

/// One dot of the dream. It swells and shrinks at moments of its own.
class LazyDreamLoopNode : public ThreeDeePartAlias {
public:
    explicit LazyDreamLoopNode(const Ref<ThreeDeePoint>& anchor);

    /// Where its place in the ring lies on screen, wherever the dot has flown.
    Point2d placeOnScreen() const { return anchorOnScreen(); }

    /// Takes up a place in the ring, a little to one side.
    void placeNear(Point3d place) { setCoords(place + _jitter); }

    void setAppearProg(double prog) { _appearProg = fractionBetween(_appearFrom, _appearTo, prog); }

    /// Flies from the finger, and shrinks as `life` falls from 1.
    void stepBreakup(double life, Point2d finger);

    void drawToGraphics(Graphics& graphics, int color) const;

private:
    Point3d _jitter;
    double _appearFrom = 0;
    double _appearTo = 0;
    double _lifeAtVanishing = 0;
    double _appearProg = 0;
    double _scale = 1;
    Point2d _pushVel;
    Point2d _offset;
};

/// A slowly turning, twisted ring of dots: the loop of logs in small.
class LazyDreamLoop : public ThreeDeePart {
public:
    /// The nearest dot has the first colour and the farthest the second.
    LazyDreamLoop(const Ref<ThreeDeePoint>& anchor, double scale, ColorBlender colors);

    void step();
    void customRender(const ThreeDeeTransform& transform) override;

    void setAppearProg(double prog);
    void stepDissolve(Point2d finger);
    bool isDissolved() const { return _dissolveCounter.isComplete(); }
    double getDissolveProg() const { return _dissolveCounter.getProg(); }

    /// The middle of the ring on its own point, and how far its dots lie from there on average.
    Point3d getCenter() const { return _center; }
    double getRadius() const { return _radius; }

    /// Outlines the ring's middle row of dots as it was last drawn, drawn toward `center` by `share`.
    void traceRim(Pen& pen, Point2d center, double share) const;

private:
    static constexpr double DISSOLVE_LENGTH = 20;

    void measureRing();

    LoopCache _loopCache;
    Array<Ref<LazyDreamLoopNode>> _nodes;
    Array<LazyDreamLoopNode*> _drawingOrder;
    ColorBlender _colors;
    ProgCounter _dissolveCounter{DISSOLVE_LENGTH};
    double _phase = 0;
    FloatPair _depthRange; ///< The y of the nearest dot and of the farthest.
    Point3d _center;
    double _radius = 0;
};

} // namespace quillory::letter_l
