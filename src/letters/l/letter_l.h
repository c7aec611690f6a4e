#pragma once

#include "letters/framework/letter_module.h"
#include "letters/l/lazy/flexible_form.h"
#include "letters/l/lazy/lazy_dream.h"
#include "letters/l/log/letter_hatch.h"
#include "letters/l/log/multi_log_handler.h"
#include "letters/l/log/single_log_handler.h"
#include "letters/l/loop/loop_handler.h"
#include "threedee/input/plane_translators.h"

namespace quillory::letter_l {

/// The L throws a log out of a hatch, lazes on it and dreams of a loop. It wakes as a lizard, and walks off
/// into its dream: a twisted loop of logs with more lizards on it.
class LetterL : public LetterModule {
public:
    void initBehaviors() override;

private:
    /// The log at its full size, and as it comes out of the hatch.
    static constexpr double LOG_RADIUS = 68.6;
    static constexpr double LOG_LENGTH = 570;
    static constexpr double SMALL_LOG_RADIUS = 55;
    static constexpr double SMALL_LOG_LENGTH = 450;

    void initPhases() override;
    void step() override;
    void onLetterPress(const Ref<TouchTracker>&) override;
    int getModuleCompleteTimeOut() const override { return 300; }

    void buildLazyLetter();
    void buildLogHole();
    void buildLoop();
    void buildLogs();

    // The camera.
    void stepPose();
    void stepZoomToLog();
    void stepZoomToLazy();
    void stepZoomToLizard();
    void offsetZoomToLog(double share);
    void stepTouchViewThrottle();

    // The log.
    void initLogLaunch();
    void stepLogLaunch();
    bool hatchShouldBeOpen() const;
    void stepHoleOpen(bool open);
    void updateFormAndLog();
    void initLogDrag();
    void stepLogDrag();
    void endLogDrag();

    // The lazy letter and its dream.
    void initLazyIntro();
    void stepLazyIntro();
    void stepLazyFormAndLog(bool ready, double outroProg);
    void onLazyFormTouch();
    void initLazyDream();
    void stepLazyDream();
    void onLazyDreamTouch(const Ref<TouchTracker>& tracker);
    void endLazyDream();
    void initLazyOutro();
    void stepLazyOutro();
    void endLazyOutro();

    // The lizard and the loop.
    void initLogOffset();
    void blendOutLogOffset(double t);
    void beginLizardIntro();
    void stepLizardIntro(double prog);
    void initLizard();
    void stepLizard();
    void beginLoopIntro();
    void stepLoopIntro();
    void stepLogIntro();
    void stepFirstStrides();
    void stepLoopZoom();
    void followFirstLizard(double zoomProg);
    Point2d getLizardTrackingOffset() const;
    void setZoom(double zoom);
    void initStepLoop();
    void stepLoop();
    void doLoopStep();
    Lizard& firstLizard() const { return _loop->getFirstLizard(); }

    /// Everything but the loop hangs on the first of these. Both slide as the log becomes the loop's first
    /// rung.
    Ref<ThreeDeePoint> _offsetPoint = make<ThreeDeePoint>(_contentAnchorPoint);
    Ref<ThreeDeePoint> _loopAnchorPoint = make<ThreeDeePoint>(_contentAnchorPoint);

    Ref<FlexibleForm> _flexibleForm;
    Ref<TouchHandler> _lazyTouchHandler;
    bool _lazyHasBeenPressed = false; ///< A tap counts as a press until the dream has begun.
    bool _readyForLazy = false;
    Ref<LazyDream> _lazyDream;
    Ref<TouchHandler> _lazyDreamTouchHandler;

    Ref<FlexibleOpeningWithFlapAndYTilt> _logHole;
    Ref<DepthContainer> _logMaskContentShell = make<DepthContainer>();
    bool _hatchIsOpening = false;
    Ref<SingleLogHandler> _logHandler;
    Ref<CoordTranslator3DRoteZPlane> _logTouchTranslator =
        make<CoordTranslator3DRoteZPlane>(_contentAnchorPoint);

    Ref<LizardBezierHandler> _lizardBezierHandler;
    Ref<LoopHandler> _loop;
    Ref<MultiLogHandler> _multiLogHandler;
    Ref<DepthContainer> _foreLizardContainer = make<DepthContainer>();
    LetterPose _lizardTrackingPose;
    Point2d _trackingOffset;       ///< Taken as the walk begins.
    Point2d _trackingOffsetCenter; ///< Taken while the lizard is still perched.
    double _stridesWalked = 0;     ///< Forward and back alike.
    double _lastStepProg = 0;
};

} // namespace quillory::letter_l
