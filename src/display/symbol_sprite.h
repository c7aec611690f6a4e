#pragma once

#include "display/shape.h"

namespace quillory {

/// One atlas image at its size on the stage, with its registration point at the origin.
class SymbolSprite : public Shape {
public:
    explicit SymbolSprite(std::string_view imageName);
};

inline Ref<SymbolSprite> makeSymbolSprite(std::string_view imageName) {
    return make<SymbolSprite>(imageName);
}

/// A symbol that counts its way through the frames of its image.
class AnimSprite : public SymbolSprite {
public:
    explicit AnimSprite(std::string_view imageName);

    int totalFrames() const { return _totalFrames; }
    int currentFrame() const { return _frameIndex + 1; }
    void setFrame(int index) { _frameIndex = index; }
    void gotoAndStop(int frame) { _frameIndex = frame - 1; }
    void gotoNextFrame() { _frameIndex += currentFrame() < _totalFrames ? 1 : 0; }

private:
    int _totalFrames = 0;
    int _frameIndex = 0;
};

} // namespace quillory
