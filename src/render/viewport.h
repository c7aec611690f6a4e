#pragma once

namespace quillory {

/// A rectangle of a framebuffer, in pixels from its bottom left.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

} // namespace quillory
