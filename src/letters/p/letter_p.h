#pragma once

#include "letters/framework/letter_module.h"

namespace quillory::letter_p {

class PaperHandler;

/// P opens into a wheel of paper pages that the finger spins, which later fold back together.
class LetterP : public LetterModule {
public:
    void initBehaviors() override;
    bool stepModuleComplete() override;

    PaperHandler& paperHandler() const { return *_paperHandler; }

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

    Ref<PaperHandler> _paperHandler;
};

} // namespace quillory::letter_p
