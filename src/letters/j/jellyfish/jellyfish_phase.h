#pragma once

#include "letters/j/jellyfish/jellyfish_handler.h"
#include "threedee/input/touch_view_sphere_cumulative.h"

namespace quillory::letter_j {

/// Three jellyfish in a space of their own, which a drag turns. Those that are awake follow their places on
/// a circle that rolls and slowly tumbles.
class JellyfishPhase : public Sprite {
public:
    JellyfishPhase(const BezierGroup& head, const Palette& palettes, int bgColor);

    void step();
    void setTouchActive(bool active);
    /// The word hangs among them, in the middle of the space's depth.
    void setLabel(Ref<DisplayObject> label) { _label = addChild(std::move(label)); }

    int countActiveModels() const;
    bool allJellyfishActive() const { return countActiveModels() == _jellyFish.count(); }

private:
    void updateGuidePoints();
    double getOscDiff(int index) const;
    void layerJellyfish();
    void layerLabel();

    Ref<ThreeDeePoint> _anchorPoint;
    Array<Ref<JellyFishHandler>> _jellyFish;
    TouchViewSphereCumulative _touchSphere;
    ThreeDeeTransform _guideTransform;
    double _guidePointRotation = 0;
    double _guideCenterOscillation = 0;
    Ref<DisplayObject> _label;
};

} // namespace quillory::letter_j
