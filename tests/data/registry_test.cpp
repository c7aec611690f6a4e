/*
 * Loads a small bundle of registry files and checks what DataManager and SoundLibrary answer from
 * it. The fixture writes a complete, valid set of files, and a test either loads them as they are
 * or damages one and expects a complaint that names it. The rest covers the choice of device
 * columns, reading ahead, the independence of handed-out copies, and quiet answers to unknown
 * keys. Bundle directory, device index and loaded data are global, so each test loads for itself.
 */
#include "data/data_loader.h"
#include "data/data_manager.h"
#include "geometry/bezier/bezier_display_data.h"
#include "geometry/vector_hash.h"
#include "platform/files.h"
#include "runtime/journal.h"
#include "runtime/settings.h"
#include "sound/sound_coordinator.h"
#include "sound/sound_library.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>
#include <map>

namespace quillory {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// The same text serves as letters.xml and menuLetters.xml, so a difference between the two comes
// from the reader, not the data. Colons part the columns for different devices.
const std::string LETTERS = R"(<letters><set label="H"><rootPoint x="2" y="-4"/>
  <items><item label="default"><paths><path label="body" isLoop="1" distro="1,2" density="1">
    <points><point x="10" y="20"/><point x="30" y="0"/></points></path></paths></item></items>
  <labels><label text="Hare" x="40:32" y="7" size="64:48:46.9" spacing="3,x,2"/></labels>
  <poses><pose label="default" zoom="1:2:4" offY="9" xRote="0.1" thickness="25"/><pose label="menu" zoom="0.5:9"/></poses>
  </set></letters>)";

// Tests look up and cut these texts by their exact wording, so a change here can break a
// replacement further down. The first edge point has an angle and length but no isBez, and the
// last one has no y; both are there on purpose.
const std::map<std::string, std::string> FILES = {
    {"letters.xml", LETTERS},
    {"menuLetters.xml", LETTERS},
    {"beziers.xml", R"(<groups><group label="H_ear"><paths><path label="edge" distro="6,4,9" density="2">
       <points><point x="1" y="2" angA="1" lengthA="5"/><point label="tip" isBez="1" angA="1" lengthA="5" angB="2" lengthB="3"/>
       <point x="8"/></points></path></paths><regPoints><point label="root" x="1" y="-1"/></regPoints></group></groups>)"},
    {"objectPositions.xml",
     R"(<groups><group label="H_row"><objects><object label="first" x="3"/></objects></group></groups>)"},
    {"palettes.xml",
     R"(<palettes><palette name="H"><color name="letter.face" color="0xF2C078"/></palette></palettes>)"},
    {"sounds.xml", "<sets><set name='nav'/></sets>"},
    {"events.xml", "<sets><set name='nav'><event name='pop'/></set></sets>"}};

class Registry : public testing::Test {
protected:
    // The folder member already exists when this body runs, so its path can be set before the
    // files are written.
    Registry() {
        setBundleDirectory(bundle.path());
        for (const auto& [name, text] : FILES)
            bundle.write(name, text);
    }

    // Done in the destructor so that the index is restored even when a test stops at a failed
    // assertion.
    ~Registry() override { AlphabetSettings::DEVICE_INDEX = 0; }

    /// What stops the launch when a file holds this text; empty when nothing does.
    std::string complaintAbout(const std::string& name, const std::string& text) const {
        // Writes the text, tries a load and puts the valid file back, so calls can follow one
        // another without affecting each other. Only a DataError counts as a complaint; any other
        // exception passes through and fails the test.
        bundle.write(name, text);
        std::string complaint;
        try {
            DataLoader::loadRegistry();
        } catch (const DataError& error) {
            complaint = error.what();
        }
        bundle.write(name, FILES.at(name));
        return complaint;
    }

    TempFolder bundle;
};

/// Read all at once, and read ahead of the device, as the program does while its window opens.
class RegistryAheadOrNot : public Registry, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Registry, RegistryAheadOrNot, testing::Bool());

// The index is set only after reading ahead has been started, so a column settled during that
// early reading would be the wrong one.
TEST_P(RegistryAheadOrNot, LettersTakeTheDevicesColumnAndMenuLettersTheFirst) {
    if (GetParam()) DataLoader::keepAhead(DataLoader::readAhead());
    AlphabetSettings::DEVICE_INDEX = 2;
    DataLoader::loadRegistry();
    const auto letter = DataManager::getLetterDataForKey("H");
    const auto label = letter->getLabelHash().getObject("hare");
    // "40:32" has no third column, so its last one counts.
    EXPECT_EQ(Point2d(label->x, label->y), Point2d(32, 7));
    // The third column, 46.9, loses its fraction.
    EXPECT_EQ(label->size, 46);
    // The unreadable middle entry becomes 0 and keeps its place, so the 2 stays third.
    EXPECT_EQ(label->spacing, FloatArray({3, 0, 2}));
    EXPECT_EQ(letter->getPose("default")->xRote, 0.1F);
    EXPECT_EQ(letter->getForm("default")->getFirstPath()->totalDistroPoints(), 3);

    // No file holds a pose named flat. It is derived from default: the zoom 4 of the third column
    // comes down to 3.6, offY stays, and xRote and thickness go to 0.
    const LetterPose flat = *DataManager::getPoseForKey("flat", "H");
    EXPECT_EQ(FloatArray({flat.zoom, flat.offY, flat.xRote, flat.thickness}), FloatArray({3.6, 9, 0, 0}));

    const auto small = DataManager::getMenuLetterDisplayDataForKey("H", "menu");
    // Menu letters take the first column, zoom 0.5, even though the index is 2, so (2, -4) becomes
    // (1, -2).
    EXPECT_EQ(small->rootPoint, Point2d(1, -2));
    EXPECT_EQ(small->bezierGroup->getFirstPath()->getRegCoords(), Point2d(5, 10));
    EXPECT_EQ(DataManager::getMenuLetterColorForKey("H"), 0xF2C078);
    EXPECT_EQ(DataManager::getRandomMenuLetterHash(3, {"H"}).getLength(), 3);
    EXPECT_EQ(DataManager::getRandomMenuLetterHash(1, {"H"}).getLength(), 0);
}

// The engine starts between the early reading and the load, and that start must not lose the
// sounds. The final call leaves a fresh coordinator for later tests.
TEST_P(RegistryAheadOrNot, TheSoundsOutlastTheSoundEnginesStart) {
    if (GetParam()) DataLoader::keepAhead(DataLoader::readAhead());
    SoundCoordinator::init();
    DataLoader::loadRegistry();
    EXPECT_TRUE(SoundLibrary::knowsEvent("pop"));
    SoundCoordinator::init();
}

TEST_F(Registry, APathComesWithItsHandlesCountsAndRegistration) {
    DataLoader::loadRegistry();
    const auto path = DataManager::getWeightedBezierPath("H_ear", {}, "root");
    // The first point (1, 2) measured from the registration point (1, -1).
    EXPECT_EQ(path->getRegCoords(), Point2d(0, 3));
    // Without isBez the angle and length given for a point make no handle.
    EXPECT_EQ(path->getPoint(0)->getHandleLength(0), 0);
    EXPECT_NEAR(pointDistance(path->getPointByLabel("tip")->getHandleCoords(1), polarToPoint(3, 2)), 0, 1e-9);
    // An open path has no segment after its last point, so the 9 in the file becomes 1.
    EXPECT_EQ(path->pointDistroData(), IntArray({6, 4, 1}));
    // Density 2 doubles the segments' counts and the end point adds one: 2 * (6 + 4) + 1.
    EXPECT_EQ(path->totalDistroPoints(), 21);
    EXPECT_FALSE(DataManager::getBezierGroup("H_ear")->getFirstPath()->isWeighted());
    EXPECT_EQ(DataManager::getObjPosSet("H_row")->getObject("first")->scaleX, 0);
}

// Each kind of getter is asked for an object, which is then changed in place. The second half asks
// again and must find the values of the file, so a getter that handed out the stored object would
// fail here.
TEST_F(Registry, WhatASceneDoesToItsCopiesIsNotSeenByTheNext) {
    DataLoader::loadRegistry();
    DataManager::getWeightedBezierGroup("H_ear")->scalePoints(2);
    DataManager::getBezierPath("H_ear", "edge", "root")->roundDistroToScale(2);
    DataManager::getBezierRegPointHash("H_ear")->scalePoints(2);
    DataManager::getObjPosSet("H_row")->scale(2);
    DataManager::getObjPosHash().getObject("H_row")->scale(2);
    DataManager::getLetterDataForKey("H")->getPoseHash().getObject("default")->scale(2);
    DataManager::getLetterDisplayDataForKey("H")->scale(2);

    EXPECT_EQ(DataManager::getBezierPath("H_ear")->getRegCoords(), Point2d(1, 2));
    EXPECT_EQ(DataManager::getBezierPath("H_ear")->pointDistroData()[0], 6);
    EXPECT_EQ(DataManager::getBezierRegPoint("H_ear", "root"), Point2d(1, -1));
    EXPECT_EQ(DataManager::getObjPosSet("H_row")->getObject("first")->x, 3);
    EXPECT_EQ(DataManager::getPoseForKey("default", "H")->zoom, 1);
    EXPECT_EQ(DataManager::getLetterDisplayDataForKey("H")->bezierGroup->getFirstPath()->getRegCoords().x,
              10);
}

TEST_F(Registry, AnUnknownKeyIsReportedAndAnswersQuietly) {
    DataLoader::loadRegistry();
    int reports = 0;
    Object listener;
    Journal::setListener(listener.bind(
        [&](Journal::Kind kind, std::string_view) { reports += kind == Journal::Kind::Missing; }));
    EXPECT_FALSE(DataManager::getWeightedBezierGroup("H_tail"));
    EXPECT_FALSE(DataManager::getWeightedBezierPath("H_ear", "lobe"));
    EXPECT_FALSE(DataManager::getPoseForKey("flat", "Q"));
    EXPECT_FALSE(DataManager::getLinkPoseForKey("H"));
    EXPECT_EQ(DataManager::getObjPosSet("H_column")->numObjects(), 0);
    const ObjPosData stray = *DataManager::getObjPosSet("H_row")->getObject("second");
    EXPECT_EQ(FloatArray({stray.x, stray.y, stray.scaleX, stray.rote}), FloatArray({0, 0, 1, 0}));
    EXPECT_EQ(DataManager::getPaletteForKey("H.hare")->getColor("face"), 0);
    EXPECT_EQ(DataManager::getBezierPath("H_ear", "edge", "nowhere")->getRegCoords(), Point2d(1, 2));
    EXPECT_EQ(reports, 8);
}

// Each case replaces the first occurrence of one piece of text and expects both the file name and
// the key of the damaged entry, so that the entry can be found from the message alone.
TEST_F(Registry, ABrokenFileStopsTheLaunchWithItsNameAndKey) {
    struct Damage {
        const char *file, *from, *to, *key;
    };
    const Damage cases[] = {{"letters.xml", "pose label=\"default\"", "pose", "\"H\""},
                            {"menuLetters.xml", "item label=\"default\"", "item", "\"H\""},
                            {"letters.xml", "<rootPoint", "<hinge", "\"H\""},
                            {"letters.xml", "1,2", "1", "H/default/body"},
                            {"beziers.xml", "6,4", "6,-4", "H_ear/edge"},
                            {"beziers.xml", "<points>", "<points/><points>", "H_ear/edge"},
                            {"objectPositions.xml", "<objects>", "<objects/><objects>", "H_row"},
                            {"palettes.xml", "F2C078", "beige", "H/letter.face"}};
    for (const auto& [file, from, to, key] : cases) {
        std::string text = FILES.at(file);
        // If the text to replace is not there, replace() throws, so a case cannot pass without
        // doing its damage.
        text.replace(text.find(from), strlen(from), to);
        EXPECT_THAT(complaintAbout(file, text), AllOf(HasSubstr(file), HasSubstr(key)));
    }
    // The missing file is not written back, so this comes last. letters.xml is rewritten unchanged
    // merely to run a load.
    std::filesystem::remove(bundle / "events.xml");
    EXPECT_THAT(complaintAbout("letters.xml", LETTERS), HasSubstr("events.xml"));
}

TEST_F(Registry, AComplaintStaysOnOneLineAndPalettesCannotNestWithoutEnd) {
    std::string opening, closing;
    // Reading this deep by plain recursion could exhaust the stack, so the reader has to refuse it
    // with an ordinary complaint.
    for (int level = 0; level < 200'000; ++level) {
        opening.append("<palette name='H'>");
        closing.append("</palette>");
    }
    struct Damage {
        const char* file;
        std::string text;
        const char* complaint;
    };
    // The line breaks are written as character references because XML turns a literal one in an
    // attribute into a space. In the message they must appear as \x0a and \x0d.
    const Damage cases[] = {
        {"palettes.xml", "<palettes>" + opening + closing + "</palettes>", "holds palettes too deep"},
        {"palettes.xml",
         "<palettes><palette name='H&#10;I'><color name='x' color='beige'/></palette></palettes>",
         R"("H\x0aI/x" is no hexadecimal colour)"},
        {"sounds.xml", "<sets><set name='a&#13;&#10;b'><group name='c'/></set></sets>",
         R"(set "a\x0d\x0ab", group "c": it has no bundles)"},
        {"events.xml", "<sets><set name='a&#10;b'/></sets>", R"(set "a\x0ab" has no events)"}};
    for (const auto& [file, text, expected] : cases) {
        const std::string complaint = complaintAbout(file, text);
        EXPECT_THAT(complaint, AllOf(HasSubstr(file), HasSubstr(expected)));
        EXPECT_EQ(complaint.find('\n'), complaint.npos) << complaint;
    }
}

TEST_F(Registry, AFileCutShortIsNamedAndAGarbledOneNeverCrashes) {
    // Every shorter beginning of each file, the empty one included, must be refused by name.
    for (const auto& [name, whole] : FILES)
        for (size_t at = 0; at < whole.size(); ++at) {
            EXPECT_THAT(complaintAbout(name, whole.substr(0, at)), HasSubstr(name));
            std::string garbled = whole;
            // Puts in one of five characters, chosen by position, that tend to upset numbers,
            // tags, quotes or words. The result may still be valid, so no complaint is accepted as
            // well as one that names the file.
            garbled[at] = "0-<\"e"[at % 5];
            EXPECT_THAT(complaintAbout(name, garbled), testing::AnyOf("", HasSubstr(name)));
        }
}

} // namespace
} // namespace quillory
