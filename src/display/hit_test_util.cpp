/*
 * Keeps hold of one sprite, set by initHitClip, that serves as the coordinate space for measuring
 * bounds; until it is set, adding, removing and resetting do nothing.
 */
#include "display/hit_test_util.h"

namespace quillory::HitTestUtil {
namespace {

Watch<Sprite> hitClip;

} // namespace

void initHitClip(Sprite& parent) {
    hitClip = parent.addChild(make<Sprite>());
}

void addHitTestClip(const Ref<DisplayObject>& clip) {
    if (hitClip) hitClip->addChild(clip);
}

void removeHitTestClip(DisplayObject& clip) {
    if (hitClip) hitClip->removeChild(clip);
}

void reset() {
    while (hitClip && hitClip->numChildren() > 0)
        hitClip->removeChildAt(0);
}

Bounds getFormHitBounds(const DisplayObject* object) {
    return object ? boundsFromRect(object->getBounds(hitClip.get())) : Bounds{};
}

} // namespace quillory::HitTestUtil
