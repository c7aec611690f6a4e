/*
 * Builds round openings whose contents are clipped by a mask disc. That disc is the first in a
 * list that also holds the ones from makeDisc, so one radius change or render pass reaches them
 * all. The base is built first, which lets derived members call makeDisc as they are initialised.
 */
#include "threedee/holes/three_dee_hole.h"

#include "display/mask_bridge.h"

namespace quillory {

MaskedOpening::MaskedOpening(const Ref<ThreeDeePoint>& anchor, double radius, Vector3D orientation)
    : ThreeDeePart(anchor), _discs{make<ThreeDeeDisc>(anchorPoint, radius, orientation)} {}

Ref<ThreeDeeDisc> MaskedOpening::makeDisc() {
    return _discs.push(make<ThreeDeeDisc>(anchorPoint, getRadius(), maskDisc().orientVector));
}

void MaskedOpening::addShell(const Ref<Sprite>& shell) {
    addChild(shell);
    MaskBridge::setTextureMask(*shell, *addChild(_discs.first()));
}

void MaskedOpening::setRadius(double radius) {
    for (const Ref<ThreeDeeDisc>& disc : _discs)
        disc->setR(radius);
}

void MaskedOpening::customRender(const ThreeDeeTransform& transform) {
    for (const Ref<ThreeDeeDisc>& disc : _discs)
        disc->locateAndRender(transform);
}

ThreeDeeHole::ThreeDeeHole(const Ref<ThreeDeePoint>& anchor, double radius, double holeDepth,
                           Vector3D orientation)
    : MaskedOpening(anchor, radius, orientation) {
    setHoleDepth(holeDepth, orientation);
    addShell(innerShell);
    innerShell->addChild(rimDisc);
    innerShell->addChild(innerDisc);
}

// The orientation moves the floor but does not turn the discs: a depth of 30 along (1, 0, 0) puts
// it at (-30, 0, 0).
void ThreeDeeHole::setHoleDepth(double holeDepth, Vector3D orientation) {
    _holeDepth = holeDepth;
    innerDisc->setCoords(orientation * -holeDepth);
}

void ThreeDeeHole::setColors(int rimColor, int floorColor) {
    rimDisc->setColor(rimColor);
    innerDisc->setColor(floorColor);
}

ThreeDeeMaskedDisc::ThreeDeeMaskedDisc(const Ref<ThreeDeePoint>& anchor, double radius, Vector3D orientation)
    : MaskedOpening(anchor, radius, orientation) {
    // This has to wait for the derived constructor, as the shell does not exist yet while the base
    // is built.
    addShell(innerShell);
    innerShell->addBgClip(fillDisc);
}

} // namespace quillory
