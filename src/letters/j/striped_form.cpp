/*
 * Builds a banded body from 16 discs along one axis: subclasses shape and colour the discs, and
 * drawStripes then places them and fills the 15 bands between neighbours.
 */
#include "letters/j/striped_form.h"

#include "threedee/drawing/three_dee_bridge_util.h"

namespace quillory::letter_j {

StripedForm::StripedForm(const Ref<ThreeDeePoint>& anchor) : ThreeDeePart(anchor) {
    for (int i = 0; i < NUM_JELLYBALL_STRIPES; ++i)
        addPart(_segDiscs.push(make<ThreeDeeDisc>(anchorPoint, 0)));
}

void StripedForm::shapeDisc(int index, Point2d onProfile) {
    _segDiscs[index]->setAX(onProfile.x);
    // A profile point below the axis gives the same radius as one above it.
    _segDiscs[index]->setR(std::abs(onProfile.y));
}

void StripedForm::setStripeColors(int stripe, int base) {
    for (const auto& disc : _segDiscs) {
        disc->setColors(stripe, base);
        // Swaps the local copies, so disc 0 gets (stripe, base), disc 1 (base, stripe), and so on
        // in turn.
        std::swap(stripe, base);
    }
}

void StripedForm::drawStripes(const ThreeDeeTransform& transform) {
    // The discs are placed first, because the bands are drawn between them where they now stand.
    for (const auto& disc : _segDiscs)
        disc->locateAndRender(transform);

    Graphics& bands = _traceLayer->graphics();
    bands.clear();
    for (int i = 0; i + 1 < _segDiscs.count(); ++i) {
        bands.beginFill(_segDiscs[i]->getColor(0));
        ThreeDeeBridgeUtil::bridgeDiscs(bands, *_segDiscs[i], *_segDiscs[i + 1]);
    }
}

} // namespace quillory::letter_j
