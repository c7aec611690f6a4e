#pragma once

#include "display/display_object.h"

/// Lets one display object cut out what another shows.
namespace quillory::MaskBridge {

inline void setTextureMask(DisplayObject& object, DisplayObject& mask) {
    object.setTextureMask(&mask);
}
inline void clearMask(DisplayObject& object) {
    object.setTextureMask(nullptr);
}
inline bool hasMask(const DisplayObject& object) {
    return object.hasTextureMask();
}
inline bool isMask(const DisplayObject& object, const DisplayObject& mask) {
    return object.textureMask() == &mask;
}

} // namespace quillory::MaskBridge
