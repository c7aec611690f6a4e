/*
 * Blurs the boxes of the entries that are shown reduced, and leaves the rest of the page as it
 * was. Pixels are read from the given page and written to a copy, so a blurred pixel does not feed
 * into its neighbours.
 */
#include "bundler/atlas/soften.h"

#include "display/atlas_entry.h"

#include <algorithm>
#include <array>

namespace quillory::bundler {
namespace {

constexpr int WEIGHTS[] = {1, 4, 1};
// The sum of the weights over the nine pixels, (1 + 4 + 1) squared.
constexpr int TOTAL_WEIGHT = 36;
constexpr int ALPHA = 3;

/// Each neighbour's colour counts by how opaque it is.
void blurPixel(const Image& page, int x, int y, std::uint8_t* blurred) {
    std::array<int, Image::CHANNELS> sums{};
    for (const int dy : {-1, 0, 1}) {
        for (const int dx : {-1, 0, 1}) {
            const std::uint8_t* pixel =
                page.at(std::clamp(x + dx, 0, page.width - 1), std::clamp(y + dy, 0, page.height - 1));
            const int weight = WEIGHTS[dx + 1] * WEIGHTS[dy + 1] * pixel[ALPHA];
            for (int channel = 0; channel < ALPHA; ++channel)
                sums[channel] += weight * pixel[channel];
            sums[ALPHA] += weight;
        }
    }
    // With nothing opaque around there is no colour to divide out, and the pixel stays as copied.
    if (sums[ALPHA] == 0) return;
    // A lone opaque white pixel stays white, while its alpha falls to (16 * 255 + 18) / 36 = 113.
    for (int channel = 0; channel < ALPHA; ++channel)
        blurred[channel] = sums[channel] / sums[ALPHA];
    blurred[ALPHA] = (sums[ALPHA] + TOTAL_WEIGHT / 2) / TOTAL_WEIGHT;
}

} // namespace

Image withSoftLettering(const Image& page) {
    const int density = page.width / ATLAS_PAGE_UNITS;
    Image soft = page;
    for (const AtlasEntry& entry : getAtlasEntries()) {
        if (entry.imageScale <= 1) continue; // Ornaments and feathers are shown large.
        for (int y = entry.y * density; y < (entry.y + entry.h) * density; ++y)
            for (int x = entry.x * density; x < (entry.x + entry.w) * density; ++x)
                blurPixel(page, x, y, soft.at(x, y));
    }
    return soft;
}

} // namespace quillory::bundler
