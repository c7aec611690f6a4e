/*
 * Mixes packed colours channel by channel or by hue, and converts between RGB, HSB and
 * premultiplied form. The spectrum functions share blendAlong, which picks two neighbouring
 * colours and passes them to blend or blendHSB.
 */
#include "display/color_tools.h"

#include "runtime/numbers.h"

namespace quillory::ColorTools {
namespace {

constexpr int BYTE_SHIFTS[] = {0, 8, 16, 24};

int byteAt(int color, int shift) {
    // The mask also removes the sign bits that the shift copies in when the top byte is 0x80 or
    // more.
    return color >> shift & 0xFF;
}

int toChannel(double value) {
    return std::clamp(truncateToInt(value), 0, 255);
}

// Needs at least one colour. With four colours and t = 0.5, place is 1.5, so colours 1 and 2 are
// mixed half and half.
int blendAlong(const IntArray& colors, double t, int (*mix)(int, int, double)) {
    const int last = colors.count() - 1;
    if (last == 0) return colors.first();
    const double place = last * clampToUnit(t);
    // At t = 1 this keeps index + 1 in the list; the last pair is then mixed with a fraction of 1.
    const int index = std::min(floorToInt(place), last - 1);
    return mix(colors[index], colors[index + 1], place - index);
}

} // namespace

int blend(int a, int b, double t) {
    int mixed = 0;
    for (const int shift : BYTE_SHIFTS)
        mixed |= toChannel((1 - t) * byteAt(a, shift) + t * byteAt(b, shift)) << shift;
    return mixed;
}

int add(int a, int b, double t) {
    int sum = 0;
    for (const int shift : BYTE_SHIFTS)
        sum |= truncateToInt(byteAt(a, shift) + t * byteAt(b, shift)) << shift;
    return sum;
}

int blendHSB(int a, int b, double t) {
    const HSB from = RGBtoHSB(unpack(a));
    const HSB to = RGBtoHSB(unpack(b));
    // Brings the turn into -180 to 180. From 350 to 10 the difference of -340 becomes 20, so
    // halfway is hue 0.
    const double hueTurn = std::remainder(to.hue - from.hue, 360);
    const RGB mixed =
        HSBtoRGB({std::fmod(from.hue + 360 + hueTurn * t, 360), (1 - t) * from.saturation + t * to.saturation,
                  (1 - t) * from.brightness + t * to.brightness});
    return mixed.red << 16 | mixed.green << 8 | mixed.blue;
}

int blendSpectrum(const IntArray& colors, double t) {
    return blendAlong(colors, t, blend);
}

int blendSpectrumHSB(const IntArray& colors, double t) {
    return blendAlong(colors, t, blendHSB);
}

HSB RGBtoHSB(RGB color) {
    const auto [red, green, blue] = color;
    const int high = std::max({red, green, blue});
    const double spread = high - std::min({red, green, blue});
    const double brightness = high * 100.0 / 255;
    // Greys leave here, before a division by a zero spread, or by a zero high for black. Their hue
    // counts as 0, so a blendHSB from grey starts at red.
    if (spread == 0) return {0, 0, brightness};

    // For 0xFF0080, 60 * (0 - 128) / 255 rounds to -30, which becomes 330 below.
    const double hue = std::round(high == red     ? 60 * (green - blue) / spread
                                  : high == green ? 60 * (blue - red) / spread + 120
                                                  : 60 * (red - green) / spread + 240);
    return {hue < 0 ? hue + 360 : hue, std::round(spread * 100 / high), brightness};
}

RGB HSBtoRGB(HSB color) {
    const double value = color.brightness * 255 / 100;
    const double floor = value * (1 - color.saturation / 100);
    const double sixths = color.hue == 360 ? 0 : color.hue / 60;
    // Hue 90 at full saturation and brightness gives sixths = 1.5 and intoSector = 127.5, so
    // sector 1 returns {127, 255, 0}.
    const double intoSector = wrapToUnit(sixths) * (value - floor);
    const int high = toChannel(value);
    const int low = toChannel(floor);
    const int rising = toChannel(floor + intoSector);
    const int falling = toChannel(value - intoSector);
    switch (wrapIndex(floorToInt(sixths), 6)) {
    case 0: return {high, rising, low};
    case 1: return {falling, high, low};
    case 2: return {low, high, rising};
    case 3: return {low, falling, high};
    case 4: return {rising, low, high};
    default: return {high, low, falling};
    }
}

std::uint32_t applyAlpha(double alpha, int color) {
    const double opacity = clampToUnit(alpha);
    const auto scaled = [opacity](int channel) { return static_cast<std::uint32_t>(channel * opacity); };
    const auto [red, green, blue] = unpack(color);
    // Half opacity turns 0xFF8000 into 0x7F00407F.
    return scaled(255) << 24 | scaled(blue) << 16 | scaled(green) << 8 | scaled(red);
}

} // namespace quillory::ColorTools
