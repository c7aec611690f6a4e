/*
 * Does the arithmetic on places and turns that bars and mallets share, and sways the bones.
 * Subtracting two states gives a change per frame, which can be scaled and added to a state again.
 */
#include "letters/x/model/part_model.h"

#include "runtime/random.h"
#include "runtime/short_cuts.h"
#include "timing/curves.h"

namespace quillory::letter_x {

PartState PartState::blend(const PartState& a, const PartState& b, double posFrac, double roteFrac) {
    return {.pos = blendPoint3d(a.pos, b.pos, posFrac),
            .zRote = blendAngle(a.zRote, b.zRote, roteFrac),
            .yRote = blendAngle(a.yRote, b.yRote, roteFrac)};
}

// The change that leads from b to a, so the order of the arguments matters.
PartState PartState::subtract(const PartState& a, const PartState& b) {
    return {.pos = a.pos - b.pos,
            .zRote = angleDifference(a.zRote, b.zRote),
            .yRote = angleDifference(a.yRote, b.yRote)};
}

PartState PartState::add(const PartState& a, const PartState& b) {
    return {.pos = a.pos + b.pos,
            .zRote = ShortCuts::constrainAngle(a.zRote + b.zRote),
            .yRote = ShortCuts::constrainAngle(a.yRote + b.yRote)};
}

// Alters this state itself, while the functions above return new ones.
PartState& PartState::scale(double factor) {
    pos = pos * factor;
    zRote *= factor;
    yRote *= factor;
    return *this;
}

/// Each bone sways to and fro about its rest turn, a little differently every time, until it rolls over.
void PartModel::stepBones() {
    if (_outroBegun) _outroCounter.step();
    const double rolled = curveEaseIn(getOutroProg());
    oscBreeze += randomPlusMinus(BREEZE_GUST);
    // A spring with drag: a bone 0.1 radians off its rest turn gains 0.002 per frame before the
    // drag takes its share.
    oscBreeze = (oscBreeze + BREEZE_PULL * angleDifference(_baseOscRote, currState.zRote)) * BREEZE_DRAG;
    currState.zRote += oscBreeze;
    currState.zRote *= 1 - rolled;
}

} // namespace quillory::letter_x
