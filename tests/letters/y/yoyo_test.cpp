/*
 * Runs the yo-yo model alone for 300 frames from its release and checks its fall, the limits of
 * the string and the rebound.
 */
#include "letters/y/yoyo/yoyo_model.h"
#include "support/scene_content.h"

#include <gtest/gtest.h>

namespace quillory::letter_y {
namespace {

TEST(YoYoModel, LetGoAtTheTopItFallsFreelyThenBouncesOnItsString) {
    loadSceneContent("Y");
    YoYoModel yoyo({0, 0});
    double lowest = 0;
    int framesSlack = 0;
    for (int frame = 0; frame < 300; ++frame) {
        yoyo.step();
        // Height falls as y becomes more negative, so the deepest point is the smallest y seen.
        lowest = std::min(lowest, yoyo.getHeadPos().y);
        if (yoyo.getResidualTugForce() == 0) ++framesSlack;
    }
    EXPECT_LT(lowest, -YoYoModel::STRING_LENGTH);
    EXPECT_GT(lowest, -2 * YoYoModel::STRING_LENGTH) << "the string holds it";
    EXPECT_GT(framesSlack, 40) << "it falls a while before the string pulls";
    // Compares with the height in the last frame, not with the highest rebound.
    EXPECT_GT(yoyo.getHeadPos().y, lowest + 20) << "and it comes back up";
}

} // namespace
} // namespace quillory::letter_y
