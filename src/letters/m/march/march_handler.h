#pragma once

#include "letters/m/march/letter_marcher.h"
#include "letters/m/march/march_behavior.h"

namespace quillory {
class TouchHandler;
class TouchTracker;
} // namespace quillory

namespace quillory::letter_m {

/// The M on two legs: a finger on it lifts the first leg, and letting go sets it marching.
class MarchHandler : public Object {
public:
    MarchHandler(const Ref<ThreeDeePoint>& anchor, const MarcherColors& colors);

    const Ref<LetterMarcher>& getForm() const { return marcher; }
    void setThickness(double thickness);
    void step();
    void customRender(const ThreeDeeTransform& transform);

    /// How far the first leg has ever been lifted, from 0 to 1.
    double getLegLiftStrength() const { return marchBehavior->getInitialLegLiftProg(); }
    bool isMarching() const { return marchBehavior->numWalkCyclesBegun() > 0; }

    /// Standing on both legs again after that many marches.
    bool hasCompletedNumCycles(int cycles) const {
        return marchBehavior->isStill() && marchBehavior->numWalkCyclesBegun() >= cycles;
    }

    const MarchBehavior& getBehavior() const { return *marchBehavior; }

private:
    void onTouch(const Ref<TouchTracker>&);

    Ref<LetterMarcher> marcher;
    Ref<TouchHandler> touchHandler;
    Ref<MarchBehavior> marchBehavior = make<MarchBehavior>();
};

} // namespace quillory::letter_m
