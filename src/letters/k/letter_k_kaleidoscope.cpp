// The kaleidoscope, which opens out of the plume's hole.
#include "letters/k/letter_k.h"

#include "display/color_tools.h"
#include "letters/k/kaleidoscope/kaleidoscope.h"
#include "runtime/device_motion.h"
#include "runtime/short_cuts.h"
#include "runtime/system_config.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

namespace quillory::letter_k {
namespace {

/// The kaleidoscope's size and place while its word is to come, and its radius in the end.
struct KaleidView {
    double radius = 0;
    double y = 0;
    double scale = 1;
    double zoomedRadius = 0;
};

// On a phone or pod the radius is 275 before and after the closing zoom, so there the zoom changes
// the scale alone. Elsewhere the radius grows from 300 to 350 and the view moves from -25 to 0.
KaleidView kaleidView() {
    if (SystemConfig::isPhoneOrPod) return {.radius = 275, .scale = 275.0 / 300, .zoomedRadius = 275};
    return {.radius = 300, .y = -25, .zoomedRadius = 350};
}

constexpr double RIM_FACTOR = 1.04;
constexpr double OPENING_SCALE = 0.6;
constexpr double SWING_PULL = 0.1;
constexpr double SWING_DRAG = 0.8;
constexpr double SILENT_SPIN = 0.1;
constexpr double CLATTER_PER_MOTION = 0.01;

} // namespace

void LetterK::buildKaleidoscope() {
    _kaleidoscope = make<Kaleidoscope>(*getPalette("kaleidoscope"));

    bringLabelToFront("kaleidoscope");
}

void LetterK::initKaleidoscopeIntro() {
    _defaultContent->addFgClip(_kaleidoscope);
    _kaleidoscope->addTouchResponses();
    fireSound("kaleidoscope.transform");
    _lastScreenRotation = DeviceMotion::getDeviceRelativeRotation();
}

/// The plume's hole widens into the view, and the helmet round it thins to the rim.
void LetterK::stepKaleidoscopeIntro(double prog) {
    sustainSound("kaleidoscope.bg", prog);

    const KaleidView view = kaleidView();
    // Size and place follow this eased value, while the colours follow the plain progress.
    const double opened = curveEaseOut(curveScurve(prog));
    const int bgColor = getColor("kaleidoscope.bg");
    // At progress 0 both radii are those that endKnightOutro measured on the helmet, so the view
    // starts exactly where the hole was.
    _kaleidoscope->config(blendNumbers(_initKaleidViewRad, view.radius, opened),
                          blendNumbers(_initKaleidRimRad, view.radius * RIM_FACTOR, opened),
                          blendColors(getColor("knight.base"), getColor("kaleidoscope.rim"), prog), bgColor);
    _kaleidoscope->setScale(blendNumbers(OPENING_SCALE, view.scale, opened));
    // The cover starts at full strength in the colour that the knight's outro gave the inside of
    // the plume's base, and thins to nothing.
    _kaleidoscope->setFade(bgColor, 1 - curveEaseOut(prog));
    _kaleidoscope->setY(view.y * opened);
    // Stepping during the intro too lets the swing carry on into the waiting phase without a fresh
    // start.
    stepKaleidoscope();

    drawBg(blendColors(_bgColor, getColor("finalBg"), prog));
    showMenuIcon(blendColors(getColor("link"), getColor("linkFinal"), prog));
}

void LetterK::stepKaleidoscope() {
    const double gravityAngle = ShortCuts::getReasonableDeviceGravityOffsetAngle();
    // A z of 1 or -1, with the device lying flat, gives a tilt of 0; a z of 0 gives 1.
    const double tilt = 1 - std::abs(DeviceMotion::getGravityToScreenOrientation().z);
    // The swing is a damped push from the change in angle. From rest, a turn of 0.5 gives (0 + 0.1
    // * 0.5) * 0.8 = 0.04, and a still frame after it leaves 0.032. The old angle must be read
    // here before the next line replaces it.
    _swingVel = (_swingVel + SWING_PULL * angleDifference(gravityAngle, _lastScreenRotation)) * SWING_DRAG;
    _lastScreenRotation = gravityAngle;

    _kaleidoscope->step(tilt, gravityAngle, -_swingVel);
    _kaleidoscope->updateRender();
    sustainKaleidoscopeSounds();
    if (labelComplete("kaleidoscope") && !_closingZoom.isComplete()) stepClosingZoom();
}

void LetterK::sustainKaleidoscopeSounds() const {
    sustainSound("kaleidoscope.bg", 1);

    const double spin = _kaleidoscope->getSpinFactor();
    // The sign of the spin picks the channel and its size the level. A spin of exactly 0 falls on
    // the negative side.
    sustainSoundOnChannelAboveThreshold("kaleidoscope.spin", signFromBool(spin > 0),
                                        clampToUnit(std::abs(spin)), SILENT_SPIN);

    // A total motion of 50 gives a level of 0.5; from 100 upward it stays at 1.
    const double clatter = clampToUnit(_kaleidoscope->getTotalMotionFactor() * CLATTER_PER_MOTION);
    sustainSound("kaleidoscope.clatter.a", clatter);
    sustainSound("kaleidoscope.clatter.b", clatter);
}

/// The view grows into the room that its word has left.
void LetterK::stepClosingZoom() {
    _closingZoom.step();
    const KaleidView view = kaleidView();
    const double zoomed = curveScurve(_closingZoom.getProg());
    const double radius = blendNumbers(view.radius, view.zoomedRadius, zoomed);
    // The rim keeps its proportion to the view: at a radius of 350 it lies at 364.
    _kaleidoscope->config(radius, radius * RIM_FACTOR, getColor("kaleidoscope.rim"),
                          getColor("kaleidoscope.bg"));
    _kaleidoscope->setY(view.y * (1 - zoomed));
    // The scale ends at the ratio of the two radii: 350 / 300, about 1.17, or 275 / 275 = 1 on a
    // phone, where it began at about 0.92.
    _kaleidoscope->setScale(blendNumbers(view.scale, view.zoomedRadius / view.radius, zoomed));
}

} // namespace quillory::letter_k
