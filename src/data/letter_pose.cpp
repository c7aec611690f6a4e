/*
 * Does arithmetic on whole poses by looping over one table of member pointers, and builds a tab's
 * pose from two such blends in a row.
 */
#include "data/letter_pose.h"

#include "runtime/numbers.h"

namespace quillory {
namespace {

// A number left out of this table would be skipped by blending, scaling, adding and subtracting
// alike.
constexpr double LetterPose::*NUMBERS[] = {&LetterPose::zoom,   &LetterPose::offX,   &LetterPose::offY,
                                           &LetterPose::xShift, &LetterPose::yShift, &LetterPose::zShift,
                                           &LetterPose::xRote,  &LetterPose::zRote,  &LetterPose::thickness};

} // namespace

void LetterPose::blendBetween(const LetterPose& a, const LetterPose& b, double t) {
    for (const auto number : NUMBERS)
        this->*number = blendNumbers(a.*number, b.*number, t);
}

void LetterPose::scale(double factor) {
    for (const auto number : NUMBERS)
        this->*number *= factor;
}

void LetterPose::add(const LetterPose& other) {
    for (const auto number : NUMBERS)
        this->*number += other.*number;
}

void LetterPose::subtract(const LetterPose& other) {
    for (const auto number : NUMBERS)
        this->*number -= other.*number;
}

void NavPoseTween::blend(double expand, double explode) {
    blendBetween(*_activePose, *_expandedPose, expand);
    // Starts from the result of the first blend, so the order matters. None of the three poses may
    // be null.
    blendBetween(*this, *_explodedPose, explode);
}

} // namespace quillory
