/*
 * Brings an orange forward out of the depth, lets it fall when told to, and later fades its shadow
 * and gravity. The progress setters place and colour the orange and leave behind factors that the
 * base handler's step and render pick up, through overridden getters or shared fields. No gravity
 * acts until setIntroBlend asks for it.
 */
#include "letters/o/orange/orange_intro_handler.h"

#include "data/palette.h"
#include "display/depth_container.h"
#include "display/frame_bounds.h"
#include "letters/o/orange/orange.h"
#include "threedee/forms/three_dee_disc.h"
#include "timing/curves.h"

namespace quillory::letter_o {
namespace {

constexpr double GRAVITY = -0.5;

} // namespace

OrangeIntroAndRollHandler::OrangeIntroAndRollHandler(Ref<Orange> orange, const OrangeRollSetup& setup,
                                                     Ref<Palette> startPalette, Ref<Palette> endPalette,
                                                     Invoker<void(bool)> onOrangeTouch)
    : OrangeRollHandler(std::move(orange), setup),
      _blendedPalette(make<PaletteBlended>(std::move(startPalette), std::move(endPalette))),
      _onOrangeTouch(std::move(onOrangeTouch)), _endDepth(setup.dragPlaneDepth) {}

void OrangeIntroAndRollHandler::onTouch(const Ref<TouchTracker>& tracker) {
    OrangeRollHandler::onTouch(tracker);
    // Called after the base handler has set the drag flag, so the listener already finds
    // isDragging true.
    _onOrangeTouch(true);
}

void OrangeIntroAndRollHandler::onRelease(const Ref<TouchTracker>& tracker) {
    // Counted before the callback, so a listener that reads releaseCount finds this release
    // included.
    ++_releaseCount;
    OrangeRollHandler::onRelease(tracker);
    _onOrangeTouch(false);
}

/// The screen's edges, as soft walls in the orange's plane: a screen point's distance from the plane's
/// origin, over the plane's scale there.
std::optional<Bounds> OrangeIntroAndRollHandler::getBounds() const {
    const ThreeDeePoint& plane = *_dragAnchor;
    if (plane.depth() == 0) return std::nullopt; // not yet placed
    const Bounds screen = FrameBounds::translateScreenBoundsToLocalSpace(_dragSpace);
    const double scale = 1 / plane.depth();
    // With an xMax of 420, a vx of 20 and a depth of 0.8, the wall stands at 400 * 1.25 = 500. The
    // roll model reads only the x sides.
    return Bounds{(screen.xMin - plane.vx) * scale, (screen.yMin - plane.vy) * scale,
                  (screen.xMax - plane.vx) * scale, (screen.yMax - plane.vy) * scale};
}

void OrangeIntroAndRollHandler::setIntroBlend(double prog, bool gravityOn) {
    _ovalFrac = prog;
    const double travel = Curves::quadEaseOut(prog);
    // Ends at the drag plane, where the finger is measured. With an end depth of 0, half the
    // travel puts the orange at 100.
    const double depth = START_DEPTH + travel * (_endDepth - START_DEPTH);
    _orange->setAY(depth);
    _orangeShadow->setAY(depth);
    _grav = gravityOn ? GRAVITY : 0;
    _blendedPalette->setBlend(travel);
    _orange->setPalette(*_blendedPalette, travel);
}

void OrangeIntroAndRollHandler::setOutroProg(double prog) {
    _shadowScale = 1 - prog;
    _gravScale = 1 - Curves::easeOut(prog);
}

ThreeDeeTransform OrangeIntroAndRollHandler::getLocalTransform() const {
    return _orange->getLocalTransform();
}

} // namespace quillory::letter_o
