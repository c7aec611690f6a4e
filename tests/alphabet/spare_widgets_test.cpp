/*
 * Tries three widgets alone on a test stage, without the alphabet around them. Each test adds a
 * widget at the centre, activates or configures it, touches it at offsets from there, and compares
 * what its callbacks or its state report.
 */
#include "alphabet/info/spare/bookmark_widget.h"
#include "alphabet/info/spare/info_check_box_with_label.h"
#include "alphabet/info/spare/info_slider_tab.h"
#include "support/test_stage.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

struct SpareWidgets : testing::Test {
    SpareWidgets() {
        for (const char* name : {"bg", "fill", "label", "text"})
            palette.addColor(name, 0x808080);
    }

    TestStage stage;
    Palette palette;
    Object listener;
};

TEST_F(SpareWidgets, TheParentsTabAnswersOnlyAfterThreeSecondsOfHolding) {
    int answers = 0;
    const auto tab =
        stage.addCentered(make<InfoSliderTabParents>(listener.bind([&] { ++answers; }), 1, 200, palette));
    stage.onStep = [&] { tab->step(); };
    tab->activate();
    stage.step(40);

    for (const int frames : {90, 178, 185}) {
        // Each pass checks the hold before it: after 90 and 178 frames nothing has answered, and
        // the check after the loop covers the 185.
        EXPECT_EQ(answers, 0) << "before a hold of " << frames;
        stage.down(stage.center() + Point2d{150, 0});
        stage.step(frames - 1);
        stage.up();
        stage.step(frames / 2);
    }
    EXPECT_GT(answers, 1);
}

TEST_F(SpareWidgets, TheCheckBoxTogglesAtEachTouch) {
    const auto box = stage.addCentered(make<InfoCheckBoxWithLabel>("btn_okay", palette, true));
    box->setTouchActive(true);
    // The box starts selected, so the first touch clears it.
    for (const bool selected : {false, true}) {
        stage.tap(stage.center() + Point2d{15, -10});
        EXPECT_EQ(box->isSelected(), selected);
    }
}

TEST_F(SpareWidgets, TheBookmarkRowAnswersOnlyWhileUnfolded) {
    std::string heard;
    const auto widget = stage.addCentered(make<BookmarkWidget>(
        listener.bind([&](int index) { heard += std::to_string(index); }),
        listener.bind([&] { heard += "clear "; }), listener.bind([&] { heard += "fill "; })));
    widget->config(3);
    for (const double x : {285, 355, 215}) {
        const Point2d button = stage.center() + Point2d{x, -40};
        // The tap at the centre folds or unfolds the row, so one of the two button taps meets it
        // unfolded, whatever its state before.
        stage.tap(button);
        stage.tap(stage.center());
        stage.tap(button);
    }
    EXPECT_EQ(heard, "clear fill 2");
}

} // namespace
} // namespace quillory
