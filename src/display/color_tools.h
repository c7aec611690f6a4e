#pragma once

#include "runtime/array.h"

#include <cstdint>

namespace quillory {

/// Mixing of 0xRRGGBB colours. A fraction of 0 gives the first colour and 1 the second.
namespace ColorTools {

/// Channels of 0 to 255.
struct RGB {
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const RGB&) const = default;
};

/// Hue in degrees; saturation and brightness from 0 to 100.
struct HSB {
    double hue = 0;
    double saturation = 0;
    double brightness = 0;
};

constexpr RGB unpack(int color) {
    return {color >> 16 & 0xFF, color >> 8 & 0xFF, color & 0xFF};
}

int blend(int a, int b, double t);

/// a + t b. A channel that passes 255 runs into the next.
int add(int a, int b, double t);

/// Goes the short way round the hues.
int blendHSB(int a, int b, double t);

/// Blends along a list of evenly spaced colours.
int blendSpectrum(const IntArray& colors, double t);
int blendSpectrumHSB(const IntArray& colors, double t);

HSB RGBtoHSB(RGB color);
RGB HSBtoRGB(HSB color);

/// The premultiplied colour, with red in the lowest byte and alpha in the highest.
std::uint32_t applyAlpha(double alpha, int color);

} // namespace ColorTools

inline int blendColors(int a, int b, double t) {
    return ColorTools::blend(a, b, t);
}
inline int blendColorsHSB(int a, int b, double t) {
    return ColorTools::blendHSB(a, b, t);
}

/// Two colours to blend between.
struct ColorBlender {
    int getBlend(double t) const { return blendColors(colorA, colorB, t); }

    int colorA = 0;
    int colorB = 0;
};

} // namespace quillory
