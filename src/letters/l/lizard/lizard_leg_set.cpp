/*
 * Turns the walk and the body's pose into hip and foot positions for one pair of legs, then
 * updates and renders each leg. An Anatomy table holds what differs between front and back, so the
 * rest of the code serves both. updateOnFormShift() supplies the thigh joins and hip height, and
 * updateSpacing() the feet's distance from the midline and the growth; render() uses these, so
 * both come first. It also reads the rung presses that the model last worked out.
 */
#include "letters/l/lizard/lizard_leg_set.h"

#include "geometry/bezier/bezier_util.h"
#include "letters/l/lizard/lizard_bezier_handler.h"
#include "timing/curves.h"

namespace quillory::letter_l {
namespace {

// The index matters as well as the sign: leg 0 is side 1, and the same index picks the walk's
// foot, its press and the shaded leg.
constexpr int SIDES[] = {1, -1};
constexpr double WALKING_FOOT_Y = 175;

} // namespace

/// What tells the front legs from the back ones.
struct LizardLegSet::Anatomy {
    // In the order of HipJoins: front edge, rear edge, middle. The fractions and the screen points
    // keep this order right through to the thigh.
    std::array<std::string_view, 3> joinLabels;
    const LizardStride& (LizardModel::*stride)() const = nullptr;
    int LizardColors::*behindColor = nullptr;
    double hipStrides = 0; ///< How far ahead of the lizard's origin the hips are.
    double perchedFootY = 0;
    // An index into SIDES, not a side: 1 means side -1.
    int shadedLeg = 0;

    // Points of the spine.
    int hipsAt = 0;
    // The spine point whose facing decides which leg is near and how dark the far one is.
    int facingFrom = 0;
    int sortedUpTo = 0;
};

// The tables are static because a leg set keeps a reference to its own for life. With a stride of
// 300, the hips come out at 150 for the front pair and -100 for the back.
const LizardLegSet::Anatomy& LizardLegSet::anatomyOf(LizardLeg::Pair pair) {
    static constexpr Anatomy FRONT{.joinLabels = {"legForeJoinA", "legForeJoinB", "legForeJoinC"},
                                   .stride = &LizardModel::front,
                                   .behindColor = &LizardColors::frontLegBehind,
                                   .hipStrides = 1.0 / 2,
                                   .perchedFootY = 75,
                                   .shadedLeg = 1,
                                   .hipsAt = LizardBody::SHOULDERS,
                                   .facingFrom = LizardBody::SHOULDERS,
                                   .sortedUpTo = LizardBody::BELLY};
    static constexpr Anatomy BACK{.joinLabels = {"legAftJoinA", "legAftJoinB", "legAftJoinC"},
                                  .stride = &LizardModel::back,
                                  .behindColor = &LizardColors::rearLegBehind,
                                  .hipStrides = -1.0 / 3,
                                  .perchedFootY = 200,
                                  .shadedLeg = 0,
                                  .hipsAt = LizardBody::HIPS,
                                  .facingFrom = LizardBody::BELLY,
                                  .sortedUpTo = LizardBody::HIPS};
    return pair == LizardLeg::FRONT ? FRONT : BACK;
}

LizardLegSet::LizardLegSet(const Ref<ThreeDeePoint>& anchor, const BandWalker& walker,
                           const LizardBuild& build, LizardLeg::Pair pair)
    : _anatomy(anatomyOf(pair)), _hipX(_anatomy.hipStrides * build.stride), _footHeight(build.footHeight) {
    const Ref<PointSet> footOutline = LizardFoot::loadOutline();
    const LizardLeg::Colors colors{build.colors.flank, build.colors.shade,
                                   build.colors.*_anatomy.behindColor};
    // Both feet share one outline; `side` mirrors it when a foot is curled. The foot height
    // doubles as the radius that the foot curls round.
    for (const int side : SIDES)
        _legs.push({anchor, walker, {anchor, walker, footOutline, side, _footHeight}, pair, side, colors});
}

void LizardLegSet::updateOnFormShift(const LizardBezierHandler& outline) {
    const Ref<BezierPath> belly = outline.getBezierGroup().getPath("skinBtm");
    // Joins are kept as fractions along the belly, not as points, so that render() can find them
    // again on the body's edge in whatever pose it has.
    std::ranges::transform(_anatomy.joinLabels, _joinFracs.begin(), [&](std::string_view label) {
        return BezierUtil::getClosestFracToCoords(*belly, outline.getRegPoint(label),
                                                  {.coarseSamples = 10, .refinements = 10});
    });
    _hipOffset = outline.getHipOffset();
}

void LizardLegSet::updateSpacing(double growth, double walkIntro) {
    // Growth scales only the perched distance. For a full-grown front pair, a walkIntro of 0, 0.5
    // and 1 gives 75, 125 and 175.
    _footY = blendNumbers(_anatomy.perchedFootY * growth, WALKING_FOOT_Y, walkIntro);
    for (LizardLeg& leg : _legs)
        leg.setGrowth(growth);
}

void LizardLegSet::render(const LizardModel& model, const LizardBody& body, const Posture& posture,
                          const ThreeDeeTransform& view) {
    const LizardStride& stride = (model.*_anatomy.stride)();
    const LizardModel::Section& hips = model.section(_anatomy.hipsAt);
    for (int i = 0; i < _legs.count(); ++i) {
        const int side = SIDES[i];
        const Point2d step = stride.walk.getFootCoords(i);
        // The hip follows the posture's centre and the spine's sway.
        const Point3d hip = posture.center + Point3d{_hipX, hips.sway + side * hips.bottomWidth, _hipOffset};
        // The centre and the sway are left out here, which is what keeps the feet planted while
        // the body moves. The press lowers the foot together with its rung.
        const Point3d foot{_hipX + step.x, side * _footY, _footHeight + step.y + stride.presses[i]};
        // The bell curve makes the toes dip and recover within a swing. The leg must be updated
        // before it is rendered below, since drawing uses the points projected here.
        _legs[i].update(hip, foot, posture.tip * curveBell(stride.walk.getAirProg(i)), view);

        HipJoins joins;
        std::ranges::transform(_joinFracs, joins.begin(),
                               [&](double frac) { return body.getBellyEdgePoint(frac, side); });
        _legs[i].render({.joins = joins,
                         .bodyDepths = body.getDepthRangeUpTo(_anatomy.sortedUpTo),
                         .yFacing = body.getSamplerAt(_anatomy.facingFrom).getYFacing(),
                         .behindness = i == _anatomy.shadedLeg ? posture.behindness : 0,
                         .pixelsPerUnit = posture.pixelsPerUnit});
    }
}

} // namespace quillory::letter_l
