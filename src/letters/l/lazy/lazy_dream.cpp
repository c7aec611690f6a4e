#include "letters/l/lazy/lazy_dream.h"

#include "data/palette.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

namespace quillory::letter_l {
namespace {

constexpr double RING_SCALE = 0.05;
constexpr Point3d RING_PLACE{-170, 0, 500};
constexpr double RING_RISE = 100;
constexpr double RING_TURN = -PI / 16;

} // namespace

LazyDream::LazyDream(const Ref<ThreeDeePoint>& anchor, const Palette& palette)
    : ThreeDeePart(anchor),
      _loop(addChild(
          make<LazyDreamLoop>(anchorPoint, RING_SCALE,
                              ColorBlender{palette.getColor("loop.light"), palette.getColor("loop.dark")}))) {
    _loop->setCoords(RING_PLACE);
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
    _loop->locateAndRender(
        ThreeDeeTransform(view).insertTransform(_undoView).insertRotation(rote3dAboutZ(RING_TURN)));
}

} // namespace quillory::letter_l
