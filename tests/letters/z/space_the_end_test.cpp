#include "app/device_profile.h"
#include "app/stage_size.h"
#include "space_scene.h"
#include "touch/touch_map.h"

namespace quillory::letter_z {
namespace {

const std::array<std::string_view, 6> FLY_IN_ORDER{"E_0", "E_1", "H", "N", "T", "D"};
const std::array<std::string_view, 6> READING_ORDER{"T", "H", "E_0", "E_1", "N", "D"};

/// Expects `outer` to reach past `inner` by `band` on every side, give or take a pixel's fraction.
void expectReachesPast(const Bounds& outer, const Bounds& inner, double band, const std::string& what) {
    constexpr double SLACK = 0.5;
    EXPECT_LT(outer.xMin, inner.xMin - band + SLACK) << what;
    EXPECT_LT(outer.yMin, inner.yMin - band + SLACK) << what;
    EXPECT_GT(outer.xMax, inner.xMax + band - SLACK) << what;
    EXPECT_GT(outer.yMax, inner.yMax + band - SLACK) << what;
}

struct TheEnd : SpaceScene {
    TheEnd() { showTheEnd(); }

    /// Frames until the letter first does what is asked, or -1.
    int framesUntil(std::string_view key, bool (ZoomLetter::*state)() const, int limit) {
        for (int frame = 0; frame <= limit; ++frame) {
            if ((*theEnd->getLetter(key).*state)()) return frame;
            stage.step();
        }
        return -1;
    }

    Point2d placeOf(std::string_view key) const {
        return TouchMap::findTarget(
                   std::string(theEnd->getLetter(key)->touchHandler()->getTouchResponse()->label))
            .value();
    }
};

TEST_F(TheEnd, LettersFlyInOneAfterAnotherAndComeToRestInARow) {
    Array<int> starts;
    int frame = 0;
    for (const std::string_view key : FLY_IN_ORDER) {
        while (!theEnd->getLetter(key)->isActive() && frame < 100)
            stage.step(), ++frame;
        starts.push(frame);
    }
    for (int i = 1; i < starts.count(); ++i)
        EXPECT_EQ(starts[i] - starts[i - 1], 12) << FLY_IN_ORDER[i];
    stage.step(SpaceTheEnd::INTRO_LENGTH - frame);
    const double s = 1.25;
    const std::array<double, 6> restX{-202.5 * s, -118.5 * s, -42.5 * s, 53.5 * s, 125.5 * s, 209.5 * s};
    for (int i = 0; i < 6; ++i) {
        const Ref<ZoomLetter> letter = theEnd->getLetter(READING_ORDER[i]);
        EXPECT_NEAR(letter->aX(), restX[i], 1e-9) << READING_ORDER[i];
        // The fly-in ends a frame before the last letter's flight does: it rests a hair short.
        EXPECT_GT(letter->currSlideProg, 0.99) << READING_ORDER[i];
        EXPECT_NEAR(point3dLength(letter->slidePoint()->toPoint3d()), 0, 0.01) << READING_ORDER[i];
    }
    EXPECT_TRUE(theEnd->lettersPresent());
    EXPECT_EQ(heardCount("theEnd.intro"), 0) << "the scene sounds it as it shows the words";
}

TEST_F(TheEnd, ATouchedLetterSwellsAndLeansAndLeavesOnItsThirdTouch) {
    stage.step(SpaceTheEnd::INTRO_LENGTH);
    const Ref<ZoomLetter> letter = theEnd->getLetter("H");
    const Point2d place = placeOf("H");
    stage.down(place);
    stage.step(30);
    EXPECT_GT(letter->swell(), 0.8);
    stage.move(place + Point2d{150, 0}, 20);
    EXPECT_GT(letter->dragLean().x, 60);
    stage.up();
    stage.step(60);
    EXPECT_LT(letter->swell(), 0.2);
    EXPECT_LT(pointLength(letter->dragLean()), 20) << "springs back";
    EXPECT_FALSE(letter->isLeaving());

    stage.tap(placeOf("H"));
    EXPECT_FALSE(letter->isLeaving());
    stage.tap(placeOf("H"));
    EXPECT_TRUE(letter->isLeaving());
    EXPECT_EQ(letter->parent(), theEnd->outroLayer().get());
    stage.step(ZoomLetter::OUTRO_LENGTH);
    EXPECT_FALSE(letter->isActive());
    EXPECT_TRUE(theEnd->getLetter("T")->isActive()) << "the others stay";
}

/// A finger that stays where the letter stood keeps it swollen while it flies away under the finger, and the
/// letter swells about that place, not about where its flight has taken it.
TEST_F(TheEnd, ALetterHeldAsItLeavesSwellsAboutItsPlaceInTheRow) {
    stage.step(SpaceTheEnd::INTRO_LENGTH);
    const Ref<ZoomLetter> letter = theEnd->getLetter("N");
    const Point2d place = placeOf("N");
    stage.tap(place);
    stage.tap(place);
    stage.down(place);
    ASSERT_TRUE(letter->isLeaving());
    const auto restingPlace = [&] { return letter->anchorPoint->vPoint(); };
    const auto flownTo = [&] { return letter->slidePoint()->vPoint(); };
    stage.step(30);
    EXPECT_GT(letter->swell(), 0.8);
    while (pointDistance(flownTo(), restingPlace()) < 2 * ZoomLetter::SWELL_REACH && letter->isActive())
        stage.step();
    ASSERT_TRUE(letter->isActive()) << "it flies well clear of its place before it is gone";
    ASSERT_TRUE(letter->touchHandler()->isEngaged());
    EXPECT_GT(letter->swell(), 0.8) << "the finger is still where the letter stood";
    ASSERT_GT(letter->scaleX(), 1.05);
    const Point2d fixed = restingPlace() * letter->scaleX() + letter->position();
    EXPECT_NEAR(pointDistance(fixed, restingPlace()), 0, 1e-6);
    stage.up();
}

/// Every kid and every letter lies on a band of the night's colour, under all of its own drawing and reaching
/// past it on every side, so that whatever passes behind it is cut off by the band instead of running into
/// it.
TEST_F(TheEnd, KidsAndLettersEachLieOnABandOfNight) {
    stage.step(SpaceTheEnd::INTRO_LENGTH);
    const auto expectBandUnder = [](const DisplayObject& owner, const Shape& rim, const Bounds& drawing,
                                    double band, const std::string& what) {
        EXPECT_EQ(static_cast<const Sprite&>(owner).getChildIndex(rim), 0) << what;
        expectReachesPast(reachOf(rim.graphics()), drawing, band, what);
    };
    for (const std::string_view key : READING_ORDER) {
        ZoomLetter& letter = *theEnd->getLetter(key);
        letter.updateVizBounds();
        expectBandUnder(letter, *letter.rim(), letter.getVizBounds(),
                        ZoomLetter::RIM_WIDTH * letter.slidePoint()->depth(), std::string(key));
    }
    for (int i = 0; i < 9; ++i)
        expectBandUnder(figure(i), *figure(i).rim(), figure(i).getVizBounds(),
                        SwooperRender::RIM_WIDTH * figure(i).anchorPoint->depth(),
                        "kid " + std::to_string(i));
}

/// Inside its band of night each kid has an edge of its own, a deep shade of its suit drawn under the rest of
/// it, so that two kids that cross keep two outlines of different colours.
TEST_F(TheEnd, EachKidHasAnEdgeInADeepShadeOfItsOwnSuit) {
    stage.step(SpaceTheEnd::INTRO_LENGTH);
    const auto brightness = [](int color) {
        return (color >> 16 & 0xFF) + (color >> 8 & 0xFF) + (color & 0xFF);
    };
    std::vector<int> inks;
    for (int i = 0; i < 9; ++i) {
        const SwooperRender& kid = figure(i);
        const std::string what = "kid " + std::to_string(i);
        EXPECT_EQ(kid.getChildIndex(*kid.ink()), 1) << what << ": over the band, under the figure";
        for (const Shapelet& shapelet : kid.ink()->graphics().getShapelets())
            EXPECT_EQ(shapelet.color, kid.inkColor()) << what;
        const double depth = kid.anchorPoint->depth();
        const Bounds ink = reachOf(kid.ink()->graphics());
        expectReachesPast(ink, kid.getVizBounds(), SwooperRender::INK_WIDTH * depth, what);
        // The night shows beyond the edge, as far all round as the band is wider.
        const Bounds rim = reachOf(kid.rim()->graphics());
        const double beyond = (SwooperRender::RIM_WIDTH - SwooperRender::INK_WIDTH) * depth;
        EXPECT_GT(beyond, 1) << what;
        for (const double gap :
             {ink.xMin - rim.xMin, ink.yMin - rim.yMin, rim.xMax - ink.xMax, rim.yMax - ink.yMax})
            EXPECT_NEAR(gap, beyond, 0.5) << what;
        EXPECT_LT(brightness(kid.inkColor()), brightness(kid.bodyColor())) << what;
        EXPECT_GT(brightness(kid.inkColor()), brightness(SPACE_BG)) << what;
        EXPECT_EQ(std::count(inks.begin(), inks.end(), kid.inkColor()), 0) << what << " shares its edge";
        inks.push_back(kid.inkColor());
    }
}

TEST_F(TheEnd, UntouchedLettersLeaveInTurnAndLeaveNothingBehind) {
    stage.step(1000);
    savePicture("z_space_the_end_waiting", stage.picture());
    int frame = 1000;
    Array<int> leaving;
    for (const std::string_view key : READING_ORDER) {
        const int wait = framesUntil(key, &ZoomLetter::isLeaving, 400);
        ASSERT_GE(wait, 0) << key;
        frame += wait;
        leaving.push(frame);
    }
    EXPECT_EQ(leaving.first(), 1200);
    for (int i = 1; i < leaving.count(); ++i)
        EXPECT_EQ(leaving[i] - leaving[i - 1], 15) << READING_ORDER[i];
    stage.step(ZoomLetter::OUTRO_LENGTH + 1);
    EXPECT_FALSE(theEnd->lettersPresent());
    EXPECT_FALSE(theEnd->getIsMasking());
    // Where the letters last stood there is nothing left for a kid to wait for or to shade.
    EXPECT_FALSE(theEnd->checkBoundsHit({-2000, -2000, 2000, 2000}));
    stage.step(2);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(figure(i).localShadowClip()->graphics().numShapelets(), 0);
}

TEST_F(TheEnd, LettersNotYetArrivedHoldNoKidAtTheMiddle) {
    ASSERT_FALSE(theEnd->lettersPresent());
    EXPECT_FALSE(theEnd->checkBoundsHit({-5, -5, 5, 5})) << "no letter has come yet";
    stage.step(SpaceTheEnd::INTRO_LENGTH);
    const double t = theEnd->getLetter("T")->aX();
    EXPECT_TRUE(theEnd->checkBoundsHit({t - 5, -5, t + 5, 5})) << "the middle of the T";
    EXPECT_FALSE(theEnd->checkBoundsHit({-600, -10, -580, 10}));
}

/// On every device the words stand whole on the screen once they have come to rest.
TEST(TheEndOnEveryDevice, TheWordsFitTheScreen) {
    for (const std::string& name : DeviceProfile::names()) {
        const StageSize size = sizeStage(DeviceProfile::named(name));
        struct Scene : SpaceScene {
            Scene(double width, double height) : SpaceScene(9, width, height) {}
            void TestBody() override {}
        } scene(size.width, size.height);
        scene.showTheEnd();
        scene.stage.step(SpaceTheEnd::INTRO_LENGTH + 10);
        savePicture("z_space_the_end_" + name, scene.stage.picture());
        Bounds words = Bounds::cleared();
        for (const std::string_view key : READING_ORDER) {
            const Ref<ZoomLetter> letter = scene.theEnd->getLetter(key);
            letter->updateVizBounds();
            words.integrateBounds(letter->getVizBounds());
        }
        EXPECT_GT(words.xMin, -size.width / 2 + 20) << name;
        EXPECT_LT(words.xMax, size.width / 2 - 20) << name;
        EXPECT_GT(words.width(), size.width / 3) << name << ": big enough to read";
    }
    sizeStage(DeviceProfile::named("tablet"));
}

} // namespace
} // namespace quillory::letter_z
