#pragma once

#include "display/sprite.h"

/// The hit clip: a sprite under the root in whose space shapes are measured. It lives as long as its parent.
namespace quillory::HitTestUtil {

void initHitClip(Sprite& parent);
void addHitTestClip(const Ref<DisplayObject>& clip);
void removeHitTestClip(DisplayObject& clip);

/// Empties the hit clip.
void reset();

/// All zeros for no object.
Bounds getFormHitBounds(const DisplayObject* object);

} // namespace quillory::HitTestUtil
