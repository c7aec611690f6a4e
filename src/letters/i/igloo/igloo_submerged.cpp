/*
 * Draws the igloo as two parts on one anchor, a dome lattice and an entrance. Colours and the
 * height of the water are handed on to both parts, so that they change together. Rendering places
 * and draws both before the depths are refreshed.
 */
#include "letters/i/igloo/igloo_submerged.h"

#include "data/palette.h"

namespace quillory::letter_i {

namespace {

template <class Paint>
void paintBricks(const ThreeDeeSleeve& dome, const Palette& bricks, Paint paint) {
    // The loops take their counts from the dome itself. Facets for which IglooModel gives one
    // colour run together into a brick, so no brick has a shape of its own.
    for (int segment = 0; segment < dome.numSegs(); ++segment)
        for (int side = 0; side < dome.numSides(); ++side)
            paint(ThreeDeeSleeveBisected::asBisected(dome.getSide(segment, side)),
                  IglooModel::getBrickColor(bricks, side, segment));
}

} // namespace

IglooSubmerged::IglooSubmerged(const Ref<ThreeDeePoint>& anchor) : ThreeDeePart(anchor) {
    addPart(_dome);
    addPart(_entrance);
}

void IglooSubmerged::setPalette(const Palette& palette) {
    paintBricks(*_dome, *palette.getPalette("brick"), [](auto& facet, int color) { facet.setColor(color); });
    _entrance->setIglooPalette(*palette.getPalette("entrance"));
}

void IglooSubmerged::setAntiPalette(const Palette& palette) {
    paintBricks(*_dome, *palette.getPalette("brick"),
                [](auto& facet, int color) { facet.setAntiColor(color); });
    _entrance->setAntiPalette(*palette.getPalette("entrance"));
}

void IglooSubmerged::setSurfaceZ(double z) {
    _dome->setSurfaceZ(z);
    _entrance->setSurfaceZ(z);
}

void IglooSubmerged::customRender(const ThreeDeeTransform& transform) {
    _dome->locateAndRender(transform);
    _entrance->locateAndRender(transform);
    // This comes last, once both parts have their places for this frame.
    updateDepths();
}

} // namespace quillory::letter_i
