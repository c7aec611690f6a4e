/*
 * Builds the igloo's tunnel from an outer sleeve and an inner one, and colours and draws them. The
 * inner sleeve lies over the outer and is masked by its own end cap, so it shows only within the
 * mouth. The submerged kind reuses all this with bisected sleeves, which take a second set of
 * colours and a water level.
 */
#include "letters/i/igloo/igloo_entrance.h"

#include "data/palette.h"
#include "display/mask_bridge.h"
#include "letters/i/igloo/igloo_model.h"

namespace quillory::letter_i {

namespace {

// Passed as a function because the base constructor fills the const sleeve members, before the
// derived class exists. The casts in outside() and inside() rely on the sleeve type chosen here.
template <class Sleeve>
Ref<ThreeDeeSleeve> makeSleeveOf(const Ref<ThreeDeePoint>& anchor, Ref<ThreeDeeSleeveLattice> lattice) {
    return make<Sleeve>(anchor, std::move(lattice));
}

} // namespace

IglooEntranceSimple::IglooEntranceSimple(const Ref<ThreeDeePoint>& anchor, const IglooModel& model)
    : IglooEntranceSimple(anchor, model, makeSleeveOf<ThreeDeeSleeve>) {}

IglooEntranceSimple::IglooEntranceSimple(const Ref<ThreeDeePoint>& anchor, const IglooModel& model,
                                         MakeSleeve makeSleeve)
    : ThreeDeePart(anchor), _entrySleeve(makeSleeve(anchorPoint, model.outerEntryLattice)),
      _interior(makeSleeve(anchorPoint, model.innerEntryLattice)) {
    _entrySleeve->makeEndCap();
    addPart(_entrySleeve);

    _interior->makeBaseCap();
    _interior->setSideFacing(-1);
    _interior->makeEndCap();
    addFgClip(_interior);
    // This end cap serves as the mask and gets no colour, so it has to be made before this call.
    MaskBridge::setTextureMask(*_interior, *_interior->endCap);
}

void IglooEntranceSimple::setIglooPalette(const Palette& palette) {
    const int edge = palette.getColor("edge");
    _entrySleeve->setColor(palette.getColor("outer"));
    _entrySleeve->endCap->setColor(edge);
    // The floor is the last side, which joins the arch's last point back to its first. It is
    // coloured after the sleeve as a whole.
    _entrySleeve->setSideColor(floorSide(), edge);

    const int floor = palette.getColor("floor");
    _interior->setColor(palette.getColor("inner"));
    _interior->baseCap->setColor(palette.getColor("inside"));
    _interior->setSideColor(floorSide(), floor);
}

void IglooEntranceSimple::customRender(const ThreeDeeTransform& transform) {
    // The quarter turn goes into a copy, so the caller's transform is unchanged. Locating uses the
    // plain view, and only drawing takes the turn.
    const auto lyingDown = ThreeDeeTransform(transform).insertRotation(rote3dAboutY(HALF_PI));
    for (const auto& sleeve : {_entrySleeve, _interior}) {
        sleeve->customLocate(transform);
        sleeve->customRender(lyingDown);
    }
}

IglooEntranceSubmerged::IglooEntranceSubmerged(const Ref<ThreeDeePoint>& anchor, const IglooModel& model)
    : IglooEntranceSimple(anchor, model, makeSleeveOf<ThreeDeeSleeveBisected>) {}

void IglooEntranceSubmerged::setAntiPalette(const Palette& palette) {
    outside().setAntiColor(palette.getColor("outer"));
    ThreeDeeSleeveBisected::asBisected(outside().endCap).setAntiColor(palette.getColor("edge"));

    const int floor = palette.getColor("floor");
    inside().setAntiColor(palette.getColor("inner"));
    ThreeDeeSleeveBisected::asBisected(inside().baseCap).setAntiColor(palette.getColor("inside"));
    inside().setAntiSideColor(floorSide(), floor);
}

// Both sleeves need the same level, or the water line would break between the tunnel's outside and
// inside.
void IglooEntranceSubmerged::setSurfaceZ(double z) {
    outside().setSurfaceZ(z);
    inside().setSurfaceZ(z);
}

} // namespace quillory::letter_i
