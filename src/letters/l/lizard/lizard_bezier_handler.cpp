/*
 * Loads two side views, the letter and the lizard, and blends between them. Each drawing is
 * shifted to put its own origin at 0 and flipped so that y runs up, which lets the two be paired
 * point by point. One blend value then drives both the outline and the named points.
 */
#include "letters/l/lizard/lizard_bezier_handler.h"

#include "data/data_manager.h"
#include "geometry/vector_hash.h"

namespace quillory::letter_l {
namespace {

constexpr std::string_view LETTER = "L_lizardInit";
constexpr std::string_view LIZARD = "L_lizard";
constexpr std::string_view ORIGIN = "regPt";
constexpr std::string_view WIDTH_PATHS[] = {"widthBtm", "widthTop"};

Ref<VectorHash> loadRegPoints(std::string_view drawing) {
    const Point2d origin = DataManager::getBezierRegPoint(drawing, ORIGIN);
    // Shifting and scaling change the points in place, hence the clone.
    Ref<VectorHash> points = DataManager::getBezierRegPointHash(drawing)->clone();
    points->shiftPoints(-origin.x, -origin.y);
    points->scalePointsY(-1);
    return points;
}

/// The widths are drawn in full, as heights above the tail's tip.
Ref<BezierGroup> loadOutline(std::string_view drawing) {
    Ref<BezierGroup> outline = DataManager::getBezierGroup(drawing);
    outline->shiftPoints(-DataManager::getBezierRegPoint(drawing, ORIGIN));
    outline->scalePointsY(-1);
    for (const std::string_view label : WIDTH_PATHS) {
        BezierPath& width = *outline->getPath(label);
        width.zeroPointsToIndex(width.numPoints() - 1);
        width.scalePointsY(0.5);
    }
    return outline;
}

} // namespace

LizardBezierHandler::LizardBezierHandler(double letterThickness) {
    const Ref<BezierGroup> letter = loadOutline(LETTER);
    // The letter's own widths are replaced by a flat line: a thickness of 80 gives 40 at every
    // point, half to either side.
    for (const std::string_view label : WIDTH_PATHS)
        for (const Ref<BezierPathPoint>& point : letter->getPath(label)->getPoints())
            point->y = letterThickness / 2;
    _outline = make<BezierGroupBlended>(letter, loadOutline(LIZARD));

    const Ref<VectorHash> from = loadRegPoints(LETTER);
    const Ref<VectorHash> to = loadRegPoints(LIZARD);
    // Points are paired by index under the first drawing's keys, so both drawings must list the
    // same points in the same order.
    for (int i = 0; i < from->getLength(); ++i)
        _regPoints.addObject(from->getKeyAtIndex(i),
                             make<BlendedVector>(from->getObjectAtIndex(i), to->getObjectAtIndex(i)));
    setBlend(0);
}

void LizardBezierHandler::setBlend(double prog) {
    // Outline and points must move together, or the eye would drift off the head.
    _prog = prog;
    _outline->setProg(prog);
    for (const Ref<BlendedVector>& point : _regPoints.getAllObjects())
        point->setProg(prog);
}

} // namespace quillory::letter_l
