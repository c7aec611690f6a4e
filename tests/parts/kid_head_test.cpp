/*
 * Draws a child's head in many hair styles and checks chosen pixels of the pictures, along with
 * allocations and missing data. dress() sets colours and style, and pose() renders one view until
 * the hair hangs still and returns the picture. The registry has to be loaded before a style is
 * set, since styles draw on its data; the fixture loads it anew for each test. Probe points are in
 * scene units around the centre of the head.
 */
#include "data/data_loader.h"
#include "parts/hair/hair_sway.h"
#include "parts/kid_head.h"
#include "parts_fixture.h"
#include "platform/files.h"
#include "runtime/journal.h"
#include "runtime/system_config.h"
#include "support/temp_folder.h"

namespace quillory {
namespace {

struct Child {
    const char* name;
    int hairType;
    int skin;
    int hair;
    // Consulted while a style is being set; a low level can select a simpler form of the same hair
    // type.
    int deviceLevel = 7;
};

// Tests pick rows by index, 2 for the curls and 6 for the buns, so new rows belong at the end.
constexpr Child CHILDREN[] = {
    {"braids", KidHead::BRAIDS_DYNAMIC, 0xF6CDB0, 0xC8552B},
    {"ropes", KidHead::ROPE, 0x8A5634, 0x2B1B17},
    {"curls", KidHead::CURLS, 0xA9704A, 0x3A2218},
    {"simple curls", KidHead::CURLS, 0xF9D9C0, 0xD9822B, 4},
    {"long", KidHead::LONG_DYNAMIC, 0xE9BE94, 0x23202B},
    {"short", KidHead::SHORT, 0xF4C9A4, 0x7A4A26},
    {"buns", KidHead::BUN, 0x74462B, 0x1F1715},
    {"side sprouts", KidHead::SIDE_SPROUTS, 0xFAD8C3, 0xE2A93B},
    {"top sprout", KidHead::TOP_SPROUT, 0xD9A273, 0x3D2A22},
    {"fade", KidHead::FADE, 0x96603C, 0x211816},
    {"long", KidHead::LONG_STATIC, 0xFBDDC6, 0xA8622D},
    {"one braid", KidHead::TOP_BRAID, 0xC58A5A, 0x2C1D1A},
};

class KidHeads : public PartsOnStage {
protected:
    static constexpr double RADIUS = 22;

    // The head is a member and exists before this body runs, but it gets no style until dress(),
    // when the registry is ready.
    KidHeads() {
        DataLoader::loadRegistry();
        scene->setScaleXY(2.1);
        scene->addChild(head);
    }

    void dress(const Child& child) {
        // The device level is global, so it is changed only while the style is built and then put
        // back, or later rows would inherit it.
        const int ownLevel = std::exchange(SystemConfig::iPadEquivalent, child.deviceLevel);
        head->setColors(child.skin, child.hair);
        head->setHairType(child.hairType);
        SystemConfig::iPadEquivalent = ownLevel;
    }

    /// Waits for the braids to hang still.
    Image pose(const ThreeDeeTransform& view) {
        for (int i = 0; i < 60; ++i)
            head->locateAndRender(view);
        return stage.picture();
    }

    Ref<KidHead> head = make<KidHead>(origin, RADIUS, RADIUS + 1, 0);
};

TEST_F(KidHeads, EveryStyleSitsOnTheHeadFromEverySide) {
    constexpr std::pair<double, double> VIEWS[] = {{0, 0.1},   {40, 0.1},  {90, 0.1}, {135, 0.1},
                                                   {180, 0.1}, {-70, 0.1}, {30, 0.6}, {-30, -0.4}};
    ContactSheet sheet(SIZE, std::size(VIEWS));
    for (const Child& child : CHILDREN) {
        dress(child);
        for (const auto& [degrees, tilt] : VIEWS) {
            SCOPED_TRACE(std::string(child.name) + " at " + std::to_string(degrees));
            const Image picture = pose(turned(degrees, tilt));
            sheet.add(picture, degrees == 0 ? child.name : "");
            EXPECT_EQ(stage.view().stats().nonFinitePrimitives, 0);
            // A point 19 above the centre is well inside the radius of 22. Strong tilts of 0.6 and
            // -0.4 are exempt from this test, and the chin is tested only from the front.
            EXPECT_TRUE(shows(picture, {0, -19}, child.hair) || std::abs(tilt) > 0.3);
            EXPECT_TRUE(shows(picture, {0, 19}, child.skin) || degrees != 0);
        }
    }
    savePicture("kid_heads", sheet.compose());
}

TEST_F(KidHeads, NoStyleHidesTheEyesFromBelow) {
    const ThreeDeeTransform fromBelow = turned(0, -0.4);
    // The factors form a vector of length 1, so the eye lies on the surface of the head. It goes
    // through the same transform as the head; the picture then uses x and the negated z.
    const Point3d eye = fromBelow.getValuesFromPoint(Point3d{0.81, 0.51, -0.29} * RADIUS);
    for (const Child& child : CHILDREN) {
        dress(child);
        EXPECT_TRUE(shows(pose(fromBelow), {eye.x, -eye.z}, 0x24140F)) << child.name;
    }
}

TEST_F(KidHeads, ChangingStyleLeavesNothingBehindAndAnUnknownOneChangesNothing) {
    const Image bald = pose(turned(20));
    // Tried before any style is set and again after the curls, because an unknown number must
    // leave either state as it was.
    head->setHairType(11);
    EXPECT_TRUE(pose(turned(20)).pixels == bald.pixels) << "an unknown style before any hair opens the head";
    dress(CHILDREN[2]);
    const Image curls = pose(turned(20));
    // Going through all styles and back must give the same pixels as before, so nothing of another
    // style may remain.
    for (const Child& child : CHILDREN)
        dress(child);
    dress(CHILDREN[2]);
    head->setHairType(11);
    head->setHairType(-1);
    EXPECT_TRUE(pose(turned(20)).pixels == curls.pixels);
}

TEST_F(KidHeads, AStyleWhoseDrawingsAreMissingGoesWithoutThem) {
    TempFolder bundle;
    for (const auto& file : std::filesystem::directory_iterator(bundleDirectory()))
        if (file.path().extension() == ".xml")
            copy_file(file.path(), bundle / file.path().filename().string());
    std::string beziers = readFile(bundlePath("beziers.xml")).value();
    const size_t hairlines = beziers.find(R"(<group label="N_neighborHair">)");
    const std::string_view end = "</group>";
    // Cuts from the opening tag to the end of its closing tag. Should the label vanish from the
    // data, the position is npos and erase() throws, so the test cannot pass without removing
    // anything.
    beziers.erase(hairlines, beziers.find(end, hairlines) + end.size() - hairlines);
    bundle.write("beziers.xml", beziers);
    const std::string ownBundle = bundleDirectory();
    // The directory is switched only for the load and restored at once. The reduced registry stays
    // in memory for the rest of this test.
    setBundleDirectory(bundle.path());
    DataLoader::loadRegistry();
    setBundleDirectory(ownBundle);

    int reports = 0;
    Object listener;
    Journal::setListener(listener.bind(
        [&](Journal::Kind kind, std::string_view) { reports += kind == Journal::Kind::Missing; }));
    for (const Child& child : CHILDREN) {
        dress(child);
        const Image picture = pose(turned(20, 0.1));
        EXPECT_TRUE(shows(picture, {0, -19}, child.hair)) << child.name;
        EXPECT_TRUE(shows(picture, {0, 19}, child.skin)) << child.name;
    }
    // Going without a drawing has to leave a report in the journal, not pass silently.
    EXPECT_GT(reports, 0);
}

TEST_F(KidHeads, ATinyHeadWearsItsStrokesLikeALargeOne) {
    const Child& child = CHILDREN[6];
    scene->removeChild(head);
    // A tenth of the radius at ten times the scale gives the same size on screen: 2.2 * 21 = 22 *
    // 2.1.
    scene->setScaleXY(21);
    head = scene->addChild(make<KidHead>(origin, RADIUS / 10, RADIUS / 10));
    dress(child);
    const Image picture = pose(turned(0));
    // 2.7 is outside the head's radius of 2.2, so this is the bun itself. At 3.6 there must be
    // sky, which strokes left at full width would cover.
    EXPECT_TRUE(shows(picture, {2.7, -0.8}, child.hair));
    EXPECT_TRUE(shows(picture, {3.6, -0.8}, SKY));
}

TEST_F(KidHeads, TurningAllocatesNothingOnceWarm) {
    const auto turnRound = [&] {
        for (int degrees = 0; degrees < 360; degrees += 15)
            head->locateAndRender(turned(degrees, 0.2));
    };
    for (const Child& child : CHILDREN) {
        dress(child);
        // One full turn fills whatever each style keeps for reuse; only the second turn is
        // measured.
        turnRound();
        EXPECT_EQ(allocationsDuring(turnRound), 0) << child.name;
    }
}

TEST_F(KidHeads, HangingHairSagsInTheWorldAndTrailsWithinItsReach) {
    HairSway sway(origin, {0, 0, -30}, {.drag = 0.95, .gravity = 0.75, .maxDistance = 20});
    const ThreeDeeTransform upsideDown{rote3dAboutX(PI)};
    Point3d offset;
    for (int i = 0; i < 200; ++i)
        offset = sway.step(upsideDown);
    // The offset is in the head's own axes. Hair sags down in the world, which for a head turned
    // over is its positive z.
    EXPECT_LT(point3dDistance(offset, {0, 0, 7.5}), 1e-6);

    origin->x += 500;
    origin->locate();
    offset = sway.step(upsideDown);
    // The head leaps 500 in one step, but the hair may lag by no more than maxDistance. The turn
    // about x leaves the x axis alone, so the lag shows as negative x.
    EXPECT_NEAR(point3dLength(offset), 20, 1e-9);
    EXPECT_LT(offset.x, -19);
}

} // namespace
} // namespace quillory
