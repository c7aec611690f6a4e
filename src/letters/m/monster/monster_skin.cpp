/*
 * Turns the model's flat outlines into a solid body: a torso slab, two leg slabs, tufts of fuzz,
 * heels, antennae and the mouth. The constructor builds these parts in an order that fixes their
 * layering, with slab faces in a front layer shared with the heels. On a render, customRender
 * copies the current outlines into the slabs, gives each leg its own transform with the kick in
 * it, and then draws whatever hangs on those transforms. The model must already have been stepped
 * for the frame. Fuzz growth, antenna growth, heel scale and colours are set through separate
 * calls.
 */
#include "letters/m/monster/monster_skin.h"

#include "data/data_manager.h"
#include "data/palette.h"
#include "display/color_tools.h"
#include "geometry/bezier/bezier_group.h"
#include "geometry/bezier/bezier_util.h"
#include "geometry/points/point_set.h"
#include "letters/m/monster/monster_model.h"
#include "threedee/solids/three_dee_thick_shape.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_m {
namespace {

constexpr double HEEL_SCALE_X = 0.73;
constexpr double HEEL_SCALE_Y = 0.7;

/// Both halves of the body get strands: those drawn on the left are mirrored to the right.
Ref<BezierGroup> prepFuzzGroup(Ref<BezierGroup> group) {
    // The two region outlines are not strands and must go before the mirroring. The group is
    // changed in place, so a caller that needs the regions has to clone them first.
    group->removePath(group->getPath("leftLeg"));
    group->removePath(group->getPath("bridge"));
    // A copy of the list is walked, because addPath adds to the group's own list inside the loop.
    const BezierPaths drawn = group->getPaths().copy();
    for (const Ref<BezierPath>& strand : drawn) {
        Ref<BezierPath> mirrored = strand->clone();
        mirrored->scalePointsX(-1);
        group->addPath(mirrored);
    }
    return group;
}

} // namespace

MonsterSkin::MonsterSkin(const Ref<ThreeDeePoint>& anchor, Ref<MonsterModel> model, double thickness,
                         const MonsterColors& colors, const Palette& palette)
    : ThreeDeePart(anchor),
      _model(std::move(model)), _hinges{make<ThreeDeePoint>(anchorPoint), make<ThreeDeePoint>(anchorPoint)},
      _colors(colors), _thickness(thickness) {
    // The slabs come first, because initFuzz uses the legs' anchors. Both legs are anchored to
    // hinge points rather than to the body, which lets them swing.
    torso = addThickShape(anchorPoint, *_model->getBridgePoints(), 1);
    _legs[0] = addThickShape(_hinges[0], *_model->getLeftLegPoints(), -1);
    _legs[1] = addThickShape(_hinges[1], *_model->getRightLegPoints(), 1);

    const PointDistroHandler& legDistro = *_model->getLegPointDistro();
    _legHingePointIndex = legDistro.getIndexForSourceIndex(0);
    _legTipPointIndex = legDistro.getIndexForSourceIndex(2);
    // Source points 2 and 3 bound the sole, where the heel sits, so the slab's walls between them
    // are taken out. The loop does not wrap and relies on point 2 having the lower index.
    for (const Ref<ThreeDeeThickShape>& leg : _legs)
        for (int side = legDistro.getIndexForSourceIndex(2); side < legDistro.getIndexForSourceIndex(3);
             ++side)
            leg->knockoutSide(side);

    // Index 0 slips this layer beneath the slabs, which have already been added.
    addBgClip(_aftLayer, 0);
    addFgClip(_foreLayer);
    initFuzz();

    const Ref<BezierGroup> tongue = DataManager::getBezierGroup("M_tongue");
    _mouth = addChild(make<MonsterMouth>(anchorPoint, _model->getMouthPointDistro(),
                                         *palette.getPalette("mouth"), colors.face,
                                         *tongue->getPath("tongueFore"), *tongue->getPath("tongueAft")));
    initHeels();
    for (Ref<MonsterAntenna>& antenna : _antennae) {
        antenna = addBgClip(make<MonsterAntenna>(anchorPoint, MonsterModel::ANTENNA_TIP_RADIUS, *this));
        antenna->setColors(*palette.getPalette("antenna"));
    }
    setSideColorTransform(0);
}

/// A slab of the body: its outline across the scene and up, its thickness in depth. Only its front face
/// ever shows, and both faces lie in the front layer, over every side.
Ref<ThreeDeeThickShape> MonsterSkin::addThickShape(const Ref<ThreeDeePoint>& anchor, const PointSet& outline,
                                                   int sideFlip) {
    const Ref<ThreeDeeThickShape> slab = make<ThreeDeeThickShape>(
        anchor, outline, _thickness, Vector3D::X_AXIS, Vector3D::Z_AXIS, Vector3D::Y_AXIS);
    slab->setSideFlip(sideFlip);
    slab->setPermanentFaceVisible(1);
    slab->setColors(_colors.face, _colors.side);
    addBgClip(slab);
    slab->removePart(slab->front);
    slab->removePart(slab->back);
    _foreLayer->addChild(slab->front);
    _foreLayer->addChild(slab->back);
    return slab;
}

/// Three tufts behind the slabs, then three in front of them.
void MonsterSkin::initFuzz() {
    const Ref<BezierGroup> front = DataManager::getBezierGroup("M_monsterFuzz_FULL");
    // The clone has to be taken before prepFuzzGroup strips and mirrors the front group, and so do
    // the copies of the leg and bridge regions below. The bridge region is completed by mirroring,
    // while the right leg's region is the left one flipped in x.
    const Ref<BezierGroup> back = front->clone();
    const Ref<BezierPath> leftRegion = front->getPath("leftLeg")->clone();
    const Ref<BezierPath> bridgeRegion = BezierUtil::makeMirroredCopy(*front->getPath("bridge"));
    const Ref<BezierPath> rightRegion = leftRegion->clone();
    rightRegion->scalePointsX(-1);
    const Ref<BezierGroup> frontStrands = prepFuzzGroup(front);
    const Ref<BezierGroup> backStrands = prepFuzzGroup(back);

    for (const bool isFront : {false, true}) {
        FuzzTuftConfig tuft{.thickness = _thickness,
                            .faceColor = _colors.face,
                            .sideColor = _colors.side,
                            .bgColor = _colors.bg,
                            .foreLayer = _foreLayer.get(),
                            .aftLayer = _aftLayer.get(),
                            .isFront = isFront};
        tuft.strands = isFront ? frontStrands.get() : backStrands.get();
        for (int leg = 0; leg < 2; ++leg) {
            tuft.anchor = _legs[leg]->anchorPoint;
            // The tuft gets the address of the leg's transform, not a value. customRender rewrites
            // that member in place before it steps the tufts, so the member must not be moved or
            // replaced by a local copy.
            tuft.transform = &_legTrans[leg];
            tuft.region = leg == 0 ? leftRegion.get() : rightRegion.get();
            tuft.distro = _model->getLegPointDistro();
            tuft.outline = leg == 0 ? _model->getLeftLegPoints() : _model->getRightLegPoints();
            fuzzHandlers.push(make<MonsterFuzzHandler>(tuft));
        }
        tuft.anchor = anchorPoint;
        tuft.transform = &torsoTrans;
        tuft.region = bridgeRegion.get();
        tuft.distro = _model->getBridgePointDistro();
        tuft.outline = _model->getBridgePoints();
        fuzzHandlers.push(make<MonsterFuzzHandler>(tuft));
    }
    updateDepths();
}

void MonsterSkin::initHeels() {
    // Scaling the whole group before the copies are made keeps the outer and inner outlines in
    // proportion. Both heels are built from the same pair, and renderHeels turns the second one
    // round.
    const Ref<BezierGroup> heel = DataManager::getBezierGroup("M_monsterHeel");
    heel->scalePointsX(HEEL_SCALE_X);
    heel->scalePointsY(HEEL_SCALE_Y);
    const Ref<BezierPath> outer = BezierUtil::makeMirroredCopy(*heel->getPath("outer"), true, false);
    const Ref<BezierPath> inner = BezierUtil::makeMirroredCopy(*heel->getPath("inner"), true, false);
    for (int i = 0; i < 2; ++i)
        _heels[i] = _foreLayer->addChild(
            make<MonsterHeel>(_hinges[i], *outer, *inner, _colors.side, _colors.heel, _colors.face));
}

// Colours the sides from one source point up to, but not including, another. The range may run
// past the end of the outline: with 20 sides, first 17 and last 3, last becomes 23 and sides 17 to
// 19 and 0 to 2 are coloured. Equal ends colour nothing.
void MonsterSkin::setSlabSideColors(ThreeDeeThickShape& slab, const PointDistroHandler& distro, double from,
                                    double to, int color) {
    const int count = slab.numSides();
    const int first = distro.getIndexForSourceIndex(from);
    int last = distro.getIndexForSourceIndex(to);
    if (last < first) last += count;
    for (int i = first; i < last; ++i)
        slab.getSide(wrapIndex(i, count))->setColor(color);
}

// Blends the side colour toward the face colour on chosen stretches. A leg's sides between source
// points 1 and 2 are left as they are, and those between 2 and 3 were knocked out in the
// constructor.
void MonsterSkin::setSideColorTransform(double fraction) {
    const int color = blendColors(_colors.side, _colors.face, fraction);
    for (const Ref<ThreeDeeThickShape>& leg : _legs) {
        setSlabSideColors(*leg, *_model->getLegPointDistro(), 3, 5, color);
        setSlabSideColors(*leg, *_model->getLegPointDistro(), 0, 1, color);
    }
    setSlabSideColors(*torso, *_model->getBridgePointDistro(), 1.5, 6.5, color);
}

// Goes through direct children, so the mouth is spared because it was added straight to the skin
// and not to one of the layers.
void MonsterSkin::tintNonMouthParts(int color, double fraction) {
    for (int i = 0; i < numChildren(); ++i) {
        const Ref<DisplayObject>& child = getChildAt(i);
        if (child != _mouth) child->setTint(color, fraction);
    }
}

void MonsterSkin::doAutoFuzzGrow() {
    for (const Ref<MonsterFuzzHandler>& tuft : fuzzHandlers)
        tuft->doAutoGrow();
}

void MonsterSkin::setManualFuzzGrow(double prog) {
    for (const Ref<MonsterFuzzHandler>& tuft : fuzzHandlers)
        tuft->setManualGrow(prog);
}

// customRender does not call this, so whoever drives the skin has to call it for each step of
// growth.
void MonsterSkin::stepFuzzGrow() {
    for (const Ref<MonsterFuzzHandler>& tuft : fuzzHandlers)
        tuft->stepGrow();
}

void MonsterSkin::stepFuzzRetract(double distance) {
    for (const Ref<MonsterFuzzHandler>& tuft : fuzzHandlers)
        tuft->stepFuzzRetract(distance);
}

void MonsterSkin::setAntennaGrowth(double left, double right) {
    _antennae[0]->setGrowth(left);
    _antennae[1]->setGrowth(right);
}

void MonsterSkin::setHeelScale(double scale) {
    for (const Ref<MonsterHeel>& heel : _heels)
        heel->setScale(scale);
}

void MonsterSkin::customRender(const ThreeDeeTransform& transform, bool transforming, double mouthOpen) {
    _legs[0]->updatePoints(*_model->getLeftLegPoints(), _model->getLeftLegInitVertex());
    _legs[1]->updatePoints(*_model->getRightLegPoints(), _model->getRightLegInitVertex());
    torso->updatePoints(*_model->getBridgePoints(), _model->getBridgeInitVertex());
    // The transforms start afresh from the body's at each render, because arrangeLeg inserts
    // rotations into them and the kicks would otherwise pile up.
    _legTrans = {transform, transform};
    torsoTrans = transform;
    arrangeLeg(0, *_model->getLeftLegPoints());
    arrangeLeg(1, *_model->getRightLegPoints());
    // Hinges are located with the body's transform before the legs, which are anchored to them and
    // use their own.
    for (const Ref<ThreeDeePoint>& hinge : _hinges)
        hinge->customLocate(transform);
    for (int i = 0; i < 2; ++i) {
        _legs[i]->customLocate(_legTrans[i]);
        _legs[i]->customRender(_legTrans[i]);
    }
    torso->customLocate(torsoTrans);
    torso->customRender(torsoTrans);

    // Tufts follow the slabs and read the leg and torso transforms, which are final by now.
    for (const Ref<MonsterFuzzHandler>& tuft : fuzzHandlers) {
        tuft->step();
        tuft->render(transforming);
    }
    for (int i = 0; i < 2; ++i) {
        _antennae[i]->customLocate(transform);
        _antennae[i]->updateRender(transform, *_model->getAntennaPath(i));
    }
    // The blend doubles as the lip amount: flat for the letter, bulging for the monster, eased in
    // between.
    _mouth->customRender(transform, *_model->getMouthPoints(), _model->getMouthInitVertex(), _thickness,
                         curveScurve(_model->getBlendProg()), mouthOpen);
    renderHeels();
    updateDepths();
}

/// The leg swings about its hinge, across the line from the hinge to the sole.
void MonsterSkin::arrangeLeg(int leg, const PointSet& outline) {
    const Point2d hinge = outline.getPoint(_legHingePointIndex);
    const Point2d tip = outline.getPoint(_legTipPointIndex);
    const double along = std::atan2(tip.y - hinge.y, tip.x - hinge.x);
    ThreeDeeTransform& legTransform = _legTrans[leg];
    // The kick is a turn about Z wrapped in a turn about Y and its inverse, which tilts the
    // swing's axis to suit the leg's slant. For a sole straight below the hinge, along is -PI / 2.
    // With a kick of 0 the outer turns cancel and the leg keeps the body's transform.
    legTransform.insertRotation(rote3dAboutY(along));
    legTransform.insertRotation(rote3dAboutZ(_model->getLegKickAngle(leg)));
    legTransform.insertRotation(rote3dAboutY(-along));
    // Leg and heel coordinates are relative to the hinge, so the outline is shifted back by the
    // same amount. With the hinge at (40, 120) the leg is set to (-40, 0, -120), which puts the
    // outline's hinge point on the pivot and leaves an unkicked leg where the model has it.
    _hinges[leg]->setCoords(hinge.x, 0, hinge.y);
    _legs[leg]->setCoords(-hinge.x, 0, -hinge.y);
    _heels[leg]->setCoords(-hinge.x, 0, -hinge.y);
}

/// Each heel lies flat under the middle of its sole, turned along it.
void MonsterSkin::renderHeels() {
    const PointDistroHandler& distro = *_model->getLegPointDistro();
    for (int i = 0; i < 2; ++i) {
        const PointSet& outline = i == 0 ? *_model->getLeftLegPoints() : *_model->getRightLegPoints();
        const Point2d a = outline.getPoint(distro.getIndexForSourceIndex(2));
        const Point2d b = outline.getPoint(distro.getIndexForSourceIndex(3));
        MonsterHeel& heel = *_heels[i];
        // Adds to the offset that arrangeLeg has just set, so it must run once after arrangeLeg in
        // a render, or the midpoints would add up. With the hinge at (40, 120) and a sole from
        // (20, 0) to (60, 0), the heel goes from (-40, -120) to (0, -120) in x and z, straight
        // below the hinge.
        heel.setCoords(heel.aX() + (a.x + b.x) / 2, 0, heel.aZ() + (a.y + b.y) / 2);
        ThreeDeeTransform soleTransform = _legTrans[i];
        // The second heel gets an extra half turn. If its sole runs from right to left along level
        // ground, atan2 gives PI and the sum is a full turn, so it faces as the first does on a
        // sole running left to right. The turn goes into a copy, since the heel's position still
        // needs the leg's own transform.
        soleTransform.insertRotation(rote3dAboutY(std::atan2(b.y - a.y, b.x - a.x) + i * PI));
        heel.customLocate(_legTrans[i]);
        heel.customRender(soleTransform);
    }
}

} // namespace quillory::letter_m
