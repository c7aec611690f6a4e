#include "data/data_manager.h"
#include "data/letter_data.h"
#include "geometry/bezier/bezier_group.h"
#include "support/scene_content.h"

#include <gtest/gtest.h>

namespace quillory::letter_j {
namespace {

struct Outline {
    const char* form;
    double width;
};

constexpr Outline OUTLINES[] = {{"default", 95}, {"jiggleMatch", 82}};

/// Corners of the outline: the stem's top edge, and the cut across the hook's end.
constexpr int STEM_TOP[] = {0, 1};
constexpr int HOOK_END[] = {5, 6};

Point2d pointOf(const BezierPath& path, int index) {
    return path.getPoint(index)->toPoint();
}

/// The letter slims into the jelly, a tube laid along the jelly's spine. Both forms must keep to that spine,
/// each end cut square across it, or the jelly jumps where it takes the letter's place.
TEST(LetterOutline, EndsSquarelyAcrossTheJellysSpine) {
    loadSceneContent("J");
    const Ref<BezierPath> spine = DataManager::getBezierPath("J_intro", "path");
    const Ref<LetterData> letter = DataManager::getLetterDataForKey("J");

    for (const Outline& outline : OUTLINES) {
        SCOPED_TRACE(outline.form);
        const BezierPath& path = *letter->getForm(outline.form)->getFirstPath();
        const auto expectAcross = [&](const int(&corners)[2], Point2d spinePoint, Point2d along) {
            const Point2d a = pointOf(path, corners[0]);
            const Point2d b = pointOf(path, corners[1]);
            EXPECT_NEAR(pointDistance(a, b), outline.width, 0.01);
            EXPECT_NEAR(pointDistance(blendPoint2d(a, b, 0.5), spinePoint), 0, 0.01);
            EXPECT_NEAR(dot(b - a, along), 0, 0.01);
        };
        const int last = spine->getPoints().count() - 1;
        expectAcross(HOOK_END, pointOf(*spine, 0), pointOf(*spine, 1) - pointOf(*spine, 0));
        expectAcross(STEM_TOP, pointOf(*spine, last), pointOf(*spine, last - 1) - pointOf(*spine, last));
    }
}

} // namespace
} // namespace quillory::letter_j
