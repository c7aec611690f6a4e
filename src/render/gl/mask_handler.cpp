#include "render/gl/mask_handler.h"

#include <algorithm>

namespace quillory {
namespace {

constexpr double MAX_ZOOM = 2;

/// Pixels round a mask's box, so that its smoothed edge is not cut.
constexpr int MARGIN = 2;

/// How a mask's box is laid onto the target along one axis.
struct Span {
    Span(double clipMin, double clipMax, int side, int largestViewport) {
        const auto toPixel = [side](double clip) { return (std::clamp(clip, -1.0, 1.0) + 1) / 2 * side; };
        start = std::max(floorToInt(toPixel(clipMin)) - MARGIN, 0);
        length = std::min(ceilToInt(toPixel(clipMax)) + MARGIN, side) - start;

        const double zoom = std::min({MAX_ZOOM, ratio(side, length), ratio(largestViewport, side)});
        viewportStart = -roundToInt(start * zoom);
        viewportLength = roundToInt(side * zoom);
        // Multisampled drawing can reach a pixel past its scissor box, and must not find the last mask there.
        zoomedLength = ceilToInt((length + MARGIN) * zoom);
        scale = static_cast<float>(ratio(viewportLength, 2 * side));
        shift = static_cast<float>(scale + ratio(viewportStart, side));
    }

    int start = 0;
    int length = 0;
    int viewportStart = 0;
    int viewportLength = 0;
    int zoomedLength = 0;
    float scale = 0;
    float shift = 0;
};

} // namespace

MaskHandler::MaskHandler(int width, int height) : _texture(Texture2D::blank(width, height)) {
    _texture.attachTo(_framebuffer);
}

void MaskHandler::initBuffer(const Bounds& clipBox) {
    GLint largestViewport[2] = {};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, largestViewport);
    const Span x(clipBox.xMin, clipBox.xMax, _texture.pixelsWide(), largestViewport[0]);
    const Span y(clipBox.yMin, clipBox.yMax, _texture.pixelsHigh(), largestViewport[1]);
    _pixelBox = {x.start, y.start, x.length, y.length};
    _placement = {x.scale, y.scale, x.shift, y.shift};

    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    clearWhole();
    glViewport(x.viewportStart, y.viewportStart, x.viewportLength, y.viewportLength);
    glScissor(0, 0, x.zoomedLength, y.zoomedLength);
}

/// A clear held to a box is drawn as a shape on some drivers, and keeps a tiled one from skipping the
/// target's last contents, so the whole target is cleared.
void MaskHandler::clearWhole() {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
}

} // namespace quillory
