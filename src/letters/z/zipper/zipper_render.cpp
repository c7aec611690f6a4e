/*
 * Turns the two node strips of a model into shaded slabs with a row of zipper teeth on each. The
 * shapes are built once over shared rows of 3D points, so a frame only moves the points and
 * redraws. In updateRender each half first places and locates its points, then the four shared
 * layers are cleared, each outer side picks its layer by the way it faces, and finally both halves
 * draw. That order matters, because the facing test needs the located points and drawing needs the
 * chosen target.
 */
#include "letters/z/zipper/zipper_render.h"

#include "data/palette.h"
#include "display/display_short_cuts.h"
#include "letters/z/zipper/slab_nodes.h"
#include "letters/z/zipper/stripe_segments.h"
#include "letters/z/zipper/zee_model.h"

namespace quillory::letter_z {

namespace {

constexpr double TOOTH_RADIUS = 7;

} // namespace

// Direction is 1 for the top strip and -1 for the bottom one. It sets the side flip, the order of
// the outer edges, and where the teeth start and how many there are.
ZeeRenderWithZipperHalf::ZeeRenderWithZipperHalf(const Ref<ThreeDeePoint>& anchor, Ref<ZeeNodeStrip> strip,
                                                 double thickness, int direction, const Palette& zeePalette,
                                                 int toothColor)
    : ThreeDeePartAlias(anchor), _zipperStrip(std::move(strip)), TOOTH_FREQ(segsPerStripe() * 2 / 3),
      toothOffset(direction == 1 ? 1 : 0), _dir(direction), _thickness(thickness) {
    numPts = _zipperStrip->getNumPts();
    numSegs = numPts - 1;
    outerPointsNear = make<ThreeDeePointSet>(anchorPoint, numPts);
    outerPointsFar = make<ThreeDeePointSet>(anchorPoint, numPts);
    innerPointsNear = make<ThreeDeePointSet>(anchorPoint, numPts);
    innerPointsFar = make<ThreeDeePointSet>(anchorPoint, numPts);

    const int face = zeePalette.getColor("face");
    const int side = zeePalette.getColor("side");
    const int inner = zeePalette.getColor("inner");
    // A row of numPts nodes has one fewer spans, and each span gets a front, a back and an outer
    // edge. They refer to the same point rows, so neighbouring quads stay joined as the strip
    // bends.
    for (int i = 0; i < numSegs; ++i) {
        Ref<ThreeDeeLooseShape> front = getStripe(i, *innerPointsNear, *outerPointsNear);
        Ref<ThreeDeeLooseShape> back = getStripe(i, *innerPointsFar, *outerPointsFar);
        Ref<ThreeDeeLooseShape> edge = getStripe(i, *outerPointsFar, *outerPointsNear);
        // The halves extend from the zipper line in opposite directions, so the same point order
        // winds the opposite way in each; the flip by _dir evens that out.
        edge->setSideFlip(_dir);
        back->setSideFlip(_dir);
        front->setColor(face);
        edge->setColors(inner, side);
        back->setColor(inner);
        _allSides.push(front);
        _allSides.push(edge);
        _allSides.push(back);
        _nearSides.push(front);
        _outerSides.push(edge);
        _farSides.push(back);
    }
    // The cap closes the slab at node 0, where the spans alone would leave an open end.
    cap = make<ThreeDeeLooseShape>(ThreeDeePointList{(*innerPointsNear)[0], (*innerPointsFar)[0],
                                                     (*outerPointsFar)[0], (*outerPointsNear)[0]});
    cap->setColors(inner, side);
    cap->setSideFlip(_dir);
    _allSides.push(cap);

    // With 40 points and a TOOTH_FREQ of 4, the bottom half gets 10 teeth at nodes 1, 5, up to 37,
    // and the top gets 9 at nodes 2, 6, up to 34. The one-node offset keeps the two rows from
    // lining up.
    numTeeth = numPts / TOOTH_FREQ - (direction == 1 ? 1 : 0);
    for (int k = 0; k < numTeeth; ++k) {
        auto tooth = make<ThreeDeeCircle>(anchorPoint, TOOTH_RADIUS);
        // The mid-thickness depth never changes, so it is set once here; prepareSides moves only
        // the other two coordinates.
        tooth->setAY(-thickness / 2);
        tooth->setColor(toothColor);
        _teeth.push(std::move(tooth));
    }
    // The render method draws edges in array order, so the bottom half's edges are drawn from the
    // last node back to the first.
    if (direction != 1) _outerSides.reverse();
}

// The points go along row a and back along row b, for example a3, a4, b4, b3 for span 3. Listing
// both rows forwards would give a crossed shape. The span must be below numPts - 1.
Ref<ThreeDeeLooseShape> ZeeRenderWithZipperHalf::getStripe(int span, const ThreeDeePointSet& a,
                                                           const ThreeDeePointSet& b) const {
    return make<ThreeDeeLooseShape>(ThreeDeePointList{a[span], a[span + 1], b[span + 1], b[span]});
}

// Node positions are written from the strip before the rows are located, so the projection uses
// this frame's shape.
void ZeeRenderWithZipperHalf::prepareSides(const ThreeDeeTransform& transform) {
    SlabNodes{*outerPointsNear, *outerPointsFar, *innerPointsNear, *innerPointsFar}.place(*_zipperStrip,
                                                                                          _thickness);
    const PointSet& inner = _zipperStrip->getInnerNodePositions();
    outerPointsNear->customLocate(transform);
    outerPointsFar->customLocate(transform);
    innerPointsNear->customLocate(transform);
    innerPointsFar->customLocate(transform);
    if (!_teethVisible) return;
    for (int k = 0; k < numTeeth; ++k) {
        const Point2d at = inner.getPoint(toothOffset + TOOTH_FREQ * k + 1);
        ThreeDeeCircle& tooth = *_teeth[k];
        tooth.setAX(at.x);
        // The strip's flat y becomes negative Z, the same mapping StaticZee gives its outline.
        tooth.setAZ(-at.y);
        tooth.customLocate(transform);
        tooth.render();
    }
}

void ZeeRenderWithZipperHalf::render() {
    for (const auto& side : _outerSides)
        side->drawShape(false);
    for (const auto& face : _nearSides)
        face->drawShape(false);
    for (const auto& back : _farSides)
        back->drawShape(false);
    cap->drawShape(false);
}

ZeeRenderWithZipper::ZeeRenderWithZipper(const Ref<ThreeDeePoint>& anchor, const ZeeModel& model,
                                         double thickness, const Palette& zeePalette, int toothColor,
                                         int fadeColor)
    : ThreeDeePartAlias(anchor), _thickness(thickness), _fadeColor(fadeColor) {
    _renderHalves.push(
        make<ZeeRenderWithZipperHalf>(anchor, model.topStrip(), thickness, 1, zeePalette, toothColor));
    _renderHalves.push(
        make<ZeeRenderWithZipperHalf>(anchor, model.bottomStrip(), thickness, -1, zeePalette, toothColor));
    // Faces and inner sides keep one layer for good, so their targets are set here. Outer edges
    // and caps are collected instead, because their layer can change with every turn of the
    // letter.
    for (const auto& half : _renderHalves) {
        for (const auto& face : half->getFaceSides())
            face->setDrawTarget(frontLayer->graphics());
        for (const auto& back : half->getInnerSides())
            back->setDrawTarget(bgLayer->graphics());
        _outerSides.concat(half->getOuterSides());
        _outerSides.push(half->getCap());
    }
}

void ZeeRenderWithZipper::updateRender(const ThreeDeeTransform& transform) {
    for (const auto& half : _renderHalves) {
        half->customLocate(transform);
        half->prepareSides(transform);
    }
    // Both halves draw into these same layers, so they are cleared once before either draws;
    // clearing per half would wipe the first one.
    outerSideLayerAft->graphics().clear();
    outerSideLayerFore->graphics().clear();
    bgLayer->graphics().clear();
    frontLayer->graphics().clear();
    for (const auto& side : _outerSides) {
        side->updateSideCheck();
        // A side check of 1 puts the side in the fore layer, and any other result puts it in the
        // aft one.
        side->setDrawTarget(side->getSideCheck() == 1 ? outerSideLayerFore->graphics()
                                                      : outerSideLayerAft->graphics());
    }
    for (const auto& half : _renderHalves)
        half->render();
}

void ZeeRenderWithZipper::setTeethVisible(bool visible) {
    // Without this test a repeated call would add the same teeth to the clip again, or remove
    // teeth already taken out.
    if (_activeVisible == visible) return;
    for (const auto& half : _renderHalves) {
        for (const auto& tooth : half->getTeeth()) {
            if (visible)
                toothClip->addBgClip(tooth);
            else
                toothClip->removePart(tooth);
        }
        // The half is told as well, so that prepareSides skips placing and drawing hidden teeth.
        half->setTeethVisible(visible);
    }
    _activeVisible = visible;
}

// The tint covers the teeth as well as the four slab layers, so the whole letter fades evenly.
void ZeeRenderWithZipper::setFadeTint(double fraction) {
    tintBy(*outerSideLayerAft, _fadeColor, fraction);
    tintBy(*outerSideLayerFore, _fadeColor, fraction);
    tintBy(*bgLayer, _fadeColor, fraction);
    tintBy(*frontLayer, _fadeColor, fraction);
    tintBy(*toothClip, _fadeColor, fraction);
}

} // namespace quillory::letter_z
