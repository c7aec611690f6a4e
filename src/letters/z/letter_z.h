#pragma once

#include "letters/framework/letter_module.h"
#include "letters/z/zoom/zoom_flight.h"
#include "timing/prog_counter.h"
#include "touch/touch_handler.h"

#include <climits>

namespace quillory {
class PointSet;
} // namespace quillory

namespace quillory::letter_z {

class ZeeStackManager;
class ZeeUnit;
class ZeeUnitZebra;
class KidSwarmHandler;
class KidSwarmModel;
class SpaceTheEnd;
class StarLayerDance;
class ZoomEyeHandler;
class ZoomPaneStars;

/// Nested zipper Zs: unzipping the outer one splits it, and its halves fly apart to show the next one. The
/// innermost is a zebra, which wakes when its ears are tugged and opens its eye; touching the eye zooms into
/// it. The last letter: it never completes, so no portal opens after it.
class LetterZ : public LetterModule {
public:
    static constexpr double ZIPPER_INTRO_LENGTH = 60;
    static constexpr int VIEW_THROTTLE_LENGTH = 30;
    static constexpr double ZEBRA_BLEND_LENGTH = 60;
    static constexpr double ZOOM_IN_LENGTH = 60;
    static constexpr double ZEBRA_LABEL_DELAY = 30;

    /// Points across each face stripe that the close-up of the eye copies.
    static int stripeCurvePoints();

    void initBehaviors() override;
    void initBookmarks() override;
    int getPortalBgColor() const override { return getColor("eye.hole.inner"); }

    const Ref<ZeeStackManager>& stack() const { return _nestedZipperHandler; }
    const Ref<ZeeUnitZebra>& zebra() const { return _zebraZee; }
    const Ref<ZoomEyeHandler>& zoomEye() const { return _zoomHandler; }

    /// The close-up of the eye: pose "zoom" centred on a point of the zebra's plane (y up).
    LetterPose getZoomPose(Point2d eye) const;
    /// A face stripe's border as the close-up shows it, centred on the eye.
    Ref<PointSet> getStripePoints(int stripe, const LetterPose& pose, const CurveHandler* curve) const;
    /// From the stage as the zebra's pose shows it to the close-up's own units, in place.
    static PointSet& unscaleFromZoomToEye(PointSet& points, const LetterPose& pose);

private:
    void initPhases() override;
    void step() override;
    void onLetterPress(const Ref<TouchTracker>& tracker) override;
    int getModuleCompleteTimeOut() const override { return INT_MAX; }
    bool stepModuleComplete() override { return false; }

    // The zippers.
    void buildZippers(double thickness);
    void addZeeUnit(std::string_view zeePalette, std::string_view zipperPalette, bool spots);
    void initZipper();
    void stepZipper();
    void stepViewThrottle();
    void endZipper();
    void onFormTap(Point2d point);
    void onNextZeeReady(ZeeUnit* unit);
    bool skippingPastZipper() const;

    // The zebra.
    void buildZebra();
    void initZebra();
    void stepZebra();
    void inflateZebra();
    void wakeZebra();
    void zoomIntoEye();
    void endZebra();
    void onZebraEyeTouch(const Ref<TouchTracker>& tracker);
    void setZebraInflate(double inflation);
    void setZoomFromZebraToEye(double t);
    void skipToZebra();

    // The flight into the eye, and space.
    void buildTunnel();
    void buildSpace();
    void initZoom();
    void settleZebraForZoom();
    void showEyeClose(const LetterPose& pose, PointAnglePair eye, double eyeRad);
    void stepZoom();
    void stepZoomProg(double zoom);
    void stepKidSwarm();
    void stepZoomComplete();
    void arriveInSpace();
    void waitForTheEnd();
    void pulseMenuIcon();
    void initSkipToStars();

    Ref<ZoomEyeHandler> _zoomHandler;
    Ref<KidSwarmModel> _starModel;
    Ref<KidSwarmHandler> _kidSwarmHandler;
    Ref<StarLayerDance> _starDance;
    Ref<SpaceTheEnd> _theEnd;
    Ref<ZoomPaneStars> _starLayer;
    int _starBgColor = 0;
    ZoomFlight _flight;
    bool _zoomTouchActivationPending = false;
    int _framesStepped = 0;
    bool _zoomComplete = false;
    bool _theEndHasAppeared = false;
    bool _firstGlowComplete = false;

    Ref<ZeeStackManager> _nestedZipperHandler;
    Ref<ZeeUnitZebra> _zebraZee;
    /// The bookmark being jumped to, while a jump runs.
    std::string _bookmarkTarget;
    bool _inflateZebra = false;
    bool _finalPoseSet = false;
    bool _zoomingIn = false;
    Ref<PointSet> staticPtSet;
    Ref<BezierGroup> bezGroupBase, bezGroupEnd, bezGroupFinal;
    double _thickness = 0;
    ProgCounter _viewThrottleCounter{VIEW_THROTTLE_LENGTH, VIEW_THROTTLE_LENGTH};
};

} // namespace quillory::letter_z
