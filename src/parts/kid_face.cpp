#include "parts/kid_face.h"

#include "display/color_tools.h"
#include "threedee/three_dee_point.h"

#include <array>

namespace quillory {
namespace {

constexpr int INK = 0x24140F;
constexpr int BLUSH = 0xF0605A;
constexpr double BLUSH_STRENGTH = 0.3;

/// An outline on the unit ball.
using Patch = std::array<Point3d, 16>;

/// An oval about a place, in radians round the head from the nose and up from the brow. `curl` lifts its
/// ends.
Patch makePatch(Point2d middle, Point2d halfSize, double curl = 0) {
    Patch patch;
    for (int i = 0; i < std::ssize(patch); ++i) {
        const Point2d rim = polarToPoint(1, TWO_PI * i / patch.size());
        const double elevation = middle.y + halfSize.y * rim.y + curl * rim.x * rim.x;
        const Point2d level = polarToPoint(std::cos(elevation), middle.x + halfSize.x * rim.x);
        patch[i] = {level.x, level.y, std::sin(elevation)};
    }
    return patch;
}

const Patch EYES[] = {makePatch({-0.56, -0.29}, {0.1, 0.11}), makePatch({0.56, -0.29}, {0.1, 0.11})};
const Patch CHEEKS[] = {makePatch({-0.95, -0.55}, {0.19, 0.13}), makePatch({0.95, -0.55}, {0.19, 0.13})};
const Patch SMILE = makePatch({0, -0.67}, {0.34, 0.055}, 0.13);

/// A ball as the eye sees it, ready to be painted on.
struct Ball {
    /// Where a direction from the middle meets the drawn disc. The far side is pressed onto its edge.
    Point2d project(Point3d direction) const {
        const Point2d offset{direction.x - sight.x * direction.y / sight.y,
                             sight.z * direction.y / sight.y - direction.z};
        const bool isOnEdge = facesAway(direction) || pointLength(offset) > 1;
        return middle + (isOnEdge ? scalePointToLength(offset, radius) : offset * radius);
    }

    bool facesAway(Point3d direction) const {
        return direction.x * sight.x + direction.y * sight.y + direction.z * sight.z > 0;
    }

    void paint(Graphics& graphics, Patch patch, int color) const {
        for (Point3d& direction : patch)
            direction = transform.getValuesFromPoint(direction);
        if (std::ranges::all_of(patch, [this](Point3d direction) { return facesAway(direction); })) return;
        graphics.beginFill(color);
        for (const Point3d direction : patch)
            graphics.lineTo(project(direction));
        graphics.endFill();
    }

    Point3d sight; ///< From the eye to the ball.
    Point2d middle;
    double radius = 0;
    const ThreeDeeTransform& transform;
};

} // namespace

void KidFace::render(const ThreeDeePoint& centre, double radius, const ThreeDeeTransform& transform) {
    const Ball head{centre.pPoint(), centre.vPoint(), radius * centre.depth(), transform};
    graphics().clear();
    for (const Patch& cheek : CHEEKS)
        head.paint(graphics(), cheek, blendColors(_skinColor, BLUSH, BLUSH_STRENGTH));
    for (const Patch& eye : EYES)
        head.paint(graphics(), eye, INK);
    head.paint(graphics(), SMILE, INK);
}

} // namespace quillory
