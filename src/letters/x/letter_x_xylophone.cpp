// The picture tips down into a xylophone, which is played with two mallets.
#include "letters/x/letter_x.h"

#include "display/display_short_cuts.h"
#include "letters/x/xylophone/xylophone_handler.h"
#include "timing/curves.h"

namespace quillory::letter_x {
namespace {

/// The letter's silhouette grows about a point above its anchor until it is the ground.
constexpr Point2d ZOOM_POINT_OFFSET{0, -300};
constexpr double LETTER_GROWTH = 5;

} // namespace

void LetterX::initIntroXylophone() {
    zoomPoint = _contentAnchorPoint->vPoint() + ZOOM_POINT_OFFSET;
    _xylophoneHandler->initXyloState();
    _defaultContent->addFgClip(_xylophoneHandler);
    hideMenuIcon();
}

/// The xylophone tips from standing, as the bones stood, to lying on the floor.
void LetterX::stepIntroXylophone(double prog) {
    const double tipped = curveScurve(prog);
    setPoseBlend(tipped, getPose("bones"), xyloPose);
    ShortCuts::scaleDisplayObjectFromPoint(*_letter, zoomPoint, 1 + LETTER_GROWTH * curveEaseIn(prog));

    const ThreeDeeTransform standing =
        ThreeDeeTransform(_finalViewTransform).insertRotation(rote3dAboutX((1 - tipped) * HALF_PI));
    _xylophoneHandler->setIntroProg(tipped);
    _xylophoneHandler->step();
    _xylophoneHandler->customLocate(standing);
    _xylophoneHandler->updateRender(standing);
}

void LetterX::initXylophone() {
    drawBg(getColor("xylophone.bg"));
    setCurrPose(xyloPose);
    hideLetter();
    if (isBookmarking()) _xylophoneHandler->setIntroProg(1);
    _xylophoneHandler->customLocate(_finalViewTransform);
    _xylophoneHandler->updateRender(_finalViewTransform);
    _xylophoneHandler->setTouchActive(true);
}

void LetterX::stepXylophone() {
    if (_xylophoneHandler->step()) resetCounter("quietPause");
    _xylophoneHandler->customLocate(_finalViewTransform);
    _xylophoneHandler->updateRender(_finalViewTransform);
}

} // namespace quillory::letter_x
