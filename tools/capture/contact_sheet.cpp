/*
 * Collects captioned pictures and lays them out on one dark page. Each picture is shrunk as it is
 * added, so the sheet holds only the small copies and the caller's picture can go. Composing first
 * finds the widest and the tallest cell, derives one step across and one down from them, and then
 * copies the pictures and draws the captions at those steps. It changes nothing in the sheet, so
 * more pictures can be added afterwards and the page composed again.
 */
#include "capture/contact_sheet.h"

#include "runtime/numbers.h"

#include <stb_easy_font.h>
#include <stb_image_resize.h>

namespace quillory {
namespace {

constexpr int PAGE_COLOR = 0x26262B;
constexpr int TEXT_COLOR = 0xF0F0F0;
constexpr int MARGIN = 6;
constexpr int TEXT_SCALE = 2;
constexpr int CAPTION_HEIGHT = 12 * TEXT_SCALE;

// Keeps the proportions and never enlarges. The product comes before the division because both are
// whole numbers: 1440 by 1000 at width 480 gives 1000 * 480 / 1440 = 333. A very flat picture
// still keeps one row.
Image reduced(const Image& picture, int width) {
    if (picture.width <= width) return picture;
    Image small = Image::filled(width, std::max(1, picture.height * width / picture.width), 0);
    stbir_resize_uint8(picture.pixels.data(), picture.width, picture.height, 0, small.pixels.data(),
                       small.width, small.height, 0, Image::CHANNELS);
    return small;
}

void paste(Image& page, const Image& picture, int left, int top) {
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            page.setColor(left + x, top + y, picture.colorAt(x, y));
}

/// The font gives each stroke of the text as an upright box. What is wider than `room` is cut off.
void letter(Image& page, std::string text, int left, int top, int room) {
    // This is the vertex layout that stb_easy_font writes, three floats and four colour bytes,
    // with four corners to a stroke. The buffer is handed over as raw bytes, so neither struct may
    // gain a field or change its order.
    struct Corner {
        float x, y, z;
        unsigned char color[4];
    };
    struct Stroke {
        Corner topLeft, topRight, bottomRight, bottomLeft;
    };
    constexpr int MAX_STROKES_A_LETTER = 16;

    // The font covers only printable ASCII, and a line break would start a second line below the
    // room for the caption. Each other byte becomes one question mark, so a letter of two bytes in
    // UTF-8 shows as two.
    std::ranges::replace_if(
        text, [](char c) { return c < ' ' || c > '~'; }, '?');
    std::vector<Stroke> strokes(text.size() * MAX_STROKES_A_LETTER);
    // The call returns how many strokes it wrote, and the buffer is cut to that number so that the
    // loop below meets no blank ones.
    strokes.resize(stb_easy_font_print(0, 0, text.data(), nullptr, strokes.data(),
                                       static_cast<int>(strokes.size() * sizeof(Stroke))));
    // Both edges of a stroke are scaled before they are rounded, so strokes that touch in the font
    // still touch on the page.
    const auto pixel = [](float unit) { return roundToInt(unit * TEXT_SCALE); };
    for (const Stroke& stroke : strokes)
        for (int y = pixel(stroke.topLeft.y); y < pixel(stroke.bottomRight.y); ++y)
            for (int x = pixel(stroke.topLeft.x); x < std::min(pixel(stroke.bottomRight.x), room); ++x)
                page.setColor(left + x, top + y, TEXT_COLOR);
}

} // namespace

void ContactSheet::add(const Image& picture, std::string caption) {
    _cells.push({reduced(picture, _cellWidth), std::move(caption)});
}

Image ContactSheet::compose() const {
    // Starting at 1 keeps the steps and the ratio below valid for a sheet without pictures, which
    // comes out as an empty page of 13 by 37 pixels.
    int width = 1;
    int height = 1;
    for (const Cell& cell : _cells) {
        width = std::max(width, cell.picture.width);
        height = std::max(height, cell.picture.height);
    }
    const int stepX = width + MARGIN;
    const int stepY = height + CAPTION_HEIGHT + MARGIN;
    const int count = std::max(_cells.count(), 1);
    // Solves columns * stepX = rows * stepY for the columns. Five cells of 480 by 320 have steps
    // of 486 and 350, the root of 5 * 350 / 486 is 1.9, and so there are 2 columns and 3 rows on a
    // page of 978 by 1056.
    const int wanted = _columns > 0 ? _columns : ceilToInt(std::sqrt(count * ratio(stepY, stepX)));
    const int columns = std::min(wanted, count);
    const int rows = (count + columns - 1) / columns;

    Image page = Image::filled(columns * stepX + MARGIN, rows * stepY + MARGIN, PAGE_COLOR);
    for (int i = 0; i < _cells.count(); ++i) {
        const int left = MARGIN + i % columns * stepX;
        const int top = MARGIN + i / columns * stepY;
        paste(page, _cells[i].picture, left, top);
        // Measured from the tallest picture and not from this one, so that the captions of a row
        // stand on one line.
        letter(page, _cells[i].caption, left, top + height + MARGIN / 2, width);
    }
    return page;
}

} // namespace quillory
