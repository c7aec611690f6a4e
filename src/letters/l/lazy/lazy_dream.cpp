#include "letters/l/lazy/lazy_dream.h"

#include "data/palette.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

#include <array>

namespace quillory::letter_l {
namespace {

constexpr double RING_SCALE = 0.05;
constexpr Point3d RING_PLACE{-170, 0, 500};
constexpr double RING_RISE = 100;
constexpr double RING_TURN = -PI / 16;

/// The ring is the rim of a thought bubble, filled to a little inside its dots.
constexpr double BUBBLE_FILL = 0.93;

/// Smaller bubbles lead down from it toward the dreamer's head, the smallest last.
struct TrailBubble {
    double distance; ///< From the middle of the ring, in its radius.
    double radius;   ///< Likewise.
    double appearAt; ///< A share of the appearing, when it begins to show.
};
constexpr std::array TRAIL{TrailBubble{1.28, 0.11, 0.74}, TrailBubble{1.5, 0.075, 0.62},
                           TrailBubble{1.66, 0.05, 0.5}};
/// Each takes this share of the appearing to grow, once the view has come round to the dream.
constexpr double TRAIL_GROWTH = 0.26;
/// Down and to the left on screen, toward where the L's top lies.
constexpr Point2d TRAIL_DIRECTION{-0.6, 0.8};

} // namespace

LazyDream::LazyDream(const Ref<ThreeDeePoint>& anchor, const Palette& palette)
    : ThreeDeePart(anchor),
      _loop(addChild(
          make<LazyDreamLoop>(anchorPoint, RING_SCALE,
                              ColorBlender{palette.getColor("loop.light"), palette.getColor("loop.dark")}))) {
    _loop->setCoords(RING_PLACE);
    _bubbleCenter = make<ThreeDeePoint>(_loop->anchorPoint);
    _bubbleCenter->setRestPose(_loop->getCenter());
    _bubbleColor = palette.getColor("bubble");
    _trailColor = palette.getColor("loop.light");
}

void LazyDream::step() {
    if (_dissolveCenter)
        _loop->stepDissolve(*_dissolveCenter);
    else if (_isAppearing)
        stepAppear();
    _loop->step();
    sustainSound("lazy.dream.bg", 1);
}

void LazyDream::stepAppear() {
    _appearCounter.step();
    _loop->setAppearProg(getAppearProg());
    _loop->setAZ(RING_PLACE.z - RING_RISE * curveEaseIn(1 - getAppearProg()));
}

void LazyDream::customRender(const ThreeDeeTransform& view) {
    const ThreeDeeTransform placed =
        ThreeDeeTransform(view).insertTransform(_undoView).insertRotation(rote3dAboutZ(RING_TURN));
    _loop->locateAndRender(placed);
    _bubbleCenter->customLocate(placed);
    drawBubble();
}

/// Grows with the dots, and goes as they scatter: the trail from the dreamer's head outward first.
void LazyDream::drawBubble() {
    graphics().clear();
    const double gone = curveEaseIn(clampToUnit(2 * _loop->getDissolveProg()));
    const double size = curveEaseOut(getAppearProg()) * (1 - gone);
    if (size <= 0) return;

    const Point2d center = _bubbleCenter->vPoint();
    const double radius = _bubbleCenter->depth() * _loop->getRadius();
    graphics().beginFill(_bubbleColor);
    _loop->traceRim(graphics(), center, BUBBLE_FILL * size);

    for (const TrailBubble& bubble : TRAIL) {
        const double grown =
            curveEaseOut(fractionBetween(bubble.appearAt, bubble.appearAt + TRAIL_GROWTH, getAppearProg()));
        const double shown = grown * (1 - gone);
        if (shown <= 0) continue;
        const Point2d place = center + TRAIL_DIRECTION * (radius * bubble.distance);
        graphics().beginFill(_trailColor);
        graphics().drawCircle(place.x, place.y, radius * bubble.radius * shown);
    }
}

} // namespace quillory::letter_l
