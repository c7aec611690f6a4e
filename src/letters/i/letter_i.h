#pragma once

#include "letters/framework/letter_module.h"

namespace quillory::letter_i {

class BallTossManager;
class Iceberg;
class IglooComplex;
class IglooSubmerged;

/// The I drops into the sea as an iceberg. An igloo appears on top, and inside it two kids play with a ball
/// that inflates.
class LetterI : public LetterModule {
public:
    void initBehaviors() override;
    bool stepModuleComplete() override;

private:
    /// How far what is under water fades into it.
    static constexpr double UNDERWATER_FADE = 0.65;
    /// The deep blue that shades the bricks.
    static constexpr int IGLOO_TINT = 0x003366;

    void initPhases() override;
    void step() override;
    void onLetterPress(const Ref<TouchTracker>&) override;
    LabelCondition getLabelCondition(std::string_view key, bool activated) override;
    /// Turns the tunnel a little toward the viewer.
    static ThreeDeeTransform getIglooTransform() { return {rote3dAboutX(PI / 11)}; }

    // At sea.
    void makeIceberg();
    void makeSmallIgloo();
    void setIcebergFade(double amount);
    void initIcebergIntro();
    void stepIcebergIntro(double prog);
    void stepIcebergWait();
    void onIcebergTouchRelease();
    void initIcebergZoom();
    void stepIcebergZoom(double prog);
    void stepIcebergPause();
    void onSmallIglooTouch();
    void initIglooZoom();
    void stepIglooZoom(double prog);
    void meltIcebergAway(double prog);
    void stepIceberg(double waterLevel);
    void stepSubmergibleIgloo();

    // At the igloo.
    void makeLargeIgloo();
    void makeBallToss();
    void initIglooPause();
    void stepIglooPause();
    void stepOpenableIgloo();
    bool iglooIsOpened() const;
    ThreeDeeTransform getOpenableIglooTransform(double openProg) const;
    void onBallTouch();
    void onBallRelease();
    void stepInflate();
    void endInflate();

    Ref<Iceberg> _iceberg;
    Ref<IglooSubmerged> _smallIgloo;
    Ref<TouchHandler> _smallIglooTouchHandler;
    ProgCounter _iglooPopCounter{20};
    Ref<Palette> _smallIglooPalette;
    Ref<Palette> _largeIglooOutside; ///< The colours that the small igloo has by the end of the zoom.
    LetterPose _initZoomPose;

    Ref<IglooComplex> _largeIgloo;
    Ref<BallTossManager> _ballToss;
    Ref<TouchHandler> _ballTouchHandler;
    bool _ballIsHeld = false;
    ProgCounter _inflateCounter{30};
    ProgCounter _inflateVelCounter{6}; ///< Full while air goes in, and empty while it goes out.
};

} // namespace quillory::letter_i
