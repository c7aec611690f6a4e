/*
 * Applies operations to a list of paths in drawing order and leaves the geometry to the paths
 * themselves. Copies are built by running one derivation on each path, which keeps the order and
 * the path labels. Work across groups pairs paths by label, not by position, and skips those
 * lacking a partner. Between suspendRebuild() and rebuild(), a run of edits moves points without
 * recomputing segments after each one. The draw methods start a separate fill or line style for
 * each path.
 */
#include "geometry/bezier/bezier_group.h"

#include "geometry/bezier/bezier_util.h"
#include "geometry/pen.h"

namespace quillory {

namespace {

// Only the group's label is set here; each path's label has to come from the derivation, or later
// pairing by label would miss it.
template <class Derive>
Ref<BezierGroup> deriveGroup(const BezierGroup& group, const std::string& label, Derive derive) {
    auto derived = make<BezierGroup>();
    derived->label = label;
    for (const auto& path : group.getPaths())
        derived->addPath(derive(*path));
    return derived;
}

/// Calls `combine` with each path of the first group and its namesakes in the other two.
template <class Combine>
void combineByLabel(const BezierGroup& first, const BezierGroup& second, const BezierGroup& third,
                    Combine combine) {
    for (const auto& path : first.getPaths()) {
        // A const group still hands out mutable paths, which is how a result passed as const gets
        // written. Two paths with the same label in the first group would both meet the same
        // partner, the first one found.
        const auto inSecond = second.getPath(path->label);
        const auto inThird = third.getPath(path->label);
        if (inSecond && inThird) combine(*path, *inSecond, *inThird);
    }
}

} // namespace

Ref<BezierGroup> BezierGroup::getEmptyGroupBasedOn(const BezierGroup& group) {
    return deriveGroup(group, "", BezierPath::getEmptyPathBasedOn);
}

Ref<BezierGroup> BezierGroup::clone() const {
    return deriveGroup(*this, label, [](const BezierPath& path) { return path.clone(); });
}

Ref<BezierGroup> BezierGroup::cloneAsUnweighted() const {
    return deriveGroup(*this, label, [](const BezierPath& path) { return path.cloneAsUnweighted(); });
}

Ref<BezierPath> BezierGroup::getPath(std::string_view name) const {
    for (const auto& path : _paths)
        if (path->label == name) return path;
    return nullptr;
}

Array<std::string> BezierGroup::getPathLabels() const {
    Array<std::string> labels;
    for (const auto& path : _paths)
        labels.push(path->label);
    return labels;
}

void BezierGroup::autoLabelPaths() {
    for (int i = 0; i < numPaths(); ++i)
        _paths[i]->label = "path" + std::to_string(i);
}

void BezierGroup::setNormalizationDensity(int samplesPerSegment) {
    for (const auto& path : _paths)
        path->setNormalizationDensity(samplesPerSegment);
}

void BezierGroup::suspendRebuild() {
    for (const auto& path : _paths)
        path->suspendRebuild();
}

void BezierGroup::rebuild() {
    for (const auto& path : _paths)
        path->rebuild();
}

void BezierGroup::initNormalize() {
    for (const auto& path : _paths)
        path->initNormalize();
}

void BezierGroup::shiftPoints(double dx, double dy) {
    for (const auto& path : _paths)
        path->shiftPoints(dx, dy);
}

void BezierGroup::rotatePoints(double angle) {
    for (const auto& path : _paths)
        path->rotatePoints(angle);
}

void BezierGroup::scalePoints(double factor) {
    for (const auto& path : _paths)
        path->scalePoints(factor);
}

void BezierGroup::scalePointsX(double factor) {
    for (const auto& path : _paths)
        path->scalePointsX(factor);
}

void BezierGroup::scalePointsY(double factor) {
    for (const auto& path : _paths)
        path->scalePointsY(factor);
}

void BezierGroup::zeroAllPaths() {
    // Each path moves by its own first point, so they all end up starting at the origin and lose
    // their spacing. Every path needs at least one point.
    for (const auto& path : _paths)
        path->zeroPoints();
}

void BezierGroup::reverseAllPaths() {
    for (const auto& path : _paths)
        path->reverse();
}

void BezierGroup::setDoWeighting(bool weighted) {
    for (const auto& path : _paths)
        path->setDoWeighting(weighted);
}

void BezierGroup::roundDistroToScale(double factor) {
    for (const auto& path : _paths)
        path->roundDistroToScale(factor);
}

void BezierGroup::matchDistroData(const BezierGroup& other) {
    for (const auto& path : _paths)
        if (const auto namesake = other.getPath(path->label)) path->matchDistro(*namesake);
}

BezierGroup& BezierGroup::matchState(const BezierGroup& other) {
    // Paths without a namesake keep their shape. A namesake needs at least as many points as the
    // path here, since points are matched by index.
    for (const auto& path : _paths)
        if (const auto namesake = other.getPath(path->label)) path->matchState(*namesake);
    label = other.label;
    return *this;
}

Bounds BezierGroup::getBounds(int density) const {
    // Starts from cleared bounds so that only the paths count; a group without paths returns them
    // still cleared.
    Bounds bounds = Bounds::cleared();
    for (const auto& path : _paths)
        bounds.integrateBounds(path->getBounds(density));
    return bounds;
}

void BezierGroup::blendGroups(const BezierGroup& a, const BezierGroup& b, BezierGroup& result, double t,
                              BlendStyle style) {
    combineByLabel(a, b, result, [&](BezierPath& from, BezierPath& to, BezierPath& blend) {
        BezierPath::blendPaths(from, to, blend, t, style);
    });
}

void BezierGroup::addGroups(const BezierGroup& a, const BezierGroup& b, BezierGroup& result) {
    combineByLabel(a, b, result, BezierPath::addPaths);
}

void BezierGroup::subtractGroups(const BezierGroup& a, const BezierGroup& b, BezierGroup& result) {
    combineByLabel(a, b, result, BezierPath::subtractPaths);
}

void BezierGroup::blendMultipleGroupsFromControl(BezierGroup& target, const BezierGroup& control,
                                                 const BezierGroups& groups, const FloatArray& weights,
                                                 bool linearHandles) {
    // The sum starts at the control and gains each pose's weighted difference: with a control x of
    // 10, poses at 14 and 7 and weights 0.5 and 1, it ends at 10 + 2 - 3 = 9. The target must be
    // neither the control nor one of the poses, because it is overwritten here and read back in
    // the loop.
    target.matchState(control);
    for (int i = 0; i < groups.count(); ++i) {
        combineByLabel(*groups[i], control, target, [&](BezierPath& pose, BezierPath& base, BezierPath& sum) {
            BezierPath::addPath(sum, base, pose, weights[i], linearHandles);
        });
    }
}

void BezierGroup::simpleDrawFill(Pen& pen, int color, int steps) const {
    for (const auto& path : _paths) {
        pen.beginFill(color);
        path->simpleDraw(pen, steps);
    }
}

void BezierGroup::simpleDrawOutline(Pen& pen, double thickness, int color, int steps) const {
    for (const auto& path : _paths) {
        pen.lineStyle(thickness, color);
        path->simpleDraw(pen, steps);
    }
}

void BezierGroup::drawOptimized(Pen& pen, int color, int pointsPerSegment) const {
    static PointArray outline; // Keeps its storage from frame to frame.
    for (const auto& path : _paths) {
        BezierUtil::definePointsFromBezierLoop(outline, *path, pointsPerSegment);
        // Checked before last() is read and before a fill is begun for nothing.
        if (outline.isEmpty()) continue;
        pen.setFirstRenderVertex(path->getFirstVertexIndex());
        pen.beginFill(color);
        // Starting at the last point makes the first line the closing edge, so the loop over the
        // outline draws the complete polygon.
        pen.moveTo(outline.last());
        for (const Point2d point : outline)
            pen.lineTo(point);
    }
}

void BezierGroup::drawWithPointDistro(Pen& pen, int color) const {
    for (const auto& path : _paths) {
        pen.beginFill(color);
        path->drawWithPointDistro(pen);
    }
}

void BezierGroup::drawWithCubicCurves(Pen& pen, int color, bool useCounts) const {
    for (const auto& path : _paths) {
        pen.beginFill(color);
        // Passing true moves the pen to the path's start, so no line is drawn from where the
        // previous path ended.
        path->drawWithCubicCurves(pen, true, useCounts);
    }
}

} // namespace quillory
