/*
 * Makes clouds out of circles scattered over a jittered grid. addCloud draws up a random layout
 * and hands it to a SimpleCloud, which turns each node into one shaded circle. initialDraw then
 * locates each cloud before its circles, which hang on the cloud's anchor.
 */
#include "parts/simple_clouds.h"

#include "display/color_tools.h"
#include "runtime/random.h"
#include "runtime/system_config.h"
#include "threedee/forms/circle_resolution.h"

namespace quillory {
namespace {

constexpr int SMOOTH_PHONE_LEVEL = 3;
constexpr double FULL_SHADE_DROP = 30;
constexpr double CELL_SIZE = 31.5;
constexpr double PUFF_UNIT = 2.7;
constexpr double FLATTENING = 0.7;

/// A cell's middle, counted from the grid's, and off by up to a quarter of a cell.
double jitteredCell(int index, double count) {
    // For a count of 5, index 0 gives -2.25 to -1.75 and index 4 gives 1.75 to 2.25, so the grid
    // is centred on 0.
    return (randomFraction() - count) / 2 + index + 0.25;
}

/// `centrality` is 1 in the middle of the cloud and 0 on its surface.
CloudNode makePuff(Point3d cell, double centrality, double scale) {
    // The fourth root pulls outer puffs inward: a centrality of 0.0625 halves their distance. At
    // scale 1 their radius is then 10.8 to 13.5, against 18.9 to 21.6 at the very middle.
    const double spread = CELL_SIZE * scale * std::pow(centrality, 0.25);
    const double radius = PUFF_UNIT * scale * (4 * std::sqrt(centrality) + randomFraction() + 3);
    return {Point3d{cell.x, cell.y, cell.z * FLATTENING} * spread, radius};
}

} // namespace

SimpleCloud::SimpleCloud(const Ref<ThreeDeePoint>& anchor, const Array<CloudNode>& layout, int cloudColor,
                         int shadeColor)
    : ThreeDeePart(anchor) {
    // A named local, so that it is still alive while the loop makes the circles.
    const CircleResolution resolution(
        SystemConfig::isPhoneBelow(SMOOTH_PHONE_LEVEL) ? CircleResolution::COARSE : 1);
    for (const CloudNode& node : layout) {
        const auto& puff = nodes.push(make<ThreeDeeCircle>(anchorPoint, node.r));
        puff->setCoords(node);
        puff->fuseInitCoords();
        // Shade grows with depth below the cloud's middle: none at z 0 or above, half at -15, full
        // from -30 down.
        puff->setColor(blendColors(cloudColor, shadeColor, clampToUnit(-node.z / FULL_SHADE_DROP)));
        addPart(puff);
    }
}

void SimpleCloud::updateRender(const ThreeDeeTransform& transform) {
    for (const Ref<ThreeDeeCircle>& puff : nodes)
        puff->locateAndRender(transform);
    if (!std::exchange(_depthSet, true)) updateDepths();
}

// Stores a snapshot, so call it again after the cloud or its view has moved.
void SimpleCloud::determineBounds() {
    _vizBounds = boundsFromRect(getBounds(root()));
}

Array<CloudNode> SimpleClouds::getCloudNodePosArr(double columns, double rows, double layers, double scale) {
    Array<CloudNode> puffs;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            for (int layer = 0; layer < layers; ++layer) {
                const Point3d cell{jitteredCell(column, columns), jitteredCell(row, rows),
                                   jitteredCell(layer, layers)};
                // In a grid of 5 by 5 by 3, the unjittered cell (2, 0, 0) scores 0.2 and stays,
                // while the corner (2, 2, 1) scores about -0.31 and is dropped.
                const double centrality = 1 - 2 * length3d(cell.x / columns, cell.y / rows, cell.z / layers);
                if (centrality > 0) puffs.push(makePuff(cell, centrality, scale));
            }
        }
    }
    return puffs;
}

void SimpleClouds::addCloud(double x, double y, double z) {
    _clouds.push(
        addFgClip(make<SimpleCloud>(anchorPoint, getCloudNodePosArr(5, 5, 3), _cloudColor, _shadeColor)));
    _clouds.last()->setCoords(x, y, z);
}

void SimpleClouds::initialDraw(const ThreeDeeTransform& transform) {
    for (const Ref<SimpleCloud>& cloud : _clouds) {
        cloud->customLocate(transform);
        cloud->updateRender(transform);
    }
}

} // namespace quillory
