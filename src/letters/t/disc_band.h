#pragma once

namespace quillory {
class Graphics;
class ThreeDeeDisc;
} // namespace quillory

namespace quillory::letter_t {

/// Fills the band that joins two placed discs along their outer tangents: a tapered tube seen from its side.
void fillBandBetweenDiscs(Graphics& graphics, const ThreeDeeDisc& near, const ThreeDeeDisc& far, int color);

} // namespace quillory::letter_t
