/*
 * Builds a grid of points, joins them into triangles and lays the grid on the ground at each
 * update. The triangles hold the same point objects as the bands, so moving the points reshapes
 * them without a rebuild. setThickness() spreads the bands in depth, and updateRender() uses that
 * depth to ask for the ground's height.
 */
#include "letters/w/wagon/letter_shadow.h"

namespace quillory::letter_w {

namespace {

/// Seen from above, the wedges run counter-clockwise on screen; from below they do not show.
Ref<ThreeDeeLooseShape> makeWedge(ThreeDeePointList corners, int color, Graphics& target) {
    auto wedge = make<ThreeDeeLooseShape>(std::move(corners));
    wedge->setOneSided(true);
    wedge->setSideFlip(-1);
    wedge->setColor(color);
    wedge->setDrawTarget(target);
    return wedge;
}

} // namespace

LetterShadow::LetterShadow(const Ref<ThreeDeePoint>& anchor, double width, int color, HeightSource heightAt)
    : ThreeDeeElement(anchor), _color(color), _hillShadowHandler(std::move(heightAt)) {
    // The twelve points run evenly from -width / 2 to width / 2; at a width of 110 they are 10
    // apart.
    for (int j = 0; j < POINTS_PER_BAND; ++j)
        _initX.push((ratio(j, POINTS_PER_BAND - 1) - 0.5) * width);
    for (int i = 0; i < NUM_BANDS; ++i) {
        _pointBands.push(ThreeDeePointSet(anchorPoint, POINTS_PER_BAND));
        for (int j = 0; j < POINTS_PER_BAND; ++j)
            _pointBands.last()[j]->x = _initX[j];
    }
    for (int c = 0; c + 1 < NUM_BANDS; ++c) {
        const ThreeDeePointSet& back = _pointBands[c];
        const ThreeDeePointSet& front = _pointBands[c + 1];
        for (int j = 0; j + 1 < POINTS_PER_BAND; ++j) {
            shadowWedges.push(makeWedge({front[j], back[j + 1], back[j]}, color, graphics()));
            shadowWedges.push(makeWedge({front[j], front[j + 1], back[j + 1]}, color, graphics()));
        }
    }
    setFadeIn(1);
}

// The 0.2 belongs to six bands with five gaps: a thickness of 100 gives 50, 30, 10, -10, -30 and
// -50. Another NUM_BANDS needs another factor.
void LetterShadow::setThickness(double thickness) {
    for (int i = 0; i < NUM_BANDS; ++i)
        _pointBands[i].setY(thickness / 2 - 0.2 * thickness * i);
}

void LetterShadow::updateRender(const ThreeDeeTransform& transform, double tiltCosine, double viewOffset) {
    const double anchorX = aX();
    for (const ThreeDeePointSet& band : _pointBands) {
        for (int j = 0; j < POINTS_PER_BAND; ++j) {
            ThreeDeePoint& point = *band[j];
            const double x = _initX[j] * tiltCosine;
            point.x = x + viewOffset;
            // The ground is sampled without viewOffset, which only shifts the drawn point.
            point.z = _zOffset + _hillShadowHandler(anchorX + x, point.y);
            point.customLocate(transform);
        }
    }
    // The wedges share this one graphics, so it is cleared once before them and not between them.
    graphics().clear();
    for (const auto& wedge : shadowWedges)
        wedge->drawShape(false);
}

} // namespace quillory::letter_w
