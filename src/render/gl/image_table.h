#pragma once

#include "render/gl/texture_2d.h"
#include "runtime/array.h"

namespace quillory {

/// The bundle's images that may be drawn with. Each becomes a texture when it is first used, so that a run
/// which draws nothing decodes nothing and needs no GL context.
class ImageTable {
public:
    struct Source {
        std::string name;
        std::string suffix = "png";
        bool is32Bit = true;
        bool withMipmap = false;
        bool isTemporary = false;
    };

    /// A name that is there already keeps its image.
    void add(Source source);

    /// Makes an added image's texture now, from pixels that were decoded ahead.
    void upload(std::string_view name, const TexturePixels& pixels);
    void remove(std::string_view name);
    void removeTemporary();
    void clear() { _images.clear(); }

    /// Null for a name that was not added. No name, or an image that the bundle lacks, gives plain white.
    const Texture2D* getImageByName(std::string_view name);

private:
    struct Entry {
        Source source;
        std::optional<Texture2D> texture;
    };

    Entry* find(std::string_view name);

    Array<Entry> _images;
    std::optional<Texture2D> _white;
};

} // namespace quillory
