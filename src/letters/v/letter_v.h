#pragma once

#include "letters/framework/letter_module.h"

namespace quillory::letter_v {

class LetterToVaseTransformer;
class VacuumHandler;
class VaseHandler;
class VillageHandler;

/// The V bends round into a spinning vase, the vase swells into a vacuum cleaner that sucks up the dust, and
/// then a village, which comes back once it has been swallowed.
class LetterV : public LetterModule {
public:
    void initBehaviors() override;
    bool stepModuleComplete() override;
    void initBookmarks() override;

private:
    void initTouchViewSphere() override;
    void initPhases() override;
    void step() override;
    void onLetterPress(const Ref<TouchTracker>& tracker) override;

    // The V bends into a vase.
    void initVaseIntroA();
    void stepVaseIntroA(double prog);
    void endVaseIntroA();

    // The vase spins.
    void initVase();
    void stepVase();
    void stepIntroSpin();
    void stepFreeSpin();
    void endVase();
    void onVaseTouch();
    void stepVaseHandler(double intensity);

    // The vase swells into the vacuum's body.
    void stepVaseOutro(double prog);
    void endVaseOutro();

    // The vacuum sweeps the dust.
    void buildVacuumAndVillage();
    void initVacuum();
    void stepVacuum();
    void onVacuumRetract();

    // The village.
    void initVillage();
    void stepVillage();
    void stepVillageHandler();

    std::string _villagePoseName;
    Ref<DepthContainer> _villageVacuumSpace; ///< Vase, vacuum, dust and village, sorted by depth.
    Ref<LetterToVaseTransformer> _letterToVaseTransformer;
    Ref<VaseHandler> _vaseHandler;
    Ref<VacuumHandler> _vacuumHandler;
    Ref<VillageHandler> _villageHandler;
    double _spinFactor = 0;     ///< Radians the vase has spun with no finger on it.
    double _initSpinFactor = 0; ///< The same, when the first spin was done.
};

} // namespace quillory::letter_v
