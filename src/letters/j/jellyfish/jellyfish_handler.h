#pragma once

#include "letters/j/jellyfish/jellyfish_render.h"
#include "touch/touch_handler.h"

namespace quillory::letter_j {

/// One jellyfish and the touches on its bell. The first wakes it; a finger that stays leads it about.
class JellyFishHandler : public Object {
public:
    /// How it arrives, and where it belongs on the circle that all three swim round.
    struct Start {
        std::string_view palette;
        Point3d pos;
        double driftZ = 0;
        double facingZ = 0;
        double facingX = 0;
        double guideFrac = 0;
    };

    JellyFishHandler(const Ref<ThreeDeePoint>& anchor, const Start& start, const BezierGroup& head,
                     const Palette& palettes, int bgColor, double guideRadius);

    void step(const ThreeDeeTransform& view, const ThreeDeeTransform& guideTransform, double pulseNudge);
    /// It dims as it swims away, down to the depth `dimmestY`.
    void updateRender(const ThreeDeeTransform& view, double dimmestY);
    void setTouchActive(bool active) { _touchHandler.setActive(active); }

    const Ref<JellyfishRender>& getRender() const { return _render; }
    double getOscVal() const { return _model->getOscVal(); }
    bool isActive() const { return _model->isActive(); }
    double depth() const { return _render->depth(); }
    bool headOverlaps(const JellyFishHandler& other) const;

private:
    static constexpr double GRIP_LENGTH = 10;

    void onHeadTouch(const Ref<TouchTracker>& touch);
    void stepDrag();

    Ref<JellyfishModel> _model;
    Ref<JellyfishRender> _render;
    int _bgColor = 0;
    Point3d _guidePoint;
    TouchHandler _touchHandler;
    ProgCounter _dragCounter{GRIP_LENGTH};
    Point2d _touchCoords;
    bool _isDragTouch = false;
};

} // namespace quillory::letter_j
