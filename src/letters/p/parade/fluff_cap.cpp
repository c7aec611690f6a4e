/*
 * Builds a cap from many tufts that share one morphing outline, with a band drawn in front. In
 * step, the stride's cycle and the drag combine into a single motion factor, which picks the morph
 * position, refills the shared point set and tilts every tuft. updateRender then uses the same
 * factor to bend the band, so it relies on step having run for the frame. The band is rebuilt from
 * an untouched path each time.
 */
#include "letters/p/parade/fluff_cap.h"

#include "data/data_manager.h"
#include "data/obj_pos_set.h"
#include "data/palette.h"
#include "display/color_tools.h"
#include "display/graphics.h"
#include "geometry/bezier/bezier_path.h"
#include "geometry/bezier/bezier_path_point.h"
#include "letters/p/parade/parade_member.h"
#include "timing/curves.h"

namespace quillory::letter_p {

namespace {

constexpr double TUFT_SCALE = 3.5;
constexpr double TUFT_TILT = PI / 16;

} // namespace

// The place's rotation is kept as well as applied, because step sets the rotation afresh and has
// to add it back.
FluffCapFluff::FluffCapFluff(const ObjPosData& place, Ref<PointSet> outline, int color)
    : _pointsRef(std::move(outline)), _color(color), _baseRote(place.rote) {
    place.orientClip(*this);
}

void FluffCapFluff::step(double angle, double motion) {
    setRadRote(angle + motion * TUFT_TILT + _baseRote);
    Graphics& pen = graphics();
    pen.clear();
    pen.beginFill(_color);
    _pointsRef->drawToGraphics(pen, true, true);
    pen.endFill();
}

void FluffCap::configForms(ParadeMember& member, double, const Palette& palette) {
    member.addBgClip(_renderShell);
    BezierPaths outlines;
    for (const auto key : {"P_paradeFluffA", "P_paradeFluffB", "P_paradeFluffC"}) {
        const Ref<BezierPath> outline = DataManager::getWeightedBezierPath(key);
        outline->scalePoints(TUFT_SCALE);
        outlines.push(outline);
    }
    // The point set is made from the first outline before the list is moved into the sequence on
    // the next line. Every tuft holds this same set.
    _renderPoints = PointSet::makeFromWeightedBezierPath(*outlines.first());
    _fluffPath = make<BezierPathSequence>(std::move(outlines));

    const Ref<ObjPosSet> places = DataManager::getObjPosSet("P_paradeFluffCap");
    places->shiftPositions(33, 50);
    // Tufts are added to the shell in order of y, and the same order sets their shade: with ten
    // tufts the blend factor falls from 1 for the first to 0.1 for the last.
    places->getObjects().sortOn([](const auto& place) { return place->y; });
    const int count = places->numObjects();
    for (int k = 0; k < count; ++k) {
        const int color =
            blendColors(palette.getColor("light"), palette.getColor("dark"), 1 - ratio(k, count));
        _fluffs.push(make<FluffCapFluff>(*places->getObjects()[k], _renderPoints, color));
        _renderShell->addChild(_fluffs.last());
    }
    _headBandColor = palette.getColor("band");
    _headBandPath = DataManager::getWeightedBezierPath("P_paradeFluffHeadBand");
    _headBandModPath = _headBandPath->clone();
    member.addFgClip(_headBand);
    _motionOscillator = &member.configMotionOscillator(0.1, 0.9);
}

/// One motion value swings the tufts with the stride, between -0.2 and 0.2, and adds the drag's lag.
void FluffCap::step(double) {
    const PointAnglePair top = member().getAttachPointAtFrac(false, 0.999);
    // The two clips have different types, so both are cast to their common base to share one loop.
    for (DisplayObject* clip :
         {static_cast<DisplayObject*>(_renderShell.get()), static_cast<DisplayObject*>(_headBand.get())}) {
        clip->setPosition(top.pt);
        clip->setRadRote(top.ang);
    }
    const double cycle = member().getCycleOscVal();
    // A sideways drag of 40 takes 0.2 off the stride's swing. The clamp holds the factor within -1
    // to 1, which the next statement needs to map it onto 0 to 1; a factor of 0 gives 0.5.
    _motionFactor =
        std::clamp(0.4 * curveScurve(cycle + 0.25) - 0.2 - 0.005 * _motionOscillator->getPos().x, -1.0, 1.0);
    _fluffPath->setProg(curveScurve(0.5 * _motionFactor + 0.5));
    // The shared points are refilled once, before the loop, since each tuft draws from them as it
    // steps.
    PointSet::setPointSetFromBezierPath(*_renderPoints, *_fluffPath);
    for (const auto& fluff : _fluffs)
        fluff->step(top.ang, _motionFactor);
}

/// The band's front follows the tufts.
void FluffCap::updateRender() {
    // Without this reset, the scaling by 3 and the shift would compound at each render.
    _headBandModPath->matchState(*_headBandPath);
    _headBandModPath->scalePoints(3);
    _headBandModPath->shiftPoints({-50, 35});
    // Before the _scl factor, a motion of 0.2 moves this point by -1.5 and one of -0.2 by -10.5;
    // the next point goes by -1 and -7.
    _headBandModPath->getPoint(2)->x += _scl * (22.5 * _motionFactor - 6);
    _headBandModPath->getPoint(3)->x += _scl * (15 * _motionFactor - 4);
    _headBandModPath->rebuild();
    Graphics& pen = _headBand->graphics();
    pen.clear();
    pen.beginFill(_headBandColor);
    _headBandModPath->drawWithPointDistro(pen, true, true);
    pen.endFill();
}

} // namespace quillory::letter_p
