/*
 * Poses one leg and paints it into its foot, calf and thigh shapes. update() takes a hip and a
 * foot on the straight track, works out the knee between them and bends hip and knee onto the
 * band. render() draws from the points that update() projected and sorts the shapes by depth, so
 * the two run in that order. setGrowth() comes before the first update(), because the segment
 * length starts at zero.
 */
#include "letters/l/lizard/lizard_leg.h"

#include "display/color_tools.h"
#include "display/gradient_util.h"
#include "threedee/drawing/three_dee_limb_util.h"

namespace quillory::letter_l {
namespace {

constexpr double SEG_LENGTH = 100;
constexpr double KNEE_LEAD = 35;
constexpr double KNEE_HALF_WIDTH = 35;
constexpr double KNEE_DEPTH = 45;

constexpr double GRADIENT_WIDTH = 1000;
constexpr double GRADIENT_BELOW_HIP = 50;

// Depths beyond the body's.
constexpr double THIGH_CLEARANCE = 0.0001;
constexpr double CALF_CLEARANCE = 0.0025;
constexpr double FRONT_FOOT_BIAS = 0.0001;

// Shares of the depth of the foot's rung, in front of which the leg reaches down to the foot.
constexpr double THIGH_OVER_RUNG = 0.0001;
// Between the thigh's 0.0001 and the foot's 0.0005: when the rung decides all three depths, the
// foot still sorts over the calf and the calf over the thigh.
constexpr double CALF_OVER_RUNG = 0.0003;

} // namespace

LizardLeg::LizardLeg(const Ref<ThreeDeePoint>& anchor, const BandWalker& walker, LizardFoot foot, Pair pair,
                     int side, const Colors& colors)
    : _walker(walker), _foot(std::move(foot)), _pair(pair), _side(side), _colors(colors),
      _hip(make<ThreeDeePoint>(anchor)), _knee(anchor, 3) {}

void LizardLeg::setGrowth(double growth) {
    _segLength = SEG_LENGTH * growth;
    _foot.setScale(growth);
}

void LizardLeg::update(Point3d hip, Point3d foot, double tip, const ThreeDeeTransform& view) {
    _foot.update(foot, tip, view);
    _walker.bend(*_hip, hip);
    _hip->customLocate(view);

    // The joint is solved in the y-z plane alone; its x comes from the next statement.
    const Point2d bent = ThreeDeeLimbUtil::getJointCoords2d({hip.y, hip.z}, {foot.y, foot.z}, _segLength,
                                                            ThreeDeeLimbUtil::NO_STRETCH, _side);
    // Pair is -1 or 1, so with the hip at x = 0 and the foot at 40, a front knee lies at 20 - 35 =
    // -15 and a back one at 20 + 35 = 55.
    const Point3d joint{(hip.x + foot.x) / 2 + KNEE_LEAD * static_cast<int>(_pair), bent.x, bent.y};
    _walker.bend(*_knee[AHEAD], joint + Point3d{KNEE_HALF_WIDTH, 0, 0});
    _walker.bend(*_knee[ASTERN], joint - Point3d{KNEE_HALF_WIDTH, 0, 0});
    // Toward the lizard's midline and down: y loses 45 on side 1 and gains 45 on side -1.
    _walker.bend(*_knee[INNER], joint - Point3d{0, KNEE_DEPTH * _side, KNEE_DEPTH});
    _knee.customLocate(view);
}

template <class BeginFace>
void LizardLeg::drawThigh(Graphics& graphics, const HipJoins& joins, bool isNear, BeginFace beginFace) const {
    const auto face = [&](Point2d from, Point2d to, KneeCorner first, KneeCorner second) {
        beginFace(graphics);
        // The knee corners run back the opposite way to the joins, or the outline would cross
        // itself. Front pairs with AHEAD, rear with ASTERN and middle with INNER.
        graphics.tracePolygon({from, to, knee(first), knee(second)});
    };
    const auto [front, rear, middle] = joins;
    face(rear, middle, INNER, ASTERN);
    face(middle, front, AHEAD, INNER);
    face(front, rear, ASTERN, AHEAD);
    if (_pair == FRONT && isNear) face(middle, _hip->vPoint(), ASTERN, AHEAD);
}

template <class BeginFace>
void LizardLeg::drawCalf(Graphics& graphics, BeginFace beginFace) const {
    const auto face = [&](Point2d from, Point2d to, KneeCorner first, KneeCorner second) {
        beginFace(graphics);
        // The quad is cut into two triangles along the line from `from` to the first knee corner,
        // since a triangle can't cross itself however the ankle turns against the knee.
        graphics.tracePolygon({from, to, knee(first)});
        beginFace(graphics);
        graphics.tracePolygon({knee(second), knee(first), from});
    };
    const auto [heelA, heelB, instep] = _foot.getAnkle();
    face(heelB, instep, ASTERN, AHEAD);
    face(instep, heelA, INNER, ASTERN);
    face(heelA, heelB, AHEAD, INNER);
}

void LizardLeg::render(const Surroundings& around) {
    for (const Ref<DepthShape>& shape : getShapes())
        shape->graphics().clear();

    const bool isNear = (around.yFacing > 0) == (_side > 0);
    // The near leg's product is zero or less and clamps to fully lit. With yFacing at 0.4, the leg
    // on side 1 stays lit and the one on side -1 goes 0.4 of the way to shade.
    const int color = blendColors(_colors.lit, _colors.shade, clampToUnit(-_side * around.yFacing));
    if (around.behindness > 0) {
        renderShaded(around, isNear, color);
    } else {
        const auto plain = [color](Graphics& graphics) { graphics.beginFill(color); };
        _foot.render(_footShape->graphics(), color, around.pixelsPerUnit);
        drawCalf(_calfShape->graphics(), plain);
        drawThigh(_thighShape->graphics(), around.joins, isNear, plain);
    }

    // Hanging under the band, the lizard holds its legs out toward the viewer, and they lie over its body.
    const double bodyDepth = isNear ? around.bodyDepths.b : around.bodyDepths.a;
    // Pushes a near leg's pieces in front of the body and a far leg's behind it. The calf's
    // clearance is the larger, so it lies farther out than the thigh either way, until the rung's
    // depth takes over.
    const double outward = signFromBool(isNear);
    _thighShape->setDepth(_foot.getDepthOverRung(bodyDepth + outward * THIGH_CLEARANCE, THIGH_OVER_RUNG));
    _calfShape->setDepth(_foot.getDepthOverRung(bodyDepth + outward * CALF_CLEARANCE, CALF_OVER_RUNG));
    _footShape->setDepth(_foot.getDepth(_pair == FRONT ? _side * FRONT_FOOT_BIAS : 0));
}

void LizardLeg::renderShaded(const Surroundings& around, bool isNear, int color) {
    static const FloatArray END_TO_END{0, 255};
    // The gradient ends in this same colour, so the calf runs into the foot without a step.
    const int footColor = blendColors(color, _colors.behind, around.behindness);
    _gradientColors[0] = color;
    _gradientColors[1] = footColor;

    const Point2d toe = _foot.getTipPoint().vPoint();
    // The leg keeps its own colour down to here, and the gradient then runs to the toe: a hip at
    // 100 and a toe at 350 give a top of 150 and a height of 200.
    const double top = _hip->vy + GRADIENT_BELOW_HIP;
    const Matrix2d field = GradientUtil::createGradientMatrix(
        {GRADIENT_WIDTH, toe.y - top, HALF_PI, _hip->vx + toe.x - GRADIENT_WIDTH / 2, top});
    const auto shaded = [&](Graphics& graphics) {
        GradientUtil::setLinearGradientFillFromMatrix(graphics, field, _gradientColors, END_TO_END);
    };
    drawCalf(_thighShape->graphics(), shaded);
    drawThigh(_thighShape->graphics(), around.joins, isNear, shaded);
    _foot.render(_footShape->graphics(), footColor, around.pixelsPerUnit);
}

} // namespace quillory::letter_l
