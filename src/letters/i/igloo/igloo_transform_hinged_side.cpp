/*
 * Splits the dome's bricks into a wedge that swings and the rest that stay, and hides the faces
 * inside each group. The constructor does this once, and setOpenAngle then moves the wedge alone.
 * Each swinging brick gets the same turn and offset, so the wedge keeps its shape.
 */
#include "letters/i/igloo/igloo_transform_hinged_side.h"

#include "letters/i/igloo/igloo_dome_bricks.h"
#include "letters/i/igloo/igloo_model.h"

namespace quillory::letter_i {

namespace {

// Both ends count: {0, 4, 9} is the six bricks 4 to 9 of ring 0.
struct BrickRun {
    int segment = 0;
    int first = 0;
    int last = 0;
};
constexpr BrickRun WEDGE[] = {{0, 4, 9}, {1, 5, 10}, {2, 5, 9}, {3, 6, 9}, {4, 3, 3}};

/// The hinge stands at the outer corner where this side begins.
constexpr int HINGE_SIDE = 8;

// Handles one order of the pair only; the double loop in hideSharedSides also brings the other.
// Sides wrap, so side 29 is followed by side 0.
void hideFacesBetween(IglooBrickUnit& unit, IglooBrickUnit& other) {
    if (other.segment == unit.segment && other.side == (unit.side + 1) % IglooModel::NUM_SIDES) {
        unit.removeSide(IglooBrickUnit::Next);
        other.removeSide(IglooBrickUnit::Previous);
    } else if (other.side == unit.side && other.segment == (unit.segment + 1) % IglooModel::NUM_SEGS) {
        // The rings count round, which closes the pinhole at the top; the ground keeps its faces.
        unit.removeSide(IglooBrickUnit::Top);
        if (other.segment > 0) other.removeSide(IglooBrickUnit::Bottom);
    }
}

void hideSharedSides(const IglooBricks& bricks) {
    Array<Ref<IglooBrickUnit>> units;
    for (const auto& brick : bricks)
        units.concat(brick->getUnits());
    for (const auto& unit : units)
        for (const auto& other : units)
            hideFacesBetween(*unit, *other);
}

} // namespace

IglooTransformHingedSide::IglooTransformHingedSide(const IglooDomeBricks& dome) {
    IglooBricks fixedBricks = dome.getAllBricks();
    for (const BrickRun& run : WEDGE)
        for (int index = run.first; index <= run.last; ++index)
            fixedBricks.removeObject(_swingBricks.push(dome.getBrick(run.segment, index)));
    // Each group is done alone, so faces where the wedge meets the rest stay, and show once it
    // opens.
    hideSharedSides(_swingBricks);
    hideSharedSides(fixedBricks);
}

void IglooTransformHingedSide::setOpenAngle(double angle) {
    const Point2d hinge =
        polarToPoint(IglooModel::DOME_RADIUS, -TWO_PI * ratio(HINGE_SIDE, IglooModel::NUM_SIDES));
    // Turning about the dome's axis would carry the hinge away, so the offset brings it back. At
    // angle 0 the offset is 0.
    const Point2d offset = hinge - rotatePoint(hinge, angle);
    const ThreeDeeTransform swing{rote3dAboutX(angle)};
    for (const auto& brick : _swingBricks) {
        brick->setOffset({0, offset.x, offset.y});
        brick->setTransform(swing);
    }
}

} // namespace quillory::letter_i
