/*
 * Holds two sets of sizes and places for one bar and blends between them. While a bone rolls over
 * and during the intro, setBoneFormProg writes the sizes and currState. Afterwards stepXylophone
 * rebuilds currState from xyloState in each frame.
 */
#include "letters/x/model/bar_model.h"

namespace quillory::letter_x {

BarModel::BarModel(double widthFactor, double sizeFactor, int lightColor, int darkColor)
    : PartModel(0), _lightColor(lightColor), _darkColor(darkColor), _capRadBone(14 * sizeFactor),
      _capRadXylo(15 * sizeFactor), _capXBone(30 * widthFactor), _capXXylo(33 * widthFactor),
      _controlRadBone(8 * sizeFactor), _controlRadXylo(11 * sizeFactor), _controlXBone(18 * widthFactor),
      _controlXXylo(20 * widthFactor) {}

void BarModel::configStates(double x, double y) {
    boneState = {.pos = {x, y, 0}};
    xyloStateInit = {.pos = {x, y, 0}};
    // The slide depends on height: a bar at height 0 ends about 59.3 to the left, one at height
    // 100 only about 34.3.
    xyloStateEnd = {.pos = {x - XYLO_SLIDE + XYLO_SLIDE_PER_HEIGHT * y, y, 0}};
    xyloState = xyloStateInit;
}

void BarModel::setBoneFormProg(double formProg, double introProg) {
    capRad = blendNumbers(_capRadBone, _capRadXylo, formProg);
    capX = blendNumbers(_capXBone, _capXXylo, formProg);
    controlRad = blendNumbers(_controlRadBone, _controlRadXylo, formProg);
    controlX = blendNumbers(_controlXBone, _controlXXylo, formProg);
    xyloState = PartState::blend(xyloStateInit, xyloStateEnd, introProg);
    currState = PartState::blend(boneState, xyloState, formProg);
}

void BarModel::stepXylophone() {
    bounceTracker.step();
    currState = xyloState;
    // The dip is added to a fresh copy of xyloState, so it cannot pile up.
    currState.pos.z += bounceTracker.getPos();
}

} // namespace quillory::letter_x
