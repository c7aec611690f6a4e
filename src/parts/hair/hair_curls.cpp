/*
 * Covers the head with curls in two levels of detail. The full version places five rings on a
 * sphere: the lowest ring becomes solid domes, and the rest are points that are redrawn as flat
 * circles on one background shape at each render. The simple version draws its arc once in the
 * constructor, and afterwards only moves, scales and turns that shape.
 */
#include "parts/hair/hair_curls.h"

#include "threedee/forms/circle_resolution.h"
#include "threedee/solids/three_dee_dome.h"

namespace quillory {
namespace {

struct CurlRing {
    int count = 0;
    double offset = 0; ///< In curls.
};

/// From the rim to the crown.
constexpr CurlRing RINGS[] = {{11, 0}, {10, 0.5}, {8, 0}, {5, 0}, {1, 0}};
constexpr int TOP_RING = std::size(RINGS) - 1;
constexpr double RING_SPACING = 3 * PI / 28;
constexpr double CURL_RADIUS = 5;

} // namespace

HairCurls::HairCurls(const Ref<ThreeDeePoint>& anchor, const HairFit& fit) : Hair(anchor, fit) {
    const CircleResolution coarse(CircleResolution::COARSE);
    for (int ring = 0; ring <= TOP_RING; ++ring) {
        const auto [count, offset] = RINGS[ring];
        // Ring 0 lies 4 * 3/28 of PI from the crown, about 77 degrees, and the top ring lies at 0,
        // where its single curl points straight up.
        const double fromCrown = RING_SPACING * (TOP_RING - ring);
        for (int i = 0; i < count; ++i) {
            // An offset of half a curl staggers a ring against its neighbours: with 10 curls, the
            // first sits at 18 degrees instead of 0.
            const Point2d around = polarToPoint(std::sin(fromCrown), TWO_PI * (offset + i) / count);
            const Point3d direction{around.x, around.y, std::cos(fromCrown)};
            if (ring == 0)
                addBaseDome(direction);
            else
                _ballPoints.addPoint()->setCoords(direction * fit.hairRadius);
        }
    }
    _balls = make<Shape>();
    _bgClips.push(_balls);
}

void HairCurls::addBaseDome(Point3d direction) {
    const auto dome = make<ThreeDeeDome>(anchorPoint, CURL_RADIUS * fit().scale, direction);
    dome->setCoords(direction * fit().hairRadius);
    _baseDomes.push(dome);
    _parts.push(dome);
}

void HairCurls::customRender(const ThreeDeeTransform& transform) {
    for (const Ref<ThreeDeeDome>& dome : _baseDomes)
        dome->locateAndRender(transform);

    _ballPoints.customLocate(transform);
    Graphics& graphics = _balls->graphics();
    graphics.clear();
    for (const Ref<ThreeDeePoint>& ball : _ballPoints) {
        graphics.beginFill(WHITE);
        // The point's depth scales the radius as well, so nearer curls grow along with the
        // perspective of their positions.
        graphics.drawCircle(ball->vx, ball->vy, CURL_RADIUS * fit().scale * ball->depth());
    }
}

HairCurlsSimple::HairCurlsSimple(const Ref<ThreeDeePoint>& anchor, const HairFit& fit) : Hair(anchor, fit) {
    Graphics& graphics = _curlCap->graphics();
    graphics.setCircleResolution(CircleResolution::COARSE);
    // Nine bumps run from about -77 to 77 degrees around angle 0, so the shape's own x axis passes
    // through the middle of the arc. The rotation set in customRender relies on that.
    for (int i = -TOP_RING; i <= TOP_RING; ++i) {
        const Point2d center = polarToPoint(fit.headRadius, RING_SPACING * i);
        graphics.beginFill(WHITE);
        graphics.drawCircle(center.x, center.y, CURL_RADIUS * fit.scale);
    }
    _bgClips.push(_curlCap);
}

void HairCurlsSimple::customRender(const ThreeDeeTransform& transform) {
    _up.customLocate(transform);
    _curlCap->setPosition(anchorOnScreen());
    _curlCap->setScaleXY(anchorDepth());
    _curlCap->setRadRote(angleBetweenPoints(_up.vPoint(), anchorOnScreen()));
}

} // namespace quillory
