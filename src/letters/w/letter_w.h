#pragma once

#include "letters/framework/letter_module.h"
#include "letters/w/wagon/letter_shadow.h"
#include "letters/w/wagon/wagon.h"
#include "letters/w/walrus/walrus_handlers.h"
#include "letters/w/waves/wave_hills.h"
#include "motion/springs/view_trackers.h"
#include "threedee/scenery/floor_speckles.h"

namespace quillory::letter_w {

/// W rides a wagon of four spoked wheels that is dragged and thrown about while the view follows it; a walrus
/// grows out of its strokes and roars and claps; then the floor turns into striped waves on which it floats.
class LetterW : public LetterModule {
public:
    void initBehaviors() override;
    void initBookmarks() override;

    /// The water's height under the letter's shadow.
    double hillShadowZFunc(double x, double y) const { return _waveHillHandler->getZAtCoords(x, y); }

    const WagonHandler& wagon() const { return *_wagonHandler; }
    const WalrusHeadHandler& walrusHead() const { return *_walrusHeadHandler; }
    const WalrusTailHandler& walrusFlippers() const { return *_walrusTailHandler; }
    const WaveHillsHandler& water() const { return *_waveHillHandler; }

private:
    void initPhases() override;
    void step() override;
    bool checkPhaseAdvance(std::string_view phase, int age) override;
    int getModuleCompleteTimeOut() const override { return 700; }
    LabelCondition getLabelCondition(std::string_view key, bool activated) override;
    ThreeDeeTransform getLetterLocalTransform() override;
    void onLetterPress(const Ref<TouchTracker>& tracker) override;

    void buildWater();
    void buildWagon();
    void buildWalrus();
    static double rowSpacing();

    // The wagon.
    void initWagon();
    void stepWagon();
    void stepWagonIntro(double prog);
    void stepWagonWait();

    // The walrus.
    void initWalrus();
    void stepWalrus();
    void endWalrus();
    void stepWalrusIntro(double prog);
    void moveSidesBehindWalrus(std::string_view from, std::string_view to,
                               Array<Ref<ThreeDeeLooseShape>>& sides, const Ref<DisplayObject>& part);
    void fadeStrokeTops(const Array<Ref<ThreeDeeLooseShape>>& sides, double prog);
    bool stepViewShiftToWaves();
    LabelCondition placeWalrusLabel();

    // The waves.
    void initWaves();
    void stepWaves();

    // Every act after the letter.
    void stepViewAndLetter(const PointAnglePair& posAng);
    void renderWagon(const PointAnglePair& posAng);
    void stepWalrusHeadAndTail(const PointAnglePair& posAng);
    void stepAndRenderSpecks();
    void updateViewTrackerRangeToStage(double outer, double inner);

    void initWalrusBookmark();
    void initWavesBookmark();

    Ref<WagonHandler> _wagonHandler;
    Ref<LetterShadow> _letterShadow;
    Ref<ThreeDeeLooseShape> _wagonWheelShadowMask;
    Ref<WaveHillsHandler> _waveHillHandler;
    Ref<WalrusHeadHandler> _walrusHeadHandler;
    Ref<WalrusTailHandler> _walrusTailHandler;
    DualBufferViewTracker _viewTracker;
    double offsetX = 0;
    Ref<ThreeDeeFloorSpecklesSlideX> _floorSpecks;
    Array<Ref<ThreeDeeLooseShape>> letterHeadSides;
    Array<Ref<ThreeDeeLooseShape>> letterTailSides;
    double WALRUS_LABEL_OFFSET_X = 0;
    double WALRUS_LABEL_OFFSET_Y = 0;
    double _letterThickness = 0;
};

} // namespace quillory::letter_w
