/*
 * Models a feather's quill as a chain of five sprung nodes with a smooth curve fitted through
 * them. Nearness to a finger is measured on the curve, while bending acts on the nodes, so the
 * curve must be refitted before a new bend can be measured. Brushing tries out a bend, takes it
 * back and passes it on as velocity for the next step of the chain.
 */
#include "letters/k/knight/plume/feather_spine.h"

#include "geometry/bezier/bezier_util.h"
#include "runtime/system_config.h"

#include <array>

namespace quillory::letter_k {
namespace {

struct Joint {
    double length = 0; ///< As a share of a full segment.
    double bend = 0;
};
constexpr int NUM_NODES = 5;
// The lengths add up to 13/3 segments, which is 442 at full size and 390 on a phone.
constexpr Joint JOINTS[NUM_NODES] = {{2.0 / 3, 0}, {1, PI / 12}, {1, PI / 8}, {1, PI / 4}, {2.0 / 3, PI / 4}};

constexpr double SEGMENT_LENGTH = 102;
constexpr double PHONE_SEGMENT_LENGTH = 90;
constexpr double SPRING = 0.01;
constexpr double START_CURL = PI / 4;

/// How far along the first and the last span the smooth curve touches them.
constexpr double ROOT_SPAN_FRAC = 0.01;
constexpr double TIP_SPAN_FRAC = 0.99;

constexpr int FIRST_BRUSHED_NODE = 3;
constexpr int BEND_SEARCH_STEPS = 5;
constexpr double LARGEST_BRUSH_BEND = PI / 24;

} // namespace

FeatherSpine::FeatherSpine() : InKinChain(0, 0) {
    const double length = SystemConfig::isPhoneOrPod ? PHONE_SEGMENT_LENGTH : SEGMENT_LENGTH;
    for (const Joint& joint : JOINTS)
        addNode(length * joint.length, joint.bend);
    springFactor = SPRING;
    motionDrag = 1;
    gravMag = 0;

    // It starts rolled up, and unfurls as it grows.
    for (int i = 0; i < NUM_NODES; ++i)
        setNodeAngle(i, getNodeAngle(i) + HALF_PI + i * START_CURL);
    // The root is locked after the loop has set its angle, and brushing accordingly starts at node
    // 1.
    lockNode(0);

    _path = createRenderBezier();
    _path->setNormalizationDensity(1);
    refitPath();
}

const Ref<BezierPath>& FeatherSpine::refitPath() {
    return updateRenderBezier(ROOT_SPAN_FRAC, TIP_SPAN_FRAC);
}

void FeatherSpine::brush(Point2d finger, double reach) {
    const int side = getOverlapDir(finger, reach);
    if (side == 0) return;
    // Halfway along gives ceil(1.5) + 1 = node 3. A finger nearest to the lowest third gives node
    // 2 or less and is ignored.
    const int lastNode = std::min(NUM_NODES - 1, ceilToInt(_affectedFrac * (NUM_NODES - 2)) + 1);
    if (lastNode < FIRST_BRUSHED_NODE) return;

    // The search below bends the real nodes, so their angles are kept here to be put back.
    std::array<double, NUM_NODES> angles{};
    for (int i = 1; i <= lastNode; ++i)
        angles[i] = getNodeAngle(i);
    bendClearOf(finger, reach, side, lastNode);

    // The bend is given as velocity rather than at once, and counts most near the tip.
    const double leverage = (_affectedFrac * NUM_NODES - 1) / (NUM_NODES - 1);
    for (int i = 1; i <= lastNode; ++i) {
        const double bend = angleDifference(getNodeAngle(i), angles[i]);
        setNodeAngle(i, angles[i]);
        setNodeAngleVel(i, blendNumbers(getNodeAngleVel(i), bend, leverage * leverage));
    }
}

/// Finds by halving the least bend that clears the finger.
void FeatherSpine::bendClearOf(Point2d finger, double reach, int side, int lastNode) {
    double stride = LARGEST_BRUSH_BEND;
    int direction = side;
    for (int step = 0; step < BEND_SEARCH_STEPS; ++step) {
        // The strides run 3.75, 1.875 degrees and so on, so five steps in one direction stay just
        // under the largest bend of 7.5.
        stride /= 2;
        for (int i = 1; i <= lastNode; ++i)
            setNodeAngle(i, getNodeAngle(i) + direction * stride * ratio(i, lastNode));
        refitPath();
        // Only whether the finger is still within reach matters here. The side stays the one found
        // at the start, so the search cannot change sides midway.
        direction = getOverlapDir(finger, reach) != 0 ? side : -side;
    }
}

int FeatherSpine::getOverlapDir(Point2d finger, double reach) {
    _affectedFrac =
        BezierUtil::getClosestFracToCoords(*_path, finger, {.coarseSamples = 3, .refinements = 2});
    const PointAnglePair nearest = _path->getPointAndAngleAtFrac(_affectedFrac);
    // A reach of 0 always ends here, which is how a brand-new touch has no effect.
    if (pointDistance(nearest.pt, finger) >= reach) return 0;
    // For a quill pointing at 90 degrees and a finger whose line to it points at 0, the sine is 1
    // and so is the result. A sine of exactly 0 counts as -1, leaving 0 to mean out of reach.
    return signFromBool(std::sin(nearest.ang - angleBetweenPoints(finger, nearest.pt)) > 0);
}

} // namespace quillory::letter_k
