/*
 * Spans a band of plates between two arcs and sorts the plates by the side they show. The arcs are
 * laid once in rest position, and the swivel enters only through the transform at render time. The
 * screen coordinates handed out are those of the last render.
 */
#include "letters/k/knight/knight_visor.h"

namespace quillory::letter_k {
namespace {

/// The arcs stop just short of where they would meet, so that the end plates still have a side.
constexpr double END_GAP = PI / 10000;

// Points run from +halfWidth to -halfWidth in y. With 17 points, number 8 lies at a quarter turn,
// where the arc juts out by its full reach.
void layArc(ThreeDeePointSet& points, double halfWidth, KnightVisor::Arc arc) {
    const Point2d jut = polarToPoint(arc.reach, arc.angle);
    for (int i = 0; i < points.count(); ++i) {
        const double around = blendNumbers(END_GAP, PI - END_GAP, ratio(i, points.count() - 1));
        points.setPoint(i, std::sin(around) * jut.x, std::cos(around) * halfWidth, std::sin(around) * jut.y);
    }
}

} // namespace

KnightVisor::KnightVisor(const Ref<ThreeDeePoint>& anchor) : ThreeDeePartAlias(anchor) {
    for (const Ref<ThreeDeeLooseShape>& plate : _band.plates)
        fore->addChild(plate);
}

void KnightVisor::setRadiiAndOpenAngles(double halfWidth, Arc lower, Arc upper) {
    layArc(_lowerPoints, halfWidth, lower);
    layArc(_upperPoints, halfWidth, upper);
}

void KnightVisor::customRender(const ThreeDeeTransform& transform) {
    const ThreeDeeTransform swivelled = ThreeDeeTransform(transform).insertRotation(rote3dAboutY(_swivel));
    _lowerPoints.customLocate(swivelled);
    _upperPoints.customLocate(swivelled);
    for (const Ref<ThreeDeeLooseShape>& plate : _band.plates) {
        plate->drawShape();
        Sprite& side = plate->getSideCheck() == 1 ? *aft : *fore;
        // A plate moves only when its side has changed, so the others are not added again on each
        // render.
        if (plate->parent() != &side) side.addChild(plate);
    }
}

Point2d KnightVisor::getVisorMidCoords() const {
    return blendPoint2d(_lowerPoints[NUM_PLATES / 2]->vPoint(), _upperPoints[NUM_PLATES / 2]->vPoint(), 0.5);
}

} // namespace quillory::letter_k
