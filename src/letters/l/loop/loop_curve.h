#pragma once

#include "letters/l/loop/loop_rung.h"

namespace quillory::letter_l {

/// A foot on a rung. Rungs are counted on along both laps, so that the second lap presses from underneath.
struct RungPress {
    int rung = 0;
    double amount = 0;
};

/// The ring of logs: one lap of evenly spaced rungs, of which the far ones fade into the background.
class LoopCurve {
public:
    static constexpr int NUM_RUNGS = 56;

    LoopCurve(const Ref<ThreeDeePoint>& anchor, const LogStyle& style, int fadeColor, const LoopCache& band);

    void addToContainer(DepthContainer& container);

    /// Follows a change of the band.
    void updateFromCache();

    /// Rungs that are not named spring back.
    void update(const Array<RungPress>& presses);

    void updatePoints(const ThreeDeeTransform& view);
    /// `pixelsPerUnit` is the scale of the rungs' space on screen, and `stage` the box of it that shows.
    void updateRender(const ThreeDeeTransform& view, double pixelsPerUnit, const Bounds& stage);

    /// At 0 the far side of the ring is lost in the background; at 1 it is only hazy.
    void setFadeIn(double prog) { _fadeProg = prog; }
    double getFadeForDepth(double depth) const;

    /// Any index is wrapped onto the lap.
    LoopRung& getRung(int index) const { return *_rungs[wrapIndex(index, NUM_RUNGS)]; }
    BandFrame getRungFrame(int index) const;

    /// The depth of the rung nearest to a place, given in laps.
    double getSurfaceDepthAtProg(double laps) const { return getRung(roundToInt(NUM_RUNGS * laps)).depth(); }

    void setRungsVisible(bool visible);

    /// Renders a rung only if it is hidden, to have it ready for when it shows.
    void renderHiddenRung(int index, const ThreeDeeTransform& view, double pixelsPerUnit);

private:
    void updateFadeRange();

    const LoopCache& _band;
    Array<Ref<LoopRung>> _rungs;
    int _fadeColor = 0;
    double _fadeProg = 0;
    double _maxFade = 0;
    FloatPair _fadeDepths; ///< Where the fade begins, and where it is full.
};

} // namespace quillory::letter_l
