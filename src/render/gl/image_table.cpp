/*
 * Keeps images by name and makes their textures late: add records only the source, upload can fill
 * in a texture early, and getImageByName loads one that is still lacking. A file that can't be
 * read leaves a white texture in its entry, so it is not tried again at the next draw.
 */
#include "render/gl/image_table.h"

#include "platform/files.h"
#include "runtime/journal.h"

namespace quillory {
namespace {

Texture2D makeWhite() {
    return Texture2D(TexturePixels::fromImage(Image::filled(1, 1, 0xFFFFFF), PixelFormat::RGBA8888));
}

Texture2D makeTexture(const ImageTable::Source& source, const TexturePixels& pixels) {
    Texture2D texture(pixels);
    // Comes after the pixels are uploaded, since the smaller levels are computed from them.
    if (source.withMipmap) texture.setMipMapTexParameters();
    return texture;
}

Texture2D load(const ImageTable::Source& source) {
    const std::string file = source.name + '.' + source.suffix;
    // RGBA4444 takes 2 bytes a pixel instead of 4, with 16 steps a channel.
    const PixelFormat format = source.is32Bit ? PixelFormat::RGBA8888 : PixelFormat::RGBA4444;
    if (const auto pixels = TexturePixels::fromFile(bundlePath(file), format))
        return makeTexture(source, *pixels);
    reportMissing("image", file);
    return makeWhite();
}

} // namespace

ImageTable::Entry* ImageTable::find(std::string_view name) {
    for (Entry& entry : _images)
        if (entry.source.name == name) return &entry;
    return nullptr;
}

void ImageTable::add(Source source) {
    if (!find(source.name)) _images.push({std::move(source)});
}

void ImageTable::upload(std::string_view name, const TexturePixels& pixels) {
    if (Entry* entry = find(name)) entry->texture = makeTexture(entry->source, pixels);
}

void ImageTable::remove(std::string_view name) {
    _images.removeIf([&](const Entry& entry) { return entry.source.name == name; });
}

void ImageTable::removeTemporary() {
    _images.removeIf([](const Entry& entry) { return entry.source.isTemporary; });
}

// The pointer leads into the table, so use it before images are added or removed.
const Texture2D* ImageTable::getImageByName(std::string_view name) {
    if (name.empty()) return _white ? &*_white : &_white.emplace(makeWhite());
    Entry* entry = find(name);
    if (!entry) return nullptr;
    return entry->texture ? &*entry->texture : &entry->texture.emplace(load(entry->source));
}

} // namespace quillory
