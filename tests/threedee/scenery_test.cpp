/*
 * Checks that two kinds of scattered scenery hold up while the view scrolls. One test scrolls a
 * grid and counts its occupied cells; the other steps a cloud of specks and compares their places
 * before and after.
 */
#include "scene_fixture.h"
#include "threedee/scenery/space_speckles.h"
#include "threedee/scenery/speckle_grid.h"

#include <set>

namespace quillory::testing3d {
namespace {

TEST(SpeckleGrid, KeepsOneThingInEveryCellWhereverItScrolls) {
    SpeckleGrid grid(500);
    ThreeDeePointList points;
    while (points.count() < grid.numCells())
        grid.add(points.push(make<ThreeDeePoint>()));

    // Each offset is the whole scroll so far, not a step from the last one.
    for (const Point2d offset : {Point2d{100, 0}, {100, -100}, {-200, 200}, {1300, 0}}) {
        grid.scrollX(offset.x);
        grid.scrollY(offset.y);
        std::set<std::pair<int, int>> cells;
        for (const auto& point : points) {
            const Point2d place = offset + Point2d{point->x, point->y};
            EXPECT_LT(std::max(std::abs(place.x), std::abs(place.y)), 250);
            // Places stay within 250 of the centre, so each index runs from -2 to 2, which makes
            // 25 cells.
            cells.emplace(roundToInt(place.x / 100), roundToInt(place.y / 100));
        }
        EXPECT_EQ(cells.size(), 25);
    }
}

TEST(SpaceSpeckles, NoBallThatShowsEverJumps) {
    ThreeDeeSpaceSpeckles cloud(makeSceneRoot(), 2, 500, 0);
    const auto& specks = cloud.getSpecks();
    for (int frame = 0; frame < 100; ++frame) {
        Point3dArray before;
        for (const auto& speck : specks)
            before.push(speck->getCoords());
        cloud.step({5.0 * frame, 1000, -3.0 * frame});
        cloud.updateRender({});

        int numShowing = 0;
        for (int i = 0; i < specks.count(); ++i) {
            numShowing += specks[i]->alpha() > 0;
            // A speck may change place only if its alpha after the render is below 0.1.
            EXPECT_TRUE(specks[i]->getCoords() == before[i] || specks[i]->alpha() < 0.1);
        }
        EXPECT_GT(numShowing, 40);
    }
}

} // namespace
} // namespace quillory::testing3d
