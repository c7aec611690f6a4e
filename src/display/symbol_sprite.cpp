/*
 * Draws one atlas image as a bitmap rectangle, or nothing if the name is not found. The animated
 * kind reads its frame count back from that rectangle, and keeps 0 frames without one.
 */
#include "display/symbol_sprite.h"

#include "display/atlas_library.h"

namespace quillory {

SymbolSprite::SymbolSprite(std::string_view imageName) {
    constexpr CornerCodes UPRIGHT{2, 3, 0, 1};
    const AtlasEntry* image = AtlasLibrary::getAtlasEntryForName(imageName);
    if (!image) return;

    // The middle of an odd size is a whole page unit.
    const int left = -(image->w / 2) - image->cx;
    // Halves are cut to whole units before scaling: h 7 and cy 2 give -3 - 2 = -5.
    const int top = -(image->h / 2) - image->cy;
    const double scale = image->imageScale;
    graphics().beginBitmapFill(imageName, 0xFFFFFF, 1, UPRIGHT);
    graphics().drawRect(left / scale, top / scale, image->w / scale, image->h / scale);
}

AnimSprite::AnimSprite(std::string_view imageName) : SymbolSprite(imageName) {
    if (const Shapelet* quad = graphics().getFirstGraphicsPath()) _totalFrames = quad->image->totalFrames;
}

} // namespace quillory
