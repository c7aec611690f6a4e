/*
 * Feeds the library XML with faults and oddities and checks what it refuses, what it drops and
 * what it works out. A refusal is a std::runtime_error whose message starts with the file at fault
 * and, where there is one, the set and group. Groups that are switched off or of an unknown type
 * vanish without an error.
 */
#include "sound_fixture.h"

#include "sound/sound_set.h"

namespace quillory {
namespace {

using SoundData = SoundTest;

TEST_F(SoundData, BrokenGroupsAreRefusedByName) {
    const std::string cluster = "type='1' clusterSequence='0,0' ";
    for (const std::string& broken : {
             // The list needs one element type, so this literal is made a std::string like the
             // results of group().
             std::string("<group name='bad'/>"),
             group("bad", "", {"path='short' bundleIndex='2'"}),
             group("bad", "", {"path='short' bundleIndex='-1'"}),
             group("bad", "", {"path='short' timeRange='0.5'"}),
             group("bad", "", {"path='short' complexGain='1' signalToGainFilter='0,1'"}),
             group("bad", "", {"path='short' pitchShift='0.5' pitchVariation='0.5'"}),
             group("bad", "", {"path='short' pitchShift='nan'"}),
             group("bad", "type='2'", {"path=''"}),
             group("bad", "type='3'", {}),
             group("bad", cluster + "clusterTimes='0' clusterRanges='0,0'", {"path='short'"}),
             group("bad", cluster + "clusterTimes='2,1,0' clusterRanges='0,0'", {"path='short'"}),
             group("bad", "type='1' clusterSequence='1' clusterTimes='0' clusterRanges='0'",
                   {"path='short'"}),
         })
        EXPECT_THAT([&] { load(broken); }, testing::ThrowsMessage<std::runtime_error>(
                                               testing::StartsWith(R"(sounds.xml: set "A", group "bad")")))
            << broken;
}

TEST_F(SoundData, FilesWithoutSetsOrEventsAreRefusedByName) {
    const auto parse = [](const char* events, const char* sounds) {
        pugi::xml_document eventsXml;
        pugi::xml_document soundsXml;
        eventsXml.load_string(events);
        soundsXml.load_string(sounds);
        SoundLibrary::parseLibraryFromXml(eventsXml.document_element(), soundsXml.document_element());
    };
    const char* oneSet = "<sounds><set name='A'/></sounds>";
    // Each row has one fault, and the message must name the file it is in: no set among the
    // sounds, no set among the events, or a set without events.
    for (const auto& [events, sounds, fault] :
         {std::tuple{"<events><set name='A'><event name='e'/></set></events>", "<sounds/>", "sounds.xml"},
          {"<events/>", oneSet, "events.xml"},
          {"<events><set name='A'/></events>", oneSet, R"(events.xml: set "A")"}})
        EXPECT_THAT([&] { parse(events, sounds); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(fault)))
            << fault;
}

TEST_F(SoundData, DisabledAndUnknownGroupsAreDropped) {
    std::string groups = group("odd", "type='5'", {"path='short'"});
    // Each flag also serves as its group's name, so the keys that are left show which flags count
    // as on, in the order of the file. A number counts when it is not 0, even with a blank, a sign
    // and zeros in front.
    for (const std::string flag : {"yes", "T", " +007", "false", "0", "-", ""})
        groups += group(flag, "enabled='" + flag + "'", {"path='short'"});
    load(groups);
    EXPECT_EQ(SoundLibrary::getAllGroupKeysForSet("A"), (Array<std::string>{"yes", "T", " +007"}));
}

TEST_F(SoundData, TheGroupsVolumeScalesItsModelsFilterAndSteering) {
    load(group("wind", "volumeMod='0.5'",
               {"path='short' attack='0.1' complexGain='Y' signalToGainFilter='0.2,0.8,0.2,1'"}));
    SoundModel& model = *SoundLibrary::getGroupFromSet("wind", "A")->getModels().first();
    EXPECT_DOUBLE_EQ(model.getProps().attack, 0.05);
    // The filter maps signals from 0.2 to 0.8 onto gains from 0.2 to 1, and the group halves the
    // result: 0.5 lies midway, so 0.6 * 0.5 = 0.3. Below the range the gain is 0, above it 1 *
    // 0.5.
    for (const auto& [signal, gain] : {std::pair{0.1, 0.0}, {0.5, 0.3}, {0.9, 0.5}})
        EXPECT_NEAR(model.getGainForSignal(signal, true), gain, 1e-6);

    // Without the filter the signal itself is the gain, halved by the group: 0.1 * 0.5 = 0.05. The
    // change reaches a model that is already loaded.
    model.getDataHook("complexGain").getSetter()("NO");
    EXPECT_DOUBLE_EQ(model.getGainForSignal(0.1, true), 0.05);
}

} // namespace
} // namespace quillory
