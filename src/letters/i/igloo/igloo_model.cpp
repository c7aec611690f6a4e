#include "letters/i/igloo/igloo_model.h"

#include "data/palette.h"
#include "runtime/system_config.h"

namespace quillory::letter_i {

namespace {

constexpr double DOME_THICKNESS = 4;
/// The top ring stops short of the pole, so that its facets still face somewhere.
constexpr double TOP_LATITUDE = 0.999 * HALF_PI;

constexpr double ENTRANCE_RADIUS = 10;
constexpr double OPENING_RADIUS = 7.5;
constexpr double ENTRANCE_WALL_HEIGHT = 2;
constexpr double ENTRANCE_LENGTH = 12;
/// The dome's flat facets lie a little inside its sphere, and the tunnel must reach them.
constexpr double ENTRANCE_INSET = 0.5;

Ref<ThreeDeeSleeveLattice> makeDome(double radius) {
    auto dome = make<ThreeDeeSleeveLattice>(IglooModel::NUM_SIDES, IglooModel::NUM_SEGS, radius);
    for (int ring = 0; ring <= dome->numSegs(); ++ring) {
        const double along = ratio(ring, dome->numSegs());
        const auto [ringRadius, height] = polarToPoint(radius, along * TOP_LATITUDE);
        for (int side = 0; side < dome->numSides(); ++side) {
            const Point2d around = polarToPoint(ringRadius, -TWO_PI * ratio(side, dome->numSides()));
            dome->getPoint(ring, side)->setCoords(height - along * radius, around.x, around.y);
        }
    }
    return dome;
}

/// The y and z of a point of an arch on two low walls. The first point and the last are on the floor.
Point2d getArchPoint(int index, int count, double radius) {
    if (index == 0) return {radius, 0};
    if (index == count - 1) return {-radius, 0};
    return polarToPoint(radius, -PI * ratio(index - 1, count - 3)) - Point2d{0, ENTRANCE_WALL_HEIGHT};
}

/// The tunnel's inner end is fitted to the curve of the dome.
Ref<ThreeDeeSleeveLattice> makeEntrance(double radius) {
    constexpr double R = IglooModel::DOME_RADIUS;
    const int count = SystemConfig::iPadEquivalentAtLeast(6) ? 32 : 16;
    auto tunnel = make<ThreeDeeSleeveLattice>(count, 1, ENTRANCE_LENGTH);
    for (int i = 0; i < count; ++i) {
        const Point2d arch = getArchPoint(i, count, radius);
        tunnel->getPoint(0, i)->setCoords(std::sqrt(R * R - dot(arch, arch)) - ENTRANCE_INSET, arch.x,
                                          arch.y);
        tunnel->getPoint(1, i)->setCoords(R, arch.x, arch.y);
    }
    return tunnel;
}

} // namespace

IglooModel::IglooModel()
    : domeLattice(makeDome(DOME_RADIUS)), innerDomeLattice(makeDome(DOME_RADIUS - DOME_THICKNESS)),
      outerEntryLattice(makeEntrance(ENTRANCE_RADIUS)), innerEntryLattice(makeEntrance(OPENING_RADIUS)) {}

void IglooModel::setScale(double scale) {
    if (scale == _scale) return;
    const double factor = scale / std::exchange(_scale, scale);
    for (const auto& lattice : {domeLattice, innerDomeLattice, outerEntryLattice, innerEntryLattice})
        lattice->scaleAllPoints(factor);
}

int IglooModel::getColorIndexForBrick(int side, int segment, int numColors) {
    constexpr int BRICK_SPANS[NUM_SEGS] = {2, 2, 2, 2, 4, 100};
    return wrapIndex((side + segment) / BRICK_SPANS[segment] + segment, numColors);
}

int IglooModel::getBrickColor(const Palette& bricks, int side, int segment) {
    return bricks.getEntryAtIndex(getColorIndexForBrick(side, segment, bricks.getNumChildren())).color;
}

} // namespace quillory::letter_i
