#include "alphabet/tabs/nav_tab_paper_letter_portal.h"

#include "display/display_short_cuts.h"
#include "display/frame_bounds.h"
#include "runtime/system_config.h"

namespace quillory {
namespace {

/// The open hole stands this far in from the star's corner.
constexpr Point2d EXPAND_SHIFT{-27, 28};

/// The star follows the expansion only part of the way.
constexpr double STAR_FOLLOW = 0.75;

} // namespace

NavTabPaperLetterPortal::NavTabPaperLetterPortal(double iconScale, double expandScale)
    : _iconScale(iconScale), _expandScale(expandScale) {
    setRandomTextureAlignId(_iconShape->graphics());
}

void NavTabPaperLetterPortal::configIcon(const LetterData&) {
    // The icon is placed like the letter; undoing the letter's pose keeps the star centred and at its own
    // size.
    const Point3d menuPose = _poseOffsetTween.active;
    _glowingStar.configShiftAndScale({-menuPose.x, -menuPose.y}, 1 / menuPose.z);
}

void NavTabPaperLetterPortal::arrange(Point2d place) {
    const Point2d opened = place + EXPAND_SHIFT * _expandScale;
    setOrientation({.init = withSize(place, 0),
                    .active = withSize(place, 0.825 * _iconScale),
                    .expand = withSize(opened, 1.5 * _expandScale),
                    .explode = withSize(FrameBounds::center(), 1)});
    setHaloOffsets({.expand = {0, 0, SystemConfig::isPhoneOrPod ? 1.75 : 1.6},
                    .explode = {0, 0, getExplodedHaloSize()}});
    initTimers(15);
    render({});
}

void NavTabPaperLetterPortal::reset() {
    _innerForm->graphics().clear();
    _innerFormShadow->graphics().clear();
    _glowingStar.reset();
    NavTabPaperLetter::reset();
}

void NavTabPaperLetterPortal::stepAndRender() {
    _glowingStar.stepColorsAndMotion();
    NavTabPaperLetter::stepAndRender();
}

void NavTabPaperLetterPortal::step() {
    _glowingStar.stepColorsAndMotion();
    NavTabPaperLetter::step();
}

void NavTabPaperLetterPortal::updateIcon(double alpha, double rotation) {
    if (isExploding() || expandComplete())
        _iconShape->graphics().clear();
    else
        _glowingStar.renderToGraphics(_iconShape->graphics(), _iconColor);
    updateShape(*_iconShape, deriveCurrPos({ease(getActiveProg()), ease(STAR_FOLLOW * getExpandProg())}),
                alpha, rotation);
}

} // namespace quillory
