#pragma once

#include "data/palette.h"
#include "letters/framework/letter_module.h"

namespace quillory::letter_m {

class MarchHandler;
class MonsterHandler;
class MouthHandler;

/// The M steps off on its two stems and marches on the spot, then fattens into a furry monster whose mouth
/// opens under the finger, and the view zooms into that mouth.
class LetterM : public LetterModule {
public:
    void initBehaviors() override;
    bool stepModuleComplete() override;
    void initBookmarks() override;
    int getPortalBgColor() const override { return getColor("mouth.bg"); }

    const Ref<MarchHandler>& getMarchHandler() const { return marchHandler; }
    const Ref<MonsterHandler>& getMonster() const { return monster; }

private:
    void initPhases() override;
    void step() override;
    bool checkPhaseAdvance(std::string_view phase, int age) override;
    void onLetterPress(const Ref<TouchTracker>& tracker) override;

    // The march.
    void initMarch();
    void stepMarch();
    void cleanupMarch();
    void showLetterBeforeMonster();
    void stepFattenForMonster(double prog);

    // The monster.
    void initMarchToMonster();
    void updateMonsterPoseAndBounds(double prog);
    void stepMarchToMonster(double prog);
    void initMonster();
    void stepMonster();
    void endMonster();
    void onMonsterMouthActivate();

    // Into the mouth.
    void buildMouth();
    void initMonsterToMouth();
    void stepMonsterToMouth(double prog);
    void zoomMonster(double eased);
    void zoomMouth(double eased);
    void initMouth();

    Ref<MarchHandler> marchHandler;
    Ref<MonsterHandler> monster;
    Ref<MouthHandler> mouthHandler;
    Ref<PaletteBlended> monsterToMouthPaletteBlend;
    Point2d initMouthCoords;
    Point2d endMouthCoords;
    double _monsterThickness = 0; ///< The letter fattens to this before it turns into the monster.
};

} // namespace quillory::letter_m
