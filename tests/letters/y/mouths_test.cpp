#include "data/data_manager.h"
#include "data/palette.h"
#include "geometry/bezier/bezier_group.h"
#include "letters/framework/letter/display_letter.h"
#include "letters/y/mouths/letter_hit_zone.h"
#include "runtime/journal.h"
#include "support/scene_content.h"
#include "support/test_stage.h"

#include <gtest/gtest.h>

namespace quillory::letter_y {
namespace {

/// A mouth that sounds another event than its own, to try sounds of other lengths.
template <class Zone>
class Resounded : public Zone {
public:
    Resounded(std::string sound, const Ref<ThreeDeePoint>& anchor, DisplayLetter& letter,
              const Palette& palette)
        : Zone(anchor, letter, palette), _sound(std::move(sound)) {}

protected:
    std::string_view getSoundName() const override { return _sound; }

private:
    std::string _sound;
};

/// The plain Y in the middle of the stage, with one zone over a square about its foot. Each frame the zone
/// steps as its owner steps it.
class MouthZone : public testing::Test, public Object {
protected:
    MouthZone() {
        loadSceneContent("Y");
        palette = DataManager::getPaletteForKey("Y")->getPalette("mouth");
        for (const auto& path : DataManager::getLetterDataForKey("Y")->getForm("default")->getPaths())
            letter->addSection(path->label, *path);
        letter->setThickness(100);
        letter->locateAndRender(ThreeDeeTransform());
        for (const Point3d corner : {Point3d{-60, 0, 60}, {60, 0, 60}, {60, 0, -60}, {-60, 0, -60}})
            square.push(make<ThreeDeePoint>(anchor, corner))->locate();
        Journal::setListener(bind([this](Journal::Kind kind, std::string_view value) {
            if (kind == Journal::Kind::Sound) sounds.emplace_back(value);
        }));
        stage.onStep = [this] {
            SoundCoordinator::step();
            if (!zone) return;
            zone->step(zone->isActive() ? 1 : -1);
            zone->update();
            widest = std::max(widest, zone->getCounterProg());
        };
        stage.step(); // The letter learns its place on the stage.
    }

    ~MouthZone() override { Journal::setListener({}); }

    void use(Ref<LetterHitZone> made) {
        zone = std::move(made);
        zone->addSourcePoints(square.copy());
        zone->setTouchActive(true, {});
        stage.step();
    }

    void press() {
        stage.down(stage.center());
        stage.up();
    }

    /// Frames from a press until the zone is no longer open.
    int openFrames() {
        press();
        int frames = 2;
        for (; zone->isActive() && frames < 600; ++frames)
            stage.step();
        return frames;
    }

    TestStage stage;
    Ref<ThreeDeePoint> anchor = ThreeDeePoint::makeRoot(1000);
    Ref<DisplayLetter> letter = stage.addCentered(make<DisplayLetter>(anchor));
    Ref<Palette> palette;
    ThreeDeePointList square;
    Ref<LetterHitZone> zone;
    double widest = 0;
    std::vector<std::string> sounds;
};

TEST_F(MouthZone, AMouthOpensFullyOnlyIfItsSoundOutlastsItsOpening) {
    // A yawn must outlast 1.4 s and a yodel 0.75 s; one that stops short never gets its word.
    const struct {
        bool yodel;
        const char* sound;
        bool opensFully;
    } cases[] = {
        {false, "yawn", true}, {false, "yesterday.transform", false}, {false, "yesterday.intro", true},
        {true, "yodel", true}, {true, "yesterday.transform", true},
    };
    for (const auto& [yodel, sound, opensFully] : cases) {
        SCOPED_TRACE(sound);
        widest = 0;
        use(yodel ? Ref<LetterHitZone>(make<Resounded<LetterHitZoneYodel>>(sound, anchor, *letter, *palette))
                  : make<Resounded<LetterHitZoneYawn>>(sound, anchor, *letter, *palette));
        openFrames();
        stage.step(120);
        EXPECT_EQ(widest == 1, opensFully) << widest;
        EXPECT_EQ(zone->getCounterProg(), 0);
    }
}

TEST_F(MouthZone, ASoundThatNeverStartsStillLetsTheMouthOpenOnce) {
    for (const bool yodel : {false, true}) {
        widest = 0;
        use(yodel ? Ref<LetterHitZone>(
                        make<Resounded<LetterHitZoneYodel>>("yawn.none", anchor, *letter, *palette))
                  : make<Resounded<LetterHitZoneYawn>>("yawn.none", anchor, *letter, *palette));
        const int frames = openFrames();
        EXPECT_EQ(widest, 1) << yodel;
        EXPECT_LE(frames, yodel ? 33 : 48) << yodel;
    }
}

TEST_F(MouthZone, PressesWhileOpenAreCountedAndChangeNothingElse) {
    use(make<LetterHitZoneYawn>(anchor, *letter, *palette));
    const int once = openFrames();
    stage.step(120);

    press();
    stage.step(30);
    press();
    int frames = 34;
    for (; zone->isActive(); ++frames)
        stage.step();
    EXPECT_EQ(zone->numClicks(), 3);
    EXPECT_EQ(frames, once);
    EXPECT_EQ(std::ranges::count(sounds, "yawn"), 2);
}

TEST_F(MouthZone, AZoneWithoutSoundIsOpenForOneFrame) {
    use(make<LetterHitZone>(*letter, "legZone"));
    EXPECT_EQ(openFrames(), 2);
    EXPECT_EQ(zone->numClicks(), 1);
}

// Forced shut, a mouth still hears its presses and sounds, but its opening only falls.
TEST_F(MouthZone, AForcedShutMouthStillCountsAndSoundsButStaysShut) {
    use(make<LetterHitZoneYodel>(anchor, *letter, *palette));
    press();
    stage.step(10);
    zone->forceClosed();
    stage.step(200);
    widest = 0;
    press();
    stage.step(60);
    EXPECT_EQ(zone->numClicks(), 2);
    EXPECT_EQ(std::ranges::count(sounds, "yodel"), 2);
    EXPECT_EQ(widest, 0);
}

} // namespace
} // namespace quillory::letter_y
