#pragma once

#include "threedee/sleeves/three_dee_sleeve_lattice.h"

namespace quillory {
class Palette;
} // namespace quillory

namespace quillory::letter_i {

/// The points of an igloo: a dome and a tunnel, each with an outer and an inner wall. The dome's x axis is
/// its height. The tunnel's runs out of the dome, and its arch rises along -z.
class IglooModel {
public:
    static constexpr double DOME_RADIUS = 32;
    static constexpr int NUM_SIDES = 30;
    static constexpr int NUM_SEGS = 6;

    IglooModel();

    /// The scale must not be 0, from which there is no way back.
    void setScale(double scale);

    /// Neighbouring facets of one colour make a brick. Bricks are staggered from ring to ring, and span more
    /// facets near the top, where those are narrow.
    static int getColorIndexForBrick(int side, int segment, int numColors);
    /// That colour, out of a palette of brick colours.
    static int getBrickColor(const Palette& bricks, int side, int segment);

    const Ref<ThreeDeeSleeveLattice> domeLattice;
    const Ref<ThreeDeeSleeveLattice> innerDomeLattice;
    const Ref<ThreeDeeSleeveLattice> outerEntryLattice;
    const Ref<ThreeDeeSleeveLattice> innerEntryLattice;

private:
    double _scale = 1;
};

} // namespace quillory::letter_i
