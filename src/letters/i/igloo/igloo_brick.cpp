/*
 * Builds the igloo's wall out of boxes and paints, fades and draws them. A brick makes the corner
 * points from the dome's two lattices and its units refer to them, so locating the corners once
 * per frame serves the whole brick. Colours have to be set before a fade, which mixes from the
 * stored ones.
 */
#include "letters/i/igloo/igloo_brick.h"

#include "display/color_tools.h"
#include "letters/i/igloo/igloo_model.h"

namespace quillory::letter_i {

IglooBrickUnit::IglooBrickUnit(int segment, int side, const Cut& start, const Cut& end, Graphics& outerShell)
    : segment(segment), side(side) {
    const auto addFace = [this](Face face, ThreeDeePointList corners, Graphics& surface) {
        _sides[face] = _sidesToRender.push(make<ThreeDeeLooseShape>(std::move(corners)));
        _sides[face]->setOneSided(true);
        _sides[face]->setDrawTarget(surface);
    };
    // Opposite faces list their corners in opposite directions, so each one-sided face looks out
    // of the box; reversing a list would make that face show only from behind.
    addFace(Outer, {end[2], end[3], start[3], start[2]}, outerShell);
    addFace(Inner, {end[0], end[1], start[1], start[0]}, graphics());
    addFace(Next, {end[3], end[2], end[1], end[0]}, graphics());
    addFace(Previous, {start[0], start[1], start[2], start[3]}, graphics());
    addFace(Top, {end[3], end[0], start[0], start[3]}, graphics());
    addFace(Bottom, {end[1], end[2], start[2], start[1]}, graphics());
}

void IglooBrickUnit::setColor(int color, int tint) {
    constexpr double TINT_FRACS[NUM_FACES] = {OUTER_IGLOO_TINT_FRAC, 0.4, 0.025, 0.025, 0, 0.15};
    for (int face = 0; face < NUM_FACES; ++face) {
        _sideColors[face] = blendColors(color, tint, TINT_FRACS[face]);
        _sides[face]->setColor(_sideColors[face]);
    }
}

// Leaves _sideColors alone, so repeated fades do not add up, and a later setColor drops the fade.
void IglooBrickUnit::setFade(double amount, int color) {
    for (int face = 0; face < NUM_FACES; ++face)
        _sides[face]->setColor(blendColors(_sideColors[face], color, amount));
}

void IglooBrickUnit::updateRender() {
    // This clears the unit's own graphics only. The caller must empty the shared outer shell once
    // per frame, before the first unit draws.
    graphics().clear();
    for (const auto& face : _sidesToRender)
        face->drawShape(false);
}

IglooBrick::IglooBrick(const Ref<ThreeDeePoint>& anchor, const IglooModel& model, int segment, int firstSide,
                       int endSide, Graphics& outerShell)
    : _anchorPoint(make<ThreeDeePoint>(anchor)) {
    IglooBrickUnit::Cut start = addCut(model, segment, firstSide);
    for (int side = firstSide; side < endSide; ++side) {
        // The last side of a ring wraps round to lattice point 0, which closes the dome.
        const IglooBrickUnit::Cut end = addCut(model, segment, (side + 1) % IglooModel::NUM_SIDES);
        _units.push(make<IglooBrickUnit>(segment, side, start, end, outerShell));
        start = end;
    }
}

IglooBrickUnit::Cut IglooBrick::addCut(const IglooModel& model, int segment, int side) {
    const auto addCorner = [&](const ThreeDeeSleeveLattice& wall, int ring) {
        // A lattice point is an offset from its ring's spine point, so the two are added.
        const Point3d place = wall.getSpinePoint(ring)->toPoint3d() + wall.getPoint(ring, side)->toPoint3d();
        return _corners.addPoint(place.x, place.y, place.z);
    };
    return {addCorner(*model.innerDomeLattice, segment + 1), addCorner(*model.innerDomeLattice, segment),
            addCorner(*model.domeLattice, segment), addCorner(*model.domeLattice, segment + 1)};
}

void IglooBrick::setFade(double amount, int color) {
    for (const auto& unit : _units)
        unit->setFade(amount, color);
}

void IglooBrick::locateAndRender(const ThreeDeeTransform& view) {
    // The corners hang from this anchor, so it is located first.
    _anchorPoint->customLocate(view);
    _corners.customLocate(ThreeDeeTransform(_transform).pushTransform(view));
    for (const auto& unit : _units)
        unit->updateRender();
}

} // namespace quillory::letter_i
