/*
 * Sets up a tab from a destination key and places the letter shape inside it. The destination's
 * palette colours the halo and the letter's face; the current module's colours the icon and,
 * unless a paper colour is passed, the ground. `configWithKey` builds the pose tween and the
 * drawing, `arrange` sets the stages of the tab itself, and `updateShape` joins the two.
 */
#include "alphabet/tabs/nav_tab_paper_letter.h"

#include "alphabet/alphabet_module_manager.h"
#include "data/data_manager.h"
#include "display/color_tools.h"
#include "display/frame_bounds.h"
#include "geometry/bezier/bezier_group.h"
#include "runtime/random.h"

namespace quillory {
namespace {

Point3d offsetOf(const LetterPose& pose) {
    return {pose.offX, pose.offY, pose.zoom};
}

} // namespace

void NavTabPaperLetter::configWithKey(std::string_view key, int paperColor) {
    const Ref<LetterData> letter = DataManager::getMenuLetterDataForKey(key);
    const Ref<Palette> destination = DataManager::getPaletteForKey(key);
    const Ref<Palette> current = DataManager::getPaletteForKey(AlphabetModuleManager::getCurrModuleKey());

    setCallbackKey(key);
    _iconColor = current->getColor("link");
    setBgColor(paperColor == CURRENT_GROUND ? current->getColor("bg") : paperColor);
    setHaloColor(destination->getColor("bg"));

    const Point3d menuPose = offsetOf(*letter->getPose("menu"));
    // The first three stages are alike, so the pose holds still until the explosion starts. This
    // must be set before `configIcon`, since the portal's override reads it.
    _poseOffsetTween = {menuPose, menuPose, menuPose, offsetOf(*DataManager::getPoseForKey("flat", key))};

    const BezierGroup& form = *letter->getForm("default");
    _letterCenter = form.getBounds().getCenterPoint();
    drawInnerForms(form, destination->getColor("letter.face"));
    configIcon(*letter);
}

void NavTabPaperLetter::configIcon(const LetterData& letter) {
    drawForm(*_iconShape, *letter.getForm("ragged"), 0xFFFFFF);
}

void NavTabPaperLetter::arrange(Point2d place) {
    arrangeAtScale(place, 1);
    initTimers(10);
    _rotations = {.active = randomPlusMinus(PI / 64)};
}

void NavTabPaperLetter::arrangeAtScale(Point2d place, double scale) {
    setOrientation({.init = withSize(place, 0),
                    .active = withSize(place, 1.25 * scale),
                    .expand = withSize(place, 1.875 * scale),
                    .explode = withSize(FrameBounds::center(), 1)});
    setHaloOffsets({.expand = {0, 0, 2 * scale}, .explode = {0, 0, getExplodedHaloSize()}});
}

void NavTabPaperLetter::reset() {
    _iconShape->graphics().clear();
    NavTabPaper::reset();
}

int NavTabPaperLetter::getIconColor() const {
    // Squaring holds the melt back: half expanded, the icon is only a quarter paper, and at 1 it
    // matches the ground.
    return blendColors(_iconColor, getBgColor(), getExpandProg() * getExpandProg());
}

void NavTabPaperLetter::updateShape(DisplayObject& shape, Point3d place, double alpha,
                                    double rotation) const {
    const Point3d pose = _poseOffsetTween.getPosAtProg(getEasedProgress());
    NavTabPaper::updateShape(shape, place, alpha, rotation);
    shape.setScaleXY(place.z * pose.z);
    // Adds to the position that the base call leaves, so it must follow it. The offset grows with
    // the tab: 10 at size 1.25 moves the shape 12.5.
    shape.setPosition(shape.position() + Point2d{pose.x, pose.y} * place.z);
}

} // namespace quillory
