/*
 * Lays the dome ring by ring, joining neighbouring facets of one colour into a brick. Units are
 * added as separate parts so that they sort by depth singly, while their outer faces all go into
 * one shell on top.
 */
#include "letters/i/igloo/igloo_dome_bricks.h"

#include "letters/i/igloo/igloo_model.h"

namespace quillory::letter_i {

namespace {

constexpr int NUM_BRICK_COLORS = 5;

// Ring 0 has joints at sides 2, 4, 6 and ring 1 at 1, 3, 5, so they are staggered. The end of the
// ring always cuts, even between equal colours.
bool brickEndsAt(int side, int segment) {
    return side == IglooModel::NUM_SIDES ||
           IglooModel::getColorIndexForBrick(side, segment, NUM_BRICK_COLORS) !=
               IglooModel::getColorIndexForBrick(side - 1, segment, NUM_BRICK_COLORS);
}

} // namespace

IglooDomeBricks::IglooDomeBricks(const Ref<ThreeDeePoint>& anchor, const IglooModel& model)
    : ThreeDeePart(anchor) {
    addFgClip(_outerShell);
    for (int segment = 0; segment < IglooModel::NUM_SEGS; ++segment)
        _rings.push(layRing(model, segment));
}

IglooBricks IglooDomeBricks::layRing(const IglooModel& model, int segment) {
    IglooBricks ring;
    for (int first = 0, end = 1; end <= IglooModel::NUM_SIDES; ++end) {
        if (!brickEndsAt(end, segment)) continue;
        ring.push(make<IglooBrick>(anchorPoint, model, segment, first, end, _outerShell->graphics()));
        for (const auto& unit : ring.last()->getUnits())
            addPart(unit);
        first = end;
    }
    return ring;
}

IglooBricks IglooDomeBricks::getAllBricks() const {
    IglooBricks bricks;
    for (const IglooBricks& ring : _rings)
        bricks.concat(ring);
    return bricks;
}

void IglooDomeBricks::setPaletteWithTint(const Palette& bricks, int tint) {
    // The colour number rises by at most one from side to side, so a brick's units match whatever
    // the palette's size.
    for (const auto& brick : getAllBricks())
        for (const auto& unit : brick->getUnits())
            unit->setColor(IglooModel::getBrickColor(bricks, unit->side, unit->segment), tint);
}

void IglooDomeBricks::customRender(const ThreeDeeTransform& transform) {
    // Units only add to the shell, so it is emptied once here, before all of them.
    _outerShell->graphics().clear();
    for (const IglooBricks& ring : _rings)
        for (const auto& brick : ring)
            brick->locateAndRender(transform);
    updateDepths();
}

} // namespace quillory::letter_i
