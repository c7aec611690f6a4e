/*
 * Draws a goggle lens as three discs round one anchor, with a bridge that joins the base to the
 * rim. The rim and the lens share an offset from the base, and their sizes are shares of its
 * radius.
 */
#include "parts/caterpillar_goggle_lens.h"

#include "threedee/drawing/three_dee_bridge_util.h"

namespace quillory {
namespace {

// With a radius of 20 the rim is 17 and the lens 12, so a ring of the rim's colour is left round
// the lens.
constexpr double RIM_SHARE = 0.85;
constexpr double LENS_SHARE = 0.6;

} // namespace

CaterpillarGoggleLens::CaterpillarGoggleLens(const Ref<ThreeDeePoint>& anchor, double radius, double lensX)
    : ThreeDeePart(anchor), _baseDisc(addDisc(radius, 0)), _rimDisc(addDisc(RIM_SHARE * radius, lensX)),
      _lensDisc(addDisc(LENS_SHARE * radius, lensX)) {}

Ref<ThreeDeeDisc> CaterpillarGoggleLens::addDisc(double radius, double x) {
    auto disc = addFgClip(make<ThreeDeeDisc>(anchorPoint, radius));
    disc->setAX(x);
    return disc;
}

void CaterpillarGoggleLens::setColors(int baseColor, int rimColor, int lensColor) {
    _baseDisc->setColor(baseColor);
    _rimDisc->setColor(rimColor);
    _lensDisc->setColor(lensColor);
}

void CaterpillarGoggleLens::customRender(const ThreeDeeTransform& transform) {
    _baseDisc->locateAndRender(transform);
    _rimDisc->locateAndRender(transform);
    _lensDisc->locateAndRender(transform);
    // The bridge is shaped from the discs, so they are located for this transform first. It is
    // cleared and redrawn on each render, in the base's colour.
    graphics().clearAndFill(_baseDisc->getColor(0));
    ThreeDeeBridgeUtil::bridgeDiscToDiscSimple(graphics(), *_baseDisc, *_rimDisc);
}

} // namespace quillory
