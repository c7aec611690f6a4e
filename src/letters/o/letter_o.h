#pragma once

#include "letters/framework/letter_module.h"
#include "threedee/vector_3d.h"

namespace quillory::letter_o {

class OrangeIntroAndRollHandler;
class OrbitHandler;
class OstrichHandler;

/// O is an orange, then a sun with its planets, then an ostrich. Touching the O makes its right half bulge
/// and an orange roll out of it, to be thrown about and bounced on the floor. The orange then shrinks into
/// mars, circling the O as the sun, and the other planets join them one by one until the system falls apart.
/// Last the O becomes the body of an ostrich, which walks after a falling orange and pokes it.
class LetterO : public LetterModule {
public:
    static constexpr int NUM_SPECKS = 99;
    static constexpr double LETTER_RAD = 200;

    void initBehaviors() override;
    void initBookmarks() override;
    bool stepModuleComplete() override;

protected:
    void initPhases() override;
    void step() override;
    void onLetterPress(const Ref<TouchTracker>& tracker) override;
    LabelCondition getLabelCondition(std::string_view key, bool activated) override;

    const Ref<OrangeIntroAndRollHandler>& orangeHandler() const { return _orangeHandler; }
    double orangeRad() const { return _orangeRad; }
    const Ref<OrbitHandler>& orbitHandler() const { return _orbitHandler; }
    const Ref<OstrichHandler>& ostrichHandler() const { return _ostrichHandler; }

private:
    void setupOrange();
    void bringOutOrange();
    void putOrbitOutOfReach();

    void initIntroOrange();
    void stepIntroOrange(double prog);
    void endIntroOrange();
    void stepOrange();
    void phaseOutOrange(double prog);
    void swapLetterStacking();
    void shiftPoseTowardOrange();
    void onOrangeTouch(bool touching);
    bool checkOrangeToOrbitPhaseAdvance() const;

    void setupOrbit();
    void initIntroOrbit();
    void stepIntroOrbit(double prog);
    void endIntroOrbit();
    void initOrbit();
    void stepOrbit();
    void stepOrbitIntro();
    void stepOrbitEnding();
    bool stepOrbitCollapse();
    void stepOrbitFadeOut();
    void onOrbiterTouch(bool touching);

    void setupOstrich();
    void initOstrich();
    void stepOstrich();

    Point2d _centerPt{0, 200};
    double _orangeRad = 0;
    Point3dArray _orbSpeckleData;
    Ref<Sprite> _rightFrontLayer;
    Ref<OrangeIntroAndRollHandler> _orangeHandler;
    Ref<OrbitHandler> _orbitHandler;
    Ref<OstrichHandler> _ostrichHandler;
    bool _showMenuAgain = true;
    bool _orbiterReleased = false;
    bool _fallingApart = false;
};

} // namespace quillory::letter_o
