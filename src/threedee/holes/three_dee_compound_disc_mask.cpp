/*
 * Keeps a mask in step with a disc: each update fits an ellipse and a rectangle to the disc's
 * place on screen, or hides the mask while the side check fails.
 */
#include "threedee/holes/three_dee_compound_disc_mask.h"

#include "display/display_short_cuts.h"

namespace quillory {
namespace {

constexpr int WHITE = 0xFFFFFF;
constexpr double RECT_HEIGHT = 200;

} // namespace

ThreeDeeCompoundDiscMask::ThreeDeeCompoundDiscMask(Ref<ThreeDeeDisc> source, double rectWidth)
    : _source(std::move(source)), _circle(makeCircleShape(WHITE, ThreeDeeDisc::ACTUAL_SHAPE_RADIUS)) {
    _rect->graphics().beginFill(WHITE);
    _rect->graphics().drawRect(0, -RECT_HEIGHT / 2, rectWidth, RECT_HEIGHT);
    addChild(_rect);
    addChild(_circle);
}

void ThreeDeeCompoundDiscMask::updateRender() {
    setVisible(_source->getSideCheck() == 1);
    setAttached(_circle, visible());
    if (!visible()) return;

    ShortCuts::matchClips(*_circle, *_source);
    _rect->setPosition(_source->position());
    _rect->setScaleY(2 * std::abs(_source->scaleY()));
    // The rectangle is drawn from x = 0 towards +x, so the half turn sends it to the opposite side
    // of the disc's centre.
    _rect->setRotation(_source->rotation() + 180);
}

void ThreeDeeCompoundDiscMask::setAttached(const Ref<Shape>& shape, bool attached) {
    if (attached)
        addChild(shape);
    else
        removeChild(shape);
}

} // namespace quillory
