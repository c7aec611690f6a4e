/*
 * Checks how the village handler lays out its dust, brings houses, lake and people back with
 * staggered delays, and keeps count of what has been swallowed. Each test starts from a freshly
 * built handler, activates the dust or the village as it needs, and reads the resulting objects.
 * The last test leaves the handler out and examines the wall colours of a single house.
 */
#include "data/data_manager.h"
#include "data/palette.h"
#include "letters/v/village/village_buildings.h"
#include "letters/v/village/village_handler.h"
#include "letters/v/village/village_things.h"
#include "support/scene_content.h"
#include "support/test_stage.h"
#include "threedee/forms/three_dee_loose_shape.h"
#include "threedee/sleeves/three_dee_quad_sleeve.h"

#include <gtest/gtest.h>

namespace quillory::letter_v {
namespace {

class Village : public testing::Test {
protected:
    Village() {
        loadSceneContent("V");
        const Ref<Palette> palette = DataManager::getPaletteForKey("V");
        village = make<VillageHandler>(ThreeDeePoint::makeRoot(1000), space, *shadows,
                                       palette->getPalette("village"), 0x333333, 0x999999);
    }

    template <class Kind>
    Array<Ref<VillageObject>> objectsOfKind() const {
        // The cast gives null for objects of another kind, so only matches are kept, in the order
        // the village lists them.
        Array<Ref<VillageObject>> found;
        for (const auto& object : village->villageObjects())
            if (dynamic_cast<Kind*>(object.get())) found.push(object);
        return found;
    }

    TestStage stage;
    Ref<DepthContainer> space = make<DepthContainer>();
    Ref<DepthContainer> shadows = make<DepthContainer>();
    Ref<VillageHandler> village;
};

// The dust is a disc of radius 550 centred 500 in front of the vacuum, bare round the canister.
TEST_F(Village, SpreadsTheDustInADiscInFrontOfTheVacuum) {
    const auto& specks = village->dustSpecks();
    EXPECT_GT(specks.count(), 230);
    EXPECT_LT(specks.count(), 320);
    for (const auto& speck : specks) {
        const Point2d place = speck->getFloorPos();
        // The centre lies at y = -500, so in front means negative y. A speck at (0, -1000) is 500
        // from it and passes; one at (0, 60) is 560 away and fails. The vacuum's own place at the
        // origin is inside the disc, which is why the next check is needed.
        EXPECT_LE(hypotenuse(place.x, place.y + 500), 550 + 1e-9);
        EXPECT_GT(hypotenuse(place.x, place.y), 121);
    }
}

// Houses come back left to right 5 frames apart, the lake after the last house, the people from 45 frames on,
// 3 apart; everything goes back into the space, the lake too.
TEST_F(Village, BringsEverythingBackInItsOrder) {
    village->activateVillage();
    int building = 0;
    int person = 0;
    double lastX = -INF;
    for (const auto& object : village->villageObjects()) {
        SCOPED_TRACE(object->getFloorPos().x);
        EXPECT_EQ(object->getForm().parent(), space.get());
        EXPECT_FALSE(object->swallowedFlag());
        if (dynamic_cast<VillagePerson*>(object.get())) {
            EXPECT_EQ(object->appearDelayLength(), 45 + 3 * person++);
        } else if (!dynamic_cast<VillageLake*>(object.get())) {
            // Only buildings are compared with one another; people and the lake may stand anywhere
            // in the list without upsetting the order from left to right.
            EXPECT_GE(object->sortX(), lastX);
            lastX = object->sortX();
            EXPECT_EQ(object->appearDelayLength(), 5 * building++);
        }
    }
    const auto lakes = objectsOfKind<VillageLake>();
    ASSERT_EQ(lakes.count(), 1);
    // By now building holds the number of houses. With 6 of them the delays run from 0 to 25 and
    // the lake's is 35, which is 10 frames after the last house.
    EXPECT_EQ(lakes.first()->appearDelayLength(), 5 * building + 5);
    EXPECT_EQ(person, VillageHandler::NUM_PEOPLE);
}

// A person stands nowhere until it is first drawn where it walks, so none shows at the scene's origin.
TEST_F(Village, HidesWhatHasNotBeenDrawnYet) {
    village->activateVillage();
    village->addVillageToContainer();
    for (const auto& object : objectsOfKind<VillagePerson>())
        EXPECT_FALSE(object->getForm().visible());
    village->step();
    village->locateAndRender(ThreeDeeTransform());
    for (const auto& object : objectsOfKind<VillagePerson>())
        EXPECT_TRUE(object->getForm().visible());
}

TEST_F(Village, CountsDustAndVillageApart) {
    EXPECT_TRUE(village->mostObjectsSwallowed(0));
    village->activateDust(0);
    // The fraction is a threshold that may be met exactly: with nothing consumed yet, 0 is reached
    // and 0.01 is not.
    EXPECT_FALSE(village->fractionOfDustConsumed(0.01));
    EXPECT_TRUE(village->fractionOfDustConsumed(0));
    EXPECT_TRUE(village->mostObjectsSwallowed(0));
    village->activateVillage();
    EXPECT_FALSE(village->anyObjectsSwallowed());
    EXPECT_FALSE(village->mostObjectsSwallowed(2));
}

// Level spans take a light tone; each steep wall after the first takes a colour other than the one below it.
TEST_F(Village, ColoursEachWallOfAHouseApartFromTheOneBelow) {
    const Ref<Palette> buildings = DataManager::getPaletteForKey("V")->getPalette("village.building");
    // Gives the key a colour belongs to, whichever of its two tones it is, or an empty string if
    // no key has it.
    const auto keyOf = [&](int color) {
        for (const char* key : {"a", "b", "c", "d", "e"})
            if (buildings->getColor(std::string("dark.") + key) == color ||
                buildings->getColor(std::string("light.") + key) == color)
                return std::string(key);
        return std::string();
    };
    const auto house =
        make<VillageBuildingQuadSleeve>(ThreeDeePoint::makeRoot(1000), "spire", buildings, 0, 0);
    const ThreeDeeQuadSleeve& form = *house->form();
    ASSERT_GE(form.numSegs(), 4);
    // The check is repeated over 20 resets, so that a clash that turns up only in some colourings
    // has a chance to show.
    for (int round = 0; round < 20; ++round) {
        house->resetAppear(0);
        // Segment 0 has nothing below it and serves only as the first comparison; the last segment
        // is not checked. Four segments are therefore the least that gives two comparisons.
        for (int segment = 1; segment < form.numSegs() - 1; ++segment) {
            const int color = form.getSide(segment, 0)->getColor(1);
            const int below = form.getSide(segment - 1, 0)->getColor(1);
            EXPECT_FALSE(keyOf(color).empty());
            // A level span has to keep the key of the wall below. So dark b may be followed by
            // light b, but a dark b above that fails, since its neighbour's key is still b.
            const bool level = color == buildings->getColor("light." + keyOf(color));
            if (level)
                EXPECT_EQ(keyOf(color), keyOf(below));
            else
                EXPECT_NE(keyOf(color), keyOf(below));
        }
    }
}

} // namespace
} // namespace quillory::letter_v
