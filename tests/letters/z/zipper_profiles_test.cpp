#include "app/device_profile.h"
#include "app/stage_size.h"
#include "letters/z/letter_z.h"
#include "letters/z/zebra/zebra_decorations.h"
#include "letters/z/zebra/zebra_render.h"
#include "letters/z/zebra/zee_unit_zebra.h"
#include "letters/z/zipper/zee_model.h"
#include "letters/z/zipper/zee_stack.h"
#include "letters/z/zipper/zipper_unit.h"
#include "letters/z/zoom/zoom_eye_handler.h"
#include "letters/z/zoom/zoom_pane.h"
#include "runtime/journal.h"
#include "runtime/system_config.h"
#include "support/letter_stage.h"
#include "support/scene_content.h"
#include "touch/touch_map.h"

#include <gtest/gtest.h>

namespace quillory::letter_z {
namespace {

/// The first zipper on each device: its word comes in its own time, and one slow drag along the Z, no faster
/// than a child's, opens it to the end and lets it fly apart.
struct ZipperOnEveryDevice : testing::Test, Object {
    ~ZipperOnEveryDevice() override { sizeStage(DeviceProfile::named("tablet")); }

    static Ref<LetterZ> openAtBookmark(TestStage& stage, std::string_view bookmark) {
        loadSceneContent("Z");
        const Ref<LetterZ> scene = openLetter<LetterZ>(stage, "Z");
        stage.step();
        scene->initBookmarks();
        scene->gotoBookmarkByName(bookmark);
        return scene;
    }
};

TEST_F(ZipperOnEveryDevice, OneSlowDragUnzipsTheFirstZ) {
    for (const std::string& name : DeviceProfile::names()) {
        const StageSize size = sizeStage(DeviceProfile::named(name));
        TestStage stage(size.width, size.height);
        loadSceneContent("Z");
        int labelFrame = -1;
        int frame = 0;
        Array<std::string> missing;
        Journal::setListener(bind([&](Journal::Kind kind, std::string_view event) {
            if (kind == Journal::Kind::Label && labelFrame < 0) labelFrame = frame;
            if (kind == Journal::Kind::Missing) missing.push(std::string(event));
        }));
        const Ref<LetterZ> scene = openLetter<LetterZ>(stage, "Z");
        stage.step();
        stage.tap(TouchMap::findTarget("letter").value());
        frame = 0;
        for (; frame < 100 && labelFrame < 0; ++frame)
            stage.step();
        // Counted from the finger's landing: the lift and the word's first frame come on top.
        EXPECT_EQ(labelFrame, (SystemConfig::isClassicPhoneSize ? 60 : 90) + 3) << name;

        auto& unit = dynamic_cast<ZeeUnitWithZipper&>(*scene->stack()->getCurrUnit());
        const std::optional<Point2d> tab = TouchMap::findTarget("zipperTab0");
        ASSERT_TRUE(tab.has_value()) << name;
        stage.down(*tab);
        for (double frac = -0.05; frac < 1.12; frac += 0.014) {
            stage.move(size.clamp(unit.zipperLineOnStage(frac)));
            if (std::abs(frac - 0.6) < 0.007) savePicture("z_unzipping_" + name, stage.picture());
        }
        stage.move(size.clamp(unit.zipperLineOnStage(1.12)), 20);
        stage.up();
        EXPECT_TRUE(unit.isFullyUnzipped()) << name << " " << unit.getUnzipProg();
        stage.step(ZeeStackManager::OUTRO_LENGTH + 1);
        EXPECT_EQ(scene->stack()->currIndex(), 1) << name;
        EXPECT_TRUE(missing.isEmpty()) << name << " " << (missing.isEmpty() ? "" : missing.first());
        Journal::setListener({});
    }
}

} // namespace
} // namespace quillory::letter_z

namespace quillory::letter_z {
namespace {

/// The zebra on each device: every stripe shows in its pose, and the close-up of its eye is large enough to
/// open its lid with one drag, its stripes filling the stage round it.
TEST_F(ZipperOnEveryDevice, TheZebraShowsWholeAndItsEyeFillsTheCloseUp) {
    for (const std::string& name : DeviceProfile::names()) {
        const StageSize size = sizeStage(DeviceProfile::named(name));
        TestStage stage(size.width, size.height);
        const Ref<LetterZ> scene = openAtBookmark(stage, "zebraSkip");
        stage.step(LetterZ::ZEBRA_BLEND_LENGTH + 2);
        ZeeUnitZebra& zebra = *scene->zebra();
        const ZebraRenderHalf& top = zebra.render().getHalf(0);
        EXPECT_EQ(top.getFaceSides().count(), top.getNumStripes()) << name;
        EXPECT_TRUE(TouchMap::findTarget("earNear").has_value()) << name;
        savePicture("zebra_on_" + name, stage.picture());

        zebra.setAwake();
        zebra.activateEye();
        stage.step(ZeeUnitZebra::EYE_OPEN_LENGTH + 2);
        stage.tap(TouchMap::findTarget("zebraEye").value());
        stage.step(LetterZ::ZOOM_IN_LENGTH);
        const ZebraDecorations& features = zebra.getDecorations();
        const LetterPose pose = scene->getZoomPose(features.getEyePos().pt);
        // In 768ths of the stage's height, as on the tablet.
        const double perStage = 768 / size.height;
        const double radius = features.getEyeVizRad() * pose.zoom;
        EXPECT_GT(radius * perStage, 260) << name;
        EXPECT_LT(radius * perStage, 380) << name;
        // The eye sits on border 7, and the borders two stripes either side lie beyond the stage's sides
        // wherever they cross it.
        const Ref<PointSet> border = scene->getStripePoints(7, pose, nullptr);
        EXPECT_GT(border->getPoint(0).y, size.height / 2) << name;
        EXPECT_LT(border->getPoint(border->numPoints() - 1).y, -size.height / 2) << name;
        int inEye = 0;
        for (int i = 0; i < border->numPoints(); ++i)
            inEye += pointLength(border->getPoint(i)) < radius;
        EXPECT_GE(inEye, 3) << name;
        for (const auto& [stripe, side] : {std::pair{5, -1.0}, std::pair{9, 1.0}}) {
            const Ref<PointSet> points = scene->getStripePoints(stripe, pose, nullptr);
            for (int i = 0; i < points->numPoints(); ++i) {
                const Point2d point = points->getPoint(i);
                if (std::abs(point.y) < size.height / 2) {
                    EXPECT_GT(point.x * side, size.width / 2) << name << " " << stripe << " " << i;
                }
            }
        }
    }
}

// A wide screen shows the face's corners beyond the stripes' ends: the close-up closes the top left one in
// the scene's own ground colour, not in the forest's sky that the screen's ground turns to as it begins.
TEST_F(ZipperOnEveryDevice, TheCloseUpClosesAWideScreensCornerInTheScenesGround) {
    for (const std::string& name : DeviceProfile::names()) {
        const StageSize size = sizeStage(DeviceProfile::named(name));
        TestStage stage(size.width, size.height);
        const Ref<LetterZ> scene = openAtBookmark(stage, "zoom");
        stage.step();
        const Shapelet* first = scene->zoomEye()->stripes()->graphics().getFirstGraphicsPath();
        ASSERT_NE(first, nullptr) << name;
        const bool wide = size.overflowFactor > 1.001;
        EXPECT_EQ(first->color == scene->getColor("bg"), wide) << name;
    }
}

} // namespace
} // namespace quillory::letter_z
