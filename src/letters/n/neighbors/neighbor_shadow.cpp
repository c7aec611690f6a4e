#include "letters/n/neighbors/neighbor_shadow.h"

#include "display/color_tools.h"
#include "geometry/point_array.h"

#include <array>

namespace quillory::letter_n {
namespace {

/// Rings from the middle out, as shares of the way to the rim, and how far each has faded into the face.
constexpr std::array<double, 4> RING_REACH{0, 0.3, 0.65, 1};
constexpr std::array<double, 4> RING_FADE{0, 0, 0.55, 1};

} // namespace

void NeighborShadow::setColors(int shadow, int face) {
    setColor(shadow);
    _faceColor = face;
}

/// Each ring is one fill that runs round its inner edge and back round its outer, so that the fill's zigzag
/// crosses the ring from spoke to spoke, two points a spoke.
void NeighborShadow::drawShape(bool clearFirst) {
    Graphics& target = drawGraphics();
    if (clearFirst) target.clear();
    const int count = numPoints();
    if (count < 3) return;

    Point2d middle;
    for (const auto& point : points())
        middle += point->vPoint();
    middle = middle / count;
    const auto spoke = [&](int i) { return getPoint(i % count)->vPoint() - middle; };

    const int shadow = getColor(0);
    for (std::size_t ring = 0; ring + 1 < RING_REACH.size(); ++ring) {
        const int inner = blendColors(shadow, _faceColor, RING_FADE[ring]);
        const int outer = blendColors(shadow, _faceColor, RING_FADE[ring + 1]);
        target.beginFill(inner);
        target.moveTo(middle + spoke(0) * RING_REACH[ring]);
        for (int i = 1; i <= count; ++i)
            target.lineTo(middle + spoke(i) * RING_REACH[ring]);
        for (int i = count; i >= 0; --i)
            target.lineTo(middle + spoke(i) * RING_REACH[ring + 1]);
        // Colouring the outer edge's points gives each point before them the fill's own colour, the inner's.
        for (int vertex = count + 1; vertex < 2 * (count + 1); ++vertex)
            target.setVertexColor(vertex, outer);
        target.endFill();
    }
}

} // namespace quillory::letter_n
