#pragma once

#include "letters/framework/letter_module.h"

namespace quillory {
class AttentionDomain;
class BezierPathBlended;
class BezierPathRender;
} // namespace quillory

namespace quillory::letter_k {

class Kaleidoscope;
class KettleHandler;
class KnightHandler;

/// The K swells into a kettle, the kettle rounds into a knight's helmet, and the hole that held the helmet's
/// plume opens into a kaleidoscope.
class LetterK : public LetterModule {
public:
    void initBehaviors() override;
    bool stepModuleComplete() override;
    int getPortalBgColor() const override { return getColor("finalBg"); }

private:
    void initPhases() override;
    void step() override;
    bool checkPhaseAdvance(std::string_view phase, int age) override;
    LabelCondition getLabelCondition(std::string_view key, bool activated) override;
    bool isLetterTouchSticky() const override { return true; }
    void onLetterRelease(const Ref<TouchTracker>&) override;

    // The kettle.
    void buildKettle();
    void stepKettleBlend(double prog);
    void initKettleFadeSwap();
    void stepKettleFadeSwap(double prog);
    void initKettleIntro();
    void stepKettleIntro(double prog);
    void stepKettle();
    bool childIsDoneWithKettle(int age);
    void initKettleOutro();
    void stepKettleOutro(double prog);
    void endKettleOutro();

    // The outline that leads from the kettle to the knight.
    void buildKettleKnightShape();
    void stepKettleKnightBlend(double prog);

    // The knight.
    void buildKnight();
    void initKnightIntro();
    void stepKnightIntro(double prog);
    void stepKnight();
    void stepKnightOutro(double prog);
    void endKnightOutro();

    // The kaleidoscope.
    void buildKaleidoscope();
    void initKaleidoscopeIntro();
    void stepKaleidoscopeIntro(double prog);
    void stepKaleidoscope();
    void sustainKaleidoscopeSounds() const;
    void stepClosingZoom();

    Ref<KettleHandler> _kettleHandler;
    Ref<AttentionDomain> _kettleDomain;

    Ref<DepthContainer> _blendLayer; ///< It does not follow the pose.
    Ref<BezierPathBlended> _kettleKnightPath;
    Ref<BezierPathRender> _kettleKnightShape;

    Ref<KnightHandler> _knightHandler;
    Ref<PaletteBlended> _knightIntroPalette;
    Ref<PaletteBlended> _knightOutroPalette;

    Ref<Kaleidoscope> _kaleidoscope;
    double _initKaleidViewRad = 0;
    double _initKaleidRimRad = 0;
    double _lastScreenRotation = 0;
    double _swingVel = 0;
    ProgCounter _closingZoom{360}; ///< Runs once the last word has gone.
};

} // namespace quillory::letter_k
