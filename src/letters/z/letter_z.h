#pragma once

#include "letters/framework/letter_module.h"
#include "timing/prog_counter.h"

#include <climits>

namespace quillory {
class PointSet;
} // namespace quillory

namespace quillory::letter_z {

class ZeeStackManager;
class ZeeUnit;

/// Nested zipper Zs: unzipping the outer one splits it, and its halves fly apart to show the next one. The
/// last letter: it never completes, so no portal opens after it.
class LetterZ : public LetterModule {
public:
    static constexpr double ZIPPER_INTRO_LENGTH = 60;
    static constexpr int VIEW_THROTTLE_LENGTH = 30;

    void initBehaviors() override;
    void initBookmarks() override;
    int getPortalBgColor() const override { return getColor("eye.hole.inner"); }

    const Ref<ZeeStackManager>& stack() const { return _nestedZipperHandler; }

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

    Ref<ZeeStackManager> _nestedZipperHandler;
    Ref<PointSet> staticPtSet;
    Ref<BezierGroup> bezGroupBase, bezGroupEnd, bezGroupFinal;
    double _thickness = 0;
    ProgCounter _viewThrottleCounter{VIEW_THROTTLE_LENGTH, VIEW_THROTTLE_LENGTH};
};

} // namespace quillory::letter_z
