#pragma once

#include "letters/framework/letter_module.h"

namespace quillory {

/// A letter without a scene of its own: it pops up, says its name, tilts under the finger, and two seconds
/// later lets the child move on.
class PlainLetter : public LetterModule {
public:
    void initBehaviors() override;

private:
    void initPhases() override { addStaticPhase("letter"); }
    void step() override;
    int getModuleCompleteTimeOut() const override { return 120; }
};

/// The end of the alphabet: no portal opens, and the way on is the menu.
class LastPlainLetter : public PlainLetter {
public:
    bool stepModuleComplete() override { return false; }
};

} // namespace quillory
