#pragma once

#include "letters/s/socks/tube_outline.h"
#include "threedee/tubes/hollow_tube.h"
#include "timing/prog_counter.h"

namespace quillory {
class BezierPath;
class Shape;
} // namespace quillory

namespace quillory::letter_s {

/// Where a sock draws itself: the far half of its rings, the near half, and its dark opening.
struct SockLayers {
    Shape& farHalf;
    Shape& nearHalf;
    Shape& opening;
};

/// How a sock looks, and what it is coloured with.
struct SockLook {
    int numSegs = 0;
    int pointsPerRing = 0;
    int numStripes = 0;
    int stripeOffset = 0;
    int innerColor = 0;
};

/// A striped tube laid along a path, whose outline blends from a rolled-up sock into a long one, with its
/// opening drawn as a dark disc.
class SockRender : public ThreeDeePart {
public:
    SockRender(const Ref<ThreeDeePoint>& anchor, const SockLook& look, const IntArray& stripeColors,
               TubeOutline rolledUp, TubeOutline rolledOut);

    /// The sock runs `length` along the path from `start` eased towards `end` by the progress. A reversed
    /// sock opens at its far end.
    struct Placement {
        double length = 0;
        double start = 0;
        double end = 0;
        bool reversed = false;
        double prog = 0;
    };
    void updateRender(const SockLayers& layers, const BezierPath& path, const Placement& placement,
                      const ThreeDeeTransform& transform);

    ThreeDeeStripedTube& getForm() { return *_form; }

private:
    void layRings(const BezierPath& path, const Placement& placement);
    void drawGroups(const SockLayers& layers, bool reversed);
    void drawOpening(Shape& layer, const ThreeDeeTransform& transform);

    Ref<ThreeDeeStripedTube> _form;
    Ref<ThreeDeeVirtualDiscFixedArc> _endDisc;
    TubeOutline _sockDataA;
    TubeOutline _sockDataB;
    int _numSegs = 0;
    int _innerColor = 0;
};

/// One of the two socks on the stem: rolled up at a far tip until it is released, then rolling out along the
/// stem to its middle, then drawn tight.
class Sock : public ThreeDeePart {
public:
    static constexpr double FLOW_LENGTH = 60;
    static constexpr double POST_COMPLETE_LENGTH = 60;

    /// The top sock sits at the end of the stem's path, the other at its start.
    Sock(const Ref<ThreeDeePoint>& anchor, double initLength, double endLength, const SockLook& look,
         const IntArray& stripeColors, bool isTop);

    void releaseFromStart() { _isReleased = true; }
    bool isReleased() const { return _isReleased; }

    /// A drag boost draws the sock tight at once.
    void step(bool dragBoost);

    bool flowComplete() const { return _flowComplete; }
    bool isPostComplete() const { return _postCompleteCounter.isComplete(); }
    bool totallyComplete() const { return isPostComplete(); }
    double getRawFlowProg() const { return _flowCounter.getProg(); }
    double getPostCompleteProg() const { return _postCompleteCounter.getProg(); }
    double getSockLength() const { return _sockLength; }
    SockRender& getRender() const { return *_sockRender; }

    void updateRender(const SockLayers& layers, const ThreeDeeTransform& transform, const BezierPath& path,
                      double pathLength, double center);

    /// Along the path, from the sock's edge nearer the centre to the centre; 0 once rolled out.
    double getDistOfNearestEdgeToCenter(double pathLength, double center) const;

private:
    Ref<SockRender> _sockRender;
    ProgCounter _flowCounter{FLOW_LENGTH};
    ProgCounter _postCompleteCounter{POST_COMPLETE_LENGTH};
    bool _flowComplete = false;
    bool _isReleased = false;
    double _easedFlowProg = 0;
    double _sockLength = 0;
    bool _isTop = false;
    double _initLength = 0;
    double _endLength = 0;
};

} // namespace quillory::letter_s
