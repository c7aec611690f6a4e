#pragma once

#include "display/depth_container.h"
#include "display/sprite.h"
#include "geometry/points/point_set.h"
#include "letters/z/zoom/zoom_pane_disc.h"
#include "motion/springs/simple_oscillator.h"
#include "threedee/three_dee_transform.h"

namespace quillory {
class Palette;
class TouchHandler;
class TouchTracker;
} // namespace quillory

namespace quillory::letter_z {

class EyelidForm;
class ZoomPaneForest;
class ZoomPaneSky;
class ZoomPaneStars;

/// A look point that wanders slowly round the middle, nearer or further out.
class EyeTrackPointCircular {
public:
    /// `throttle` 0 holds the point at the middle, 1 lets it wander fully.
    void step(double throttle);
    Point2d trackPos;

private:
    double _trackOsc = 0, _radOsc = 0, _radVelOsc = 0, _throttle = 0;
};

/// The zebra's eye seen up close, and the tunnel behind it: the stripes round the eye hole and three
/// discs one inside the other, a forest, a sky and the stars. A lid covers the eye until it is dragged
/// open; the finger spins the forest and the sky, and holding the stars spins both the other way. The zoom
/// carries the panes toward the viewer one after another, each dropped once the next fills the screen.
class ZoomEyeHandler : public Sprite {
public:
    static constexpr double LID_DRAG_LENGTH = 325;

    struct StripeSetup {
        PointSets stripes;
        int midIndex = 2;
        double eyeRad = 0;
        Point2d eyeCenter;
        double eyeAngle = 0;
        int faceWhite = 0, faceBlack = 0, sideWhite = 0, sideBlack = 0;
        Ref<Palette> lidPalette;
        int lidColor = 0;
        double zoom = 1;
        int background = 0;
    };

    ZoomEyeHandler(double width, double height, const Palette& palette);
    ~ZoomEyeHandler() override;

    void setStripePointsAndEyeRad(const StripeSetup& setup);
    void setTouchActive(bool on);
    void setZoom(double zoom);
    void setStraighten(double straighten) { _viewThrottle = 1 - straighten; }
    void step(double tickVolume);
    void render();

    double getCurrAbsSpinVel() const;
    bool eyeIsFullyClosed() const { return _lidOpenFrac == 0; }
    bool eyeIsFullyOpen() const { return _lidOpenFrac == 1; }
    double lidOpenFrac() const { return _lidOpenFrac; }
    bool lidLockedOpen() const { return _lidLockedOpen; }
    void addSpaceObject(Ref<DisplayObject> object);
    const Ref<ThreeDeePoint>& getStarAnchor() const;
    const Ref<ZoomPaneStars>& getStarLayer() const { return starLayer; }
    int getBgColor() const { return _bgColor; }
    void reset() {}
    void setEyeOpen(bool) {}

    const Ref<ZoomPaneStripes>& stripes() const { return stripesLayer; }
    const Ref<ZoomPaneForest>& forest() const { return forestLayer; }
    const Ref<ZoomPaneSky>& sky() const { return skyLayer; }
    const Ref<EyelidForm>& eyelid() const { return _eyeLid; }

private:
    void stepEyelid();
    void swapStackingToOpenEye();
    void onLidPress(const Ref<TouchTracker>& touch);
    void onLidRelease(const Ref<TouchTracker>& touch);
    void onTouch(const Ref<TouchTracker>& touch);
    void endTouch(const Ref<TouchTracker>& touch);
    void stepEyeDrag(double throttle);
    void renderEyelid();
    EyeCircle shutLidRim() const;

    Array<Ref<ZoomPane>> _panes;
    Ref<ZoomPaneStripes> stripesLayer;
    Ref<ZoomPaneForest> forestLayer;
    Ref<ZoomPaneSky> skyLayer;
    Ref<ZoomPaneStars> starLayer;
    ThreeDeeTransform _baseTransform;
    double _viewThrottle = 1;
    Ref<EyelidForm> _eyeLid;
    const Ref<DepthContainer> _eyeLidContentContainer = make<DepthContainer>();
    Ref<ThreeDeePoint> eyeLidAnchor;
    Ref<TouchHandler> _eyeDragTouchHandler;
    Ref<TouchHandler> _lidTouchHandler;
    Ref<TouchHandler> _starDiscTouchHandler;
    double _lidTilt = 0;
    double _eyeRad = 0;
    double _initTouchLidOpenProg = 0;
    double _lidOpenFrac = 0, _lidOpenVel = 0;
    bool _lidLockedOpen = false;
    EyeTrackPointCircular _lookTrackPoint;
    SimpleSpringTracker2d _dragTracker{{}, {}, 0.025, 0.8};
    Point2d eyeDragInitTouchCoords;
    int _bgColor = 0;
};

} // namespace quillory::letter_z
