#include "alphabet/info/info_layer.h"
#include "platform/files.h"
#include "runtime/step_manager.h"
#include "store_ratings/app_store_data_parser.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <thread>

namespace quillory::AppStoreDataParser {
namespace {

constexpr const char* REPLY =
    R"({"results": [{"userRatingCountForCurrentVersion": 12, "averageUserRatingForCurrentVersion": 4.5}, {}]})";

TEST(Ratings, AreReadFromTheFirstResultAndNeverFromABrokenReply) {
    EXPECT_EQ(parseRatings(REPLY), (Ratings{12, 4.5}));
    EXPECT_EQ(parseRatings(R"({"results": [{"userRatingCountForCurrentVersion": "many"}]})"), Ratings{});
    for (const char* reply : {"", "<html>", "[1]", "{}", R"({"results": []})", R"({"results": 3})"})
        EXPECT_FALSE(parseRatings(reply)) << reply;
}

TEST(Ratings, AreFetchedOnlyOverHttps) {
    const TempFolder folder;
    ASSERT_TRUE(writeFile(folder / "lookup", REPLY));
    EXPECT_EQ(fetchSecurely("file://" + (folder / "lookup").string()), "");
}

/// The lookup looks for its reply once a frame and leaves the frames once it has read it; until then the
/// reply may come at any moment from the other thread.
TEST(Ratings, ArriveOnceInAFrameAndOnlyWhileTheOverlayIsOpen) {
    constexpr int MOST_FRAMES = 60'000;
    for (const bool open : {true, false}) {
        InfoLayer::IS_OPEN = open;
        Object listener;
        int calls = 0;
        const int stepping = StepManager::numTargets();
        loadParseAndReturnRatingsData(listener.bind([&] { ++calls; }),
                                      [](const std::string&) { return std::string(REPLY); });
        EXPECT_EQ(calls, 0);
        for (int frame = 0; StepManager::numTargets() > stepping; ++frame) {
            ASSERT_LT(frame, MOST_FRAMES) << "the lookup never read its reply";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            StepManager::step();
        }
        StepManager::step();
        EXPECT_EQ(calls, open ? 1 : 0);
    }
}

} // namespace
} // namespace quillory::AppStoreDataParser
