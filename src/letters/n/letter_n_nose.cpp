#include "display/color_tools.h"
#include "letters/n/letter_n.h"
#include "letters/n/neck/neck_handler.h"
#include "letters/n/neighbors/neighbors_handler.h"
#include "letters/n/nose/nose_handler.h"
#include "runtime/system_config.h"
#include "sound/sound_shortcuts.h"

namespace quillory::letter_n {
namespace {

/// The nose stands on the right side, between the top and the bottom of the right stem.
constexpr int NOSE_TOP = 1;
constexpr int NOSE_BASE = 2;

/// The deflation frame that lets the neck grow.
constexpr int RELEASES_TO_NECK = 2;

} // namespace

void LetterN::setupNose() {
    DisplayLetterSection& main = *mainSection();
    ThreeDeePointList maskBase{
        main.getFrontPointBySourceIndex(NOSE_TOP), main.getFrontPointBySourceIndex(NOSE_BASE),
        main.getBackPointBySourceIndex(NOSE_BASE), main.getBackPointBySourceIndex(NOSE_TOP)};
    const double thickness = getCurrentCompositePose().thickness;
    _noseHandler = make<NoseHandler>(NoseHandler::Config{
        .touchSpace = _defaultContent.get(),
        .baseAlignment = main.getFrontPointBySourceIndex(NOSE_BASE),
        .topAlignment = main.getFrontPointBySourceIndex(NOSE_TOP),
        .depthOffset = 0.5 * thickness,
        .palette = getPalette("nose"),
        .maskBase = std::move(maskBase),
        .onInflate = bind(&LetterN::onNoseInflate),
        .letterFace = main.getFrontLayer().get(),
    });
    _letter->fgLayer->addBgClip(_noseHandler->getForm());
    _letter->fgLayer->addBgClip(_noseHandler->getMask());
    _defaultContent->addFgClip(_noseHandler->getOuterShape());

    // The top of the right stem and its inner side cover the nose's root.
    for (const auto& [from, to] : {std::pair{0, 1}, std::pair{2, 3}})
        for (const auto& strip : main.getSideShapesBetweenPointsByIndex(from, to))
            _letter->fgLayer->addBgClip(strip);
    _noseReleaseCount = 0;
}

void LetterN::initNoseEmerge() {
    fireSound("nose.intro");
    if (SystemConfig::isPhoneOrPod) deactivateLabel("neighbors");
}

/// The nose slides out, and the side it comes from takes on its colour.
void LetterN::stepNoseEmerge(double prog) {
    _noseHandler->setEmerge(prog);
    stepNeighborsAndNose();
    const int sideColor = blendColors(getColor("letter.side"), getColor("noseSide"), prog);
    for (const auto& strip : _noseFaceStrips)
        strip->setColor(sideColor);
    _letterFormUpdateFlag = true;
    _letter->forceUpdate();
}

void LetterN::endNoseEmerge() {
    _neighbors->everyoneLooksAtNose(_noseHandler->getLookCoords());
    _noseHandler->setTouchActive(true);
}

void LetterN::stepNeighborsAndNose() {
    stepNeighbors();
    _noseHandler->step();
    _noseHandler->updateRender(_finalViewTransform);
}

void LetterN::onNoseInflate(int direction) {
    if (isPhase("neck")) _neckHandler->onJolt(direction * 0.002);
    if (direction == 1) {
        _neighbors->everyoneLooksAtNose(_noseHandler->getLookCoords());
        return;
    }
    if (!isPhase("nose") || !allNeighborsOut()) return;
    if (_noseReleaseCount++ == RELEASES_TO_NECK) advancePhase();
}

} // namespace quillory::letter_n
