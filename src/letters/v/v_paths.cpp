/*
 * Fetches drawn curves by name and rescales them for building, giving back a usable object even
 * when the name isn't found.
 */
#include "letters/v/v_paths.h"

#include "data/data_manager.h"
#include "runtime/system_config.h"

namespace quillory::letter_v {

namespace {

void sampleDenselyOnLargeTablets(BezierPath& path) {
    if (SystemConfig::iPadEquivalent > 5) path.roundDistroToScale(2);
}

} // namespace

Ref<BezierPath> loadProfile(std::string_view name, double scale) {
    Ref<BezierPath> path = DataManager::getWeightedBezierPath(name);
    // A missing drawing becomes a two-point path, so callers can read points without a null check.
    if (!path) path = BezierPath::makeWithNumPoints(2);
    path->scalePointsY(-1);
    path->scalePoints(scale);
    sampleDenselyOnLargeTablets(*path);
    return path;
}

Ref<BezierGroup> loadUnitPattern(std::string_view name, std::string_view corner) {
    Ref<BezierGroup> group = DataManager::getWeightedBezierGroup(name);
    if (!group) return make<BezierGroup>();
    const Point2d bounds = DataManager::getBezierRegPoint(name, corner);
    // Each axis scales alone; a zero coordinate leaves its axis as drawn, avoiding division by
    // zero.
    if (bounds.x != 0) group->scalePointsX(1 / bounds.x);
    if (bounds.y != 0) group->scalePointsY(1 / bounds.y);
    return group;
}

} // namespace quillory::letter_v
