#pragma once

#include "display/atlas_library.h"
#include "geometry/matrix2d.h"
#include "platform/image.h"
#include "render/frame_stats.h"
#include "render/viewport.h"

#include <memory>

namespace quillory {

class DisplayObject;
class FrameBuilder;
class FramePainter;
class ImageTable;
struct TexturePixels;

/// Turns the display list into pictures. Only drawing, reading and uploading need a GL context; once they
/// have been used, that context must outlive the view. The surface, its multisampling and its presentation
/// are the platform's.
class RenderView : public Object, public AtlasPageLoader {
public:
    RenderView();
    ~RenderView() override;

    /// The size in screen points of the area that the stage fills, and the points a stage unit.
    /// Until it is set, the stage is 1024 by 768.
    void setDisplaySizeAndScale(double screenWidth, double screenHeight, double scaleX, double scaleY);

    /// Where the stage goes in the framebuffer. The rest gets black bars.
    void setViewport(const Viewport& viewport) { _viewport = viewport; }
    void setBgColor(int color) { _bgColor = color; }

    /// Walks the root's children, bringing their matrices up to date, and batches their triangles.
    void buildFrame(DisplayObject& root, const Matrix2d& baseMatrix = {});
    const FrameStats& stats() const;

    /// Draws the frame last built into the framebuffer that is bound.
    void drawFrame();

    void doRenderFromRoot(DisplayObject& root, const Matrix2d& baseMatrix = {}) {
        buildFrame(root, baseMatrix);
        drawFrame();
    }

    /// The viewport as last drawn.
    Image readPixels() const;

    /// Names a PNG of the bundle; it is decoded when it is first drawn.
    void initializeImage(std::string_view name, bool is32Bit, bool withMipmap) override;
    void unloadImage(std::string_view name) override;
    void setDefaultImageName(std::string_view name) override;
    void releaseImages();

    /// Spares the first draw the decoding of an image that has been named. It needs the GL context.
    void uploadImage(std::string_view name, const TexturePixels& pixels);

    // Temporary images can be released together.
    void initializeTempImage(std::string_view name, bool isJpeg);
    void loadTempImage(std::string_view name, const Invoker<void()>& onLoaded, bool isJpeg);
    void unloadTempImage(std::string_view name) { unloadImage(name); }
    void releaseTempImages();

    /// Frees the offscreen targets of masks.
    void unloadMasks();

private:
    std::unique_ptr<FrameBuilder> _builder;
    std::unique_ptr<ImageTable> _images;
    std::unique_ptr<FramePainter> _painter; ///< Made at the first draw.
    Viewport _viewport{0, 0, 1024, 768};
    int _bgColor = 0x000000;
};

} // namespace quillory
