/*
 * Builds a box from eight corner points and six one-sided faces that share them. Resizing moves
 * the corners in place, so the faces follow without being rebuilt. Rendering locates the corners
 * once, and then each face draws from them. The hinged box puts one more point between the anchor
 * and the corners.
 */
#include "threedee/solids/three_dee_cube.h"

namespace quillory {
namespace {

constexpr int NUM_CORNERS = 8;

// Corners 0 to 3 go round the top, and corner i + 4 lies straight below corner i.
constexpr Point3d UNIT_CORNERS[NUM_CORNERS] = {
    {1, 1, 1}, {1, -1, 1}, {-1, -1, 1}, {-1, 1, 1}, {1, 1, -1}, {1, -1, -1}, {-1, -1, -1}, {-1, 1, -1},
};

struct Face {
    int corners[4];
    Vector3D outward;
};

// Seen from outside, all six faces list their corners in the same direction. Keep to it when
// changing one, and keep the face order, which is also the index used for side colours.
constexpr Face FACES[ThreeDeeCubeSimple::NUM_SIDES] = {
    {{4, 5, 1, 0}, signedAxisX(1)},  {{0, 1, 2, 3}, signedAxisZ(1)},  {{0, 3, 7, 4}, signedAxisY(1)},
    {{3, 2, 6, 7}, signedAxisX(-1)}, {{7, 6, 5, 4}, signedAxisZ(-1)}, {{5, 6, 2, 1}, signedAxisY(-1)},
};

} // namespace

ThreeDeeCubeSimple::ThreeDeeCubeSimple(const Ref<ThreeDeePoint>& anchor, double halfWidth, double halfDepth,
                                       double halfHeight)
    : ThreeDeePart(anchor), _corners(anchorPoint, NUM_CORNERS) {
    for (const Face& face : FACES) {
        ThreeDeePointList points;
        for (const int corner : face.corners)
            points.push(_corners[corner]);
        const auto& side = sides.push(make<ThreeDeeLooseShape>(std::move(points), face.outward));
        side->setOneSided(true);
        addPart(side);
    }
    // The faces already hold the corner points, so giving those their places last is enough.
    setCubeSize(halfWidth, halfDepth, halfHeight);
}

void ThreeDeeCubeSimple::setCubeSize(double halfWidth, double halfDepth, double halfHeight) {
    cubeWidth = halfWidth;
    cubeDepth = halfDepth;
    cubeHeight = halfHeight;
    for (int i = 0; i < NUM_CORNERS; ++i) {
        const Point3d unit = UNIT_CORNERS[i];
        // Half extents of 10, 20 and 5 put corner 5, which is (1, -1, -1), at (10, -20, -5).
        _corners.setPoint(i, unit.x * halfWidth, unit.y * halfDepth, unit.z * halfHeight);
    }
}

void ThreeDeeCubeSimple::setColor(int color) {
    for (const Ref<ThreeDeeLooseShape>& side : sides)
        side->setColor(color);
}

void ThreeDeeCubeSimple::setSideColors(const IntArray& colors) {
    // Reads one colour for each face, so the array needs at least six.
    for (int i = 0; i < NUM_SIDES; ++i)
        setSideColor(i, colors[i]);
}

void ThreeDeeCubeSimple::customRender(const ThreeDeeTransform& transform) {
    _corners.customLocate(transform);
    for (const Ref<ThreeDeeLooseShape>& side : sides)
        side->customRender(transform);
}

ThreeDeeCubeHinged::ThreeDeeCubeHinged(const Ref<ThreeDeePoint>& anchor, double halfWidth, double halfDepth,
                                       double halfHeight)
    : ThreeDeeCubeSimple(anchor, halfWidth, halfDepth, halfHeight) {
    // The base constructor hung the corners on the anchor, as the hinge point did not exist yet.
    // They are moved onto it here.
    for (const Ref<ThreeDeePoint>& corner : _corners)
        corner->setAnchor(_hingePoint);
}

void ThreeDeeCubeHinged::customRender(const ThreeDeeTransform& transform) {
    // The corners hang on the hinge point, so it must be located first, or they would follow its
    // previous place.
    _hingePoint->customLocate(transform);
    ThreeDeeCubeSimple::customRender(transform);
}

} // namespace quillory
