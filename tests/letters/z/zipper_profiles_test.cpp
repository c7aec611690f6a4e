#include "app/device_profile.h"
#include "app/stage_size.h"
#include "letters/z/letter_z.h"
#include "letters/z/zipper/zee_model.h"
#include "letters/z/zipper/zee_stack.h"
#include "letters/z/zipper/zipper_unit.h"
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
