/*
 * Moves one letter through toss, blow-away, zoom and hop by way of four shapes with one outline:
 * the form, its ground shadow, an overlap shadow for the letter beneath, and a mask on which other
 * letters' overlap shadows fall. Each movement works out a placement and hands it to `setPos`,
 * which places all four together. `_currTitlePos` holds where the intro has got to, and the
 * blow-away starts from there.
 */
#include "alphabet/title/title_letter.h"

#include "display/display_short_cuts.h"
#include "timing/curves.h"

namespace quillory {
namespace {

using namespace Curves;

constexpr double FLOAT_HEIGHT = 50;
constexpr double FLOAT_SHADOW_SHIFT = 25;
constexpr double OVERLAP_SHADOW_SHIFT = 4.5;
constexpr double OVERLAP_SHADOW_ALPHA = 0.5;
constexpr double SHADOW_STRETCH = 1.05;

void setFormPos(Shape& shape, const ObjPosData& placement, Point2d offset) {
    placement.orientClip(shape);
    shape.setPosition(placement.toPoint() + offset);
}

} // namespace

TitleLetter::TitleLetter(Ref<BezierGroup> group, const LetterLayers& layers) : _sourceBez(std::move(group)) {
    const Bounds bounds = _sourceBez->getBounds();
    _minX = bounds.xMin;
    _spinCenter = bounds.getCenterPoint();
    // Puts the vertical middle at 0 before any shape is drawn, so all four match. `_minX` still
    // holds, as x is not touched.
    _sourceBez->shiftPoints(0, -_spinCenter.y);

    _shadow = layers.shadows->addChild(makeSilhouette(0xFFFFFF));
    layers.letters->addChildAt(_form, 0);
    // Goes in at 0 after the form, so it lies just under it, and both lie under the letters
    // already there.
    _overlapShadow = layers.letters->addChildAt(makeSilhouette(0x000000), 0);
    _overlapShadow->setAlpha(OVERLAP_SHADOW_ALPHA);
    _overlapShadow->setTextureMask(layers.neighbourMasks.get());
    _overlapMask = layers.ownMasks->addChild(makeSilhouette(0xFFFFFF));
}

Ref<Shape> TitleLetter::makeSilhouette(int color) const {
    auto shape = make<Shape>();
    _sourceBez->drawWithPointDistro(shape->graphics(), color);
    return shape;
}

void TitleLetter::setColor(int color) {
    _form->graphics().clear();
    _sourceBez->drawWithPointDistro(_form->graphics(), color);
}

void TitleLetter::setVisible(bool visible) {
    for (const Ref<Shape>& shape : {_form, _shadow, _overlapShadow, _overlapMask})
        shape->setVisible(visible);
}

void TitleLetter::setPosSequence(const ObjPosData& start, const ObjPosData& resting,
                                 const ObjPosData& blownAway) {
    _initPos = _currTitlePos = start;
    _endTitlePos = resting;
    _scatterPos = blownAway;
}

void TitleLetter::stepIntro(double introProg) {
    const double prog = _toss.at(introProg);
    const double travel = blendNumbers(zenoEaseOut(0.999 * prog) + 0.001, easeOut(prog), 0.4);
    _currTitlePos.blend(_initPos, _endTitlePos, travel);
    // Overwrites the rotation that `blend` gave, so that it turns as an angle and on its own
    // curve.
    _currTitlePos.rote = blendAngle(_initPos.rote, _endTitlePos.rote, easeOut(prog));
    _currPos = _currTitlePos;

    // The letter lands two thirds of the way through its toss and slides the rest.
    const double fall = clampToUnit(1.5 * prog);
    setPos(_currPos, 1 - blendNumbers(easeIn(fall), zenoEaseIn(fall), 0.5), 1);
}

void TitleLetter::setBlowaway(double outroProg, double floatScale, double lift) {
    const double travel = easeIn(_blowAway.at(outroProg));
    _currPos.blend(_currTitlePos, _scatterPos, travel);
    _currPos.rote = blendAngle(_currPos.rote, _scatterPos.rote, travel);
    setPos(_currPos, travel * floatScale, lift);
}

void TitleLetter::setZoomPos(const ObjPosData& placement, int color) {
    _zoomObjPos = placement;
    _zoomColor = color;
}

void TitleLetter::setZoom(double prog) {
    // Sets out from the placement where the blow-away ends.
    _currPos.blend(_scatterPos, _zoomObjPos, prog);
    setPos(_currPos, 0, 1 - prog);
    tintBy(*_form, _zoomColor, prog);
}

void TitleLetter::initHop(double start, double length, double restOffset, double hopOffset) {
    _hop = {start, length};
    _initY = restOffset;
    _hopDist = hopOffset;
}

void TitleLetter::overlayHop(double overlayProg) {
    const double prog = _hop.at(overlayProg);
    // A copy, so that repeated calls do not add up in `_currPos`. The hop has to follow the step
    // that set the placement, or that step's `setPos` would undo it.
    ObjPosData hopPos = _currPos;
    hopPos.y += blendNumbers(_initY, _hopDist, scurve(prog));
    setPos(hopPos, 0.5 * curveBell(prog), _currLiftProg);
}

void TitleLetter::setPos(const ObjPosData& placement, double floatProg, double liftProg) {
    _currFloatProg = floatProg;
    _currLiftProg = liftProg;

    const Point2d rise{0, -FLOAT_HEIGHT * floatProg};
    setFormPos(*_form, placement, rise);
    setFormPos(*_overlapMask, placement, rise);
    // The shadow stays on the ground: at float 0.5 the form is 25 up and the shadow 12.5 to the
    // right.
    setFormPos(*_shadow, placement, {FLOAT_SHADOW_SHIFT * floatProg, 0});
    // Must follow the line above, as it adds to the x set there.
    widenShadow(placement.scaleX, liftProg);

    const double neighbourFloat = _shadowTarget ? _shadowTarget->getFloatProg() : 0;
    // The overlap shadow lies at the neighbour's height: a letter at float 0.8 over one at 0.3
    // casts it 17 to the right and 15 up.
    setFormPos(*_overlapShadow, placement,
               {OVERLAP_SHADOW_SHIFT + FLOAT_SHADOW_SHIFT * clampToUnit(floatProg - neighbourFloat),
                -FLOAT_HEIGHT * std::min(neighbourFloat, floatProg)});
}

/// The shadow grows to the right, and its left edge stays under the letter's.
void TitleLetter::widenShadow(double scaleX, double liftProg) {
    const double stretch = blendNumbers(1, SHADOW_STRETCH, liftProg);
    _shadow->setScaleX(scaleX * stretch);
    // Takes back what the stretch adds at the left edge of an unturned letter: with `_minX` 10,
    // scale 1 and stretch 1.05, that is 0.5.
    _shadow->setX(_shadow->x() + _minX * scaleX * (1 - stretch));
}

} // namespace quillory
