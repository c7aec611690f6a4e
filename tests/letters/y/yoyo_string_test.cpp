#include "letters/y/yoyo/yoyo_render.h"

#include <gtest/gtest.h>

namespace quillory::letter_y {
namespace {

TEST(YoYoString, ItsShadesStayOnTheStringWhereverTheYoYoIs) {
    // From the string's top to the yo-yo, in the letter's plane with y upward; the yo-yo's radius is 40.
    const struct {
        Point2d fromBase;
        double darkEnd;
        double faceStart;
    } cases[] = {
        {{0, -250}, 0.2, 0.92}, {{0, -30}, 1, 1.0 / 3}, // held close under the letter
        {{-10, -5}, 1, 0},                              // closer than the yo-yo's face reaches
        {{250, 0}, 0, 0.92},                            // level with its top: no dark piece there
        {{0, 250}, 0, 0.92},                            // thrown up
    };
    for (const auto& [fromBase, darkEnd, faceStart] : cases) {
        const auto shades = getStringShades(fromBase, 40, 1);
        ASSERT_TRUE(shades) << fromBase.x << "," << fromBase.y;
        EXPECT_NEAR(shades->darkEnd, darkEnd, 1e-9) << fromBase.x << "," << fromBase.y;
        EXPECT_NEAR(shades->faceStart, faceStart, 1e-9) << fromBase.x << "," << fromBase.y;
    }
    EXPECT_FALSE(getStringShades({0, 0}, 40, 1)) << "no string at all";
    EXPECT_EQ(getStringShades({0, -250}, 40, 0)->darkEnd, 0) << "before the yo-yo has grown in";
}

} // namespace
} // namespace quillory::letter_y
