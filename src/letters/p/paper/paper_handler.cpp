/*
 * Builds the wheel of paper pages from the letter's outline and passes touches, steps and drawing
 * between the pages and the wheel model. The outline is sliced once into two matching edges that
 * all pages share, and page, spoke and sorted colour key go by the same index. A touch on a page
 * comes back through a callback and is handed to the spoke of that index. Each frame the model
 * moves the spokes first, and the pages then bend themselves along them when they are rendered.
 */
#include "letters/p/paper/paper_handler.h"

#include "data/palette.h"
#include "display/color_tools.h"
#include "geometry/bezier/bezier_group.h"
#include "geometry/points/bezier_slicer.h"
#include "letters/p/paper/paper_wheel_model.h"
#include "runtime/system_config.h"
#include "sound/sound_shortcuts.h"

#include <cmath>
#include <fmt/format.h>

namespace quillory::letter_p {

namespace {

/// The rustle follows 8 times the wheel's speed, and starts a little above the cruise's trail speed.
constexpr double MOTION_SOUND_GAIN = 8;
constexpr double MOTION_SOUND_THRESHOLD = 8.4;

/// The hit test of the page's chunks, with the depth of the last of them.
TouchInterface makeChunkProxy(const PaperPage& page) {
    TouchInterface::DisplayObjects chunks;
    for (const auto& chunk : page.getRenderChunks())
        chunks.push(chunk);
    return TouchInterface::fromDisplayObjectSet(std::move(chunks), *page.getRenderChunks().last());
}

} // namespace

PaperHandler::PaperHandler(const Ref<ThreeDeePoint>& anchor, const BezierGroup& letter,
                           const Palette& palette)
    : ThreeDeePart(anchor) {
    // Sorting a copy fixes the order of the pages without reordering the caller's palette.
    const Ref<Palette> sorted = palette.copy();
    sorted->sortContents();
    _numSlicesPerSeg = SystemConfig::iPadEquivalentAtLeast(6) ? 40 : 20;

    const Ref<BezierGroup> cut = letter.clone();
    const BezierGroupSlicer slicer(*cut, _numSlicesPerSeg);
    _letterPointGroupLeft = slicer.getPointsLeft();
    _letterPointGroupRight = slicer.getPointsRight();

    const Array<std::string> keys = sorted->getAllKeys();
    // The model has to exist before the pages, because each page keeps a plain reference to its
    // spoke.
    _wheelModel = make<PaperWheelModel>(keys.count(), letter.getBounds().width(), anchorPoint);
    for (int i = 0; i < keys.count(); ++i)
        makePaperSequence(i, *sorted->getPalette(keys[i]));
}

void PaperHandler::makePaperSequence(int index, const Palette& colors) {
    const std::string name = fmt::format("page{}", index);
    const auto page = make<PaperSequence>(
        PaperSequence::Setup{anchorPoint, _wheelModel->getSpoke(index), *_letterPointGroupLeft,
                             *_letterPointGroupRight, _numSlicesPerSeg, colors, name},
        bind(&PaperHandler::onPaperTouch));
    // The chunks of all pages go straight into this one container, so that chunks of different
    // pages can be sorted against each other.
    page->addRenderParts(*this);
    _paperSequences.push(page);
}

void PaperHandler::setTouchActive(bool active) {
    for (const auto& page : _paperSequences)
        page->setTouchActive(active);
}

void PaperHandler::setUnfoldProg(double prog) {
    _wheelModel->setUnfoldProg(prog);
}

void PaperHandler::initCompress() {
    _wheelModel->initCompress();
}

void PaperHandler::setCompress(double fraction) {
    _wheelModel->setCompress(fraction);
}

bool PaperHandler::isDragging() const {
    return std::ranges::any_of(_paperSequences, &PaperSequence::isBeingDragged);
}

double PaperHandler::getSpinVel() const {
    return _wheelModel->getRoteVel();
}

// A touch without a tracker is dropped, but a release goes through even without one, since letting
// go of a spoke does not use it.
void PaperHandler::onPaperTouch(PaperSequence& page, const Ref<TouchTracker>& tracker, bool touching) {
    const int index = _paperSequences.indexOf(refTo(page));
    if (index >= 0 && (tracker || !touching)) _wheelModel->setTouch(tracker, index, touching);
}

// The view transform is updated before the wheel steps, so that held pages read their finger in
// the current view.
void PaperHandler::step(const ThreeDeeTransform& transform, double fade) {
    _wheelModel->updateTouchTransform(transform);
    _wheelModel->step();
    const double vel = _wheelModel->getRoteVel();
    // Fade scales both the level and the threshold, so it softens the sound without moving the
    // speed at which it starts: 8.4 / 8 = 1.05 times CRUISING_VEL. The sign passes on the
    // direction of the spin.
    sustainSoundOnChannelAboveThreshold("paper.motion", vel > 0 ? 1 : -1,
                                        MOTION_SOUND_GAIN * fade * std::abs(vel),
                                        MOTION_SOUND_THRESHOLD * fade * PaperWheelModel::CRUISING_VEL);
}

// Rendering moves the points that the depths are taken from, so the sort has to come after all
// pages.
void PaperHandler::customRender(const ThreeDeeTransform& transform) {
    for (const auto& page : _paperSequences)
        page->customRender(transform);
    updateDepths();
}

// The touch proxy is made from the page's chunks, so _paperPage must stay declared before it.
// Setup holds references that are only read during construction.
PaperSequence::PaperSequence(const Setup& setup, Callback onTouch)
    : _spoke(setup.spoke), _paperPage(setup.anchor, setup.spoke, setup.upper.numSets(), setup.numSlices),
      _onTouchCallback(std::move(onTouch)), _touchInterfaceProxy(makeChunkProxy(_paperPage)) {
    const int light = setup.colors.getColor("light");
    const int dark = setup.colors.getColor("dark");
    _colors = {light, blendColors(light, dark, 0.5)};
    _paperPage.configPageChunks(setup.upper, setup.lower);
    // A quad that winds clockwise on screen shows its second colour: that is the face a page turns to the
    // viewer when it points to the right, as the letter did.
    _paperPage.setColors(_colors[1], _colors[0]);

    // The target puts the page's angle test in front of the chunks' hit test, but keeps the
    // chunks' depth.
    TouchInterface target(bind(&PaperSequence::hitTestForTouch), _touchInterfaceProxy.getDepthHandler(),
                          *_touchInterfaceProxy.getDepthHandlerArg());
    _touchHandler = make<TouchHandler>(*this, std::move(target), bind(&PaperSequence::onTouch),
                                       bind(&PaperSequence::onRelease), setup.name);
    _touchHandler->setPickup(true);
}

// The sine covers both sides of the wheel: a tip at 20° or 160° gives 0.34 and can be taken, one
// at 40° or 140° gives 0.64 and cannot.
bool PaperSequence::hitTestForTouch(double x, double y, bool shapeFlag) const {
    if (std::sin(_spoke.getTipAngle()) >= 0.5) return false;
    return _touchInterfaceProxy.hitTest(x, y, shapeFlag);
}

// The facing is set before drawing, because the quads are painted in the order it chooses. A
// positive sine means the page points into the depth.
void PaperSequence::customRender(const ThreeDeeTransform& transform) {
    _paperPage.setFacingDir(std::sin(_spoke.getBaseRote()) > 0 ? -1 : 1);
    _paperPage.updatePointsAndRender(transform);
}

} // namespace quillory::letter_p
