/*
 * Moves a set of strands through growth, touch and swing in that order, then draws their poses.
 * Growth is a circular front around a locus, whose radius rises until every strand is full and
 * falls back to 0 when shrinking. Touches add to the swing velocity that the model step then uses.
 * Roots that follow an outline should be arranged before stepping, because both the front and the
 * models read their screen positions.
 */
#include "parts/fur/fuzz_group.h"

#include "touch/touch_vector.h"

namespace quillory {
namespace {

constexpr double FINGER_RADIUS = 35;
constexpr int FINGER_SPREAD_FRAMES = 15;
constexpr double SHRINK_RATE = 10;

} // namespace

void FuzzGroup::addFuzz(Ref<FuzzModel> model, Ref<FuzzRender> render, Ref<FuzzAttachmentPoint> attachment) {
    _pieces.push({std::move(model), std::move(render), std::move(attachment)});
}

double FuzzGroup::step() {
    stepGrowAndShrink();
    return stepModels();
}

double FuzzGroup::step(const Touches& touches, const DisplayObject& space) {
    stepGrowAndShrink();
    if (_touchActive && _growth != Growth::Idle) stepTouches(touches, space);
    return stepModels();
}

double FuzzGroup::stepModels() {
    double swing = 0;
    for (const FuzzEntry& piece : _pieces) {
        // Differences are taken as absolute values, so strands swinging opposite ways do not
        // cancel out.
        const double before = piece.model->getSwingAngle();
        piece.updateAndStepModel(_globalRoteOffset);
        swing += std::abs(piece.model->getSwingAngle() - before);
    }
    return swing;
}

double FuzzGroup::stepTouches(const Touches& touches, const DisplayObject& space) {
    double push = 0;
    for (const Ref<TouchVector>& touch : touches) {
        // A new touch starts with radius 0, which reaches nothing, and widens to the full 35 by
        // age 15.
        const double radius =
            FINGER_RADIUS * Curves::easeOut(clampToUnit(ratio(touch->age, FINGER_SPREAD_FRAMES)));
        const Point2d finger = touch->getLocalCoords(space);
        for (const FuzzEntry& piece : _pieces)
            if (piece.model->checkInteraction(*piece.render, finger, radius))
                push += std::abs(piece.model->getSwingAccel());
    }
    return push;
}

void FuzzGroup::render() {
    for (const FuzzEntry& piece : _pieces)
        piece.updateRender();
}

void FuzzGroup::arrange3dPerimeterAttach(const BezierPath& shape, const ThreeDeeTransform& transform) {
    for (const FuzzEntry& piece : _pieces)
        piece.attachment->arrange3dPerimeterAttach(shape, transform);
}

void FuzzGroup::arrange3dPerimeterAttachFromPointSet(const PointSet& points,
                                                     const ThreeDeeTransform& transform) {
    for (const FuzzEntry& piece : _pieces)
        piece.attachment->arrange3dPerimeterAttachFromPointSet(points, transform);
}

void FuzzGroup::setGrowProg(double prog) {
    for (const FuzzEntry& piece : _pieces) {
        piece.model->setGrowProg(prog);
        piece.render->setVisible(prog > 0);
    }
}

void FuzzGroup::configAutoGrow(double range, double rate) {
    _growRange = range;
    _growRate = rate;
    _growRad = 0;
    for (const FuzzEntry& piece : _pieces)
        piece.render->setVisible(false);
}

void FuzzGroup::beginAutoGrow(Point2d locus) {
    // The radius is not reset here: a finished shrink leaves it at 0, and configAutoGrow sets it
    // to 0.
    if (_growth != Growth::Idle) return;
    _growth = Growth::Growing;
    _growLocus = locus;
}

void FuzzGroup::stepGrowAndShrink() {
    if (isGrowing()) {
        _growRad += _growRate;
        if (setAutoGrowForTouchAndRad(_growLocus, _growRad)) _growth = Growth::Grown;
    } else if (isShrinking()) {
        // Clamping lets the equality test below succeed: from 25 the radius goes 15, 5, 0. The
        // strands are updated at 0 before the state turns idle.
        _growRad = std::fmax(_growRad - SHRINK_RATE, 0);
        setAutoGrowForTouchAndRad(_growLocus, _growRad);
        if (_growRad == 0) _growth = Growth::Idle;
    }
}

bool FuzzGroup::setAutoGrowForTouchAndRad(Point2d locus, double radius) {
    bool allFull = true;
    for (const FuzzEntry& piece : _pieces) {
        // Each strand grows over the width of the front. With a range of 50 and a radius of 120, a
        // root 90 away is at 0.6 and one 70 away is full. The range must be set above 0 first.
        const double passed =
            clampToUnit((radius - pointDistance(piece.attachment->getScreenPos(), locus)) / _growRange);
        piece.model->setGrowProg(Curves::easeOut(passed));
        piece.render->setVisible(true);
        allFull &= passed == 1;
    }
    // An empty group counts as full, so its growth ends on the first step.
    return allFull;
}

} // namespace quillory
