/*
 * Attaches a springy crown to the stem and a rigid beak to the bowl. The crown keeps a source
 * point set and a working copy: step rebuilds the copy from the source plus the drag's lag, and
 * updateRender only draws the result, so step has to come first in a frame. The beak is drawn in
 * full by configForms, after which updateRender merely moves and turns its clip.
 */
#include "letters/p/parade/crown_and_beak.h"

#include "data/data_manager.h"
#include "data/palette.h"
#include "display/graphics.h"
#include "geometry/bezier/bezier_group.h"
#include "letters/p/parade/parade_member.h"
#include "runtime/system_config.h"

namespace quillory::letter_p {

namespace {

constexpr double CROWN_LAG = -0.1;
constexpr double BEAK_SCALE = 1.7;
constexpr double BEAK_TURN = -PI / 8;

} // namespace

void ParadeCrown::configForms(ParadeMember& member, double, const Palette& palette) {
    member.addBgClip(_crown);
    _fillColor = palette.getColor("fore");
    const Ref<BezierPath> fore = DataManager::getWeightedBezierPath("P_paradeCrown", "fore");
    _crownPointsSrc = PointSet::makeFromWeightedBezierPath(*fore);
    _crownPointsWork = _crownPointsSrc->copy();
    _motionManager = &member.configMotionOscillator(0.1, 0.9);
}

void ParadeCrown::step(double) {
    const PointAnglePair top = member().getAttachPointAtFrac(false, 0.999);
    _crown->setPosition(top.pt);
    _crown->setRadRote(top.ang);
    // Starting again from the source each step keeps the lag from accumulating in the working
    // points.
    _crownPointsWork->getPoints().match(_crownPointsSrc->getPoints());
    // The factor is negative, so the points lean against the oscillator: a position of (50, 0)
    // shifts them by (-5, 0). The shift is in the crown's own frame, which turns with the stem.
    const Point2d lag = _motionManager->getPos() * CROWN_LAG;
    // Only these indices move and the rest of the outline stays put. An index past the end of the
    // outline is skipped.
    for (const int index : MOTION_INDICES)
        if (index < _crownPointsWork->numPoints())
            _crownPointsWork->getPoints()[index] = _crownPointsSrc->getPoint(index) + lag;
}

void ParadeCrown::updateRender() {
    Graphics& pen = _crown->graphics();
    pen.clear();
    pen.beginFill(_fillColor);
    _crownPointsWork->drawToGraphics(pen, true);
    pen.endFill();
}

void ParadeBeak::configForms(ParadeMember& member, double scale, const Palette& palette) {
    member.addFgClip(_form);
    _form->setScaleXY(scale);
    const Ref<BezierGroup> beak = DataManager::getWeightedBezierGroup("P_paradeBeak");
    if (SystemConfig::iPadEquivalentAtLeast(6)) beak->roundDistroToScale(2);
    // Scaling and turning must precede the drawing below, because the points are not drawn again
    // later.
    beak->scalePoints(BEAK_SCALE);
    beak->rotatePoints(BEAK_TURN);
    Graphics& pen = _form->graphics();
    pen.beginFill(palette.getColor("base"));
    beak->getPath("beak")->drawWithPointDistro(pen, true, true);
    pen.endFill();
    pen.lineStyle(3, palette.getColor("line"));
    beak->getPath("line")->drawWithPointDistro(pen, true, false);
    pen.lineStyle();
}

void ParadeBeak::updateRender() {
    const PointAnglePair at = member().getAttachPointAtFrac(true, 0.29);
    _form->setPosition(at.pt);
    // A path angle of PI / 2 leaves the beak unturned; other angles turn it by their difference
    // from that.
    _form->setRadRote(at.ang - HALF_PI);
}

} // namespace quillory::letter_p
