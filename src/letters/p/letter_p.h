#pragma once

#include "geometry/morph/bezier_sequence.h"
#include "letters/framework/letter_module.h"

namespace quillory::letter_p {

class PaperHandler;
class PinWheelHandler;
class ParadeHandler;

/// P opens into a wheel of paper pages that the finger spins. They fold back together into a pinwheel, whose
/// blades pop off at a touch on its hub, and then six walking Ps parade past to a band.
class LetterP : public LetterModule {
public:
    void initBehaviors() override;
    bool stepModuleComplete() override;
    void initBookmarks() override;

    PaperHandler& paperHandler() const { return *_paperHandler; }
    PinWheelHandler& pinwheel() const { return *_pinWheel; }
    ParadeHandler& parade() const { return *_paradeHandler; }
    double paradeShellScale() const { return _paradeShellScale; }

private:
    void initPhases() override;
    void step() override;
    void onLetterPress(const Ref<TouchTracker>& tracker) override;

    void buildPaperWheel();

    void initPaperIntro();
    void stepPaperIntro(double prog);
    void initPaper();
    void stepPaper();
    void unfoldPaper();
    void stepPaperFold();
    void endPaper();

    void buildPinwheel();
    void initPinwheel();
    void stepPinwheel();
    /// Answers the progress of the spread and of the curl, which are 0 once both have run.
    std::pair<double, double> spreadAndCurl();
    void popOff();
    void zoomOutOnPhones(double spread, double curl);
    void onPinwheelHubTouch();

    void buildParade();
    void initParadeIntro();
    void stepParadeIntro();
    void setParadePan(double prog);
    void stepParade();

    Ref<PaperHandler> _paperHandler;
    Ref<PinWheelHandler> _pinWheel;
    Ref<BezierGroupSequence> _paradeWalk;
    Ref<ParadeHandler> _paradeHandler;
    Ref<DepthContainer> _paradeShell;
    double _paradeShellScale = 1;
};

} // namespace quillory::letter_p
