/*
 * Checks how the store's reply is parsed, which addresses may be fetched and when the result
 * reaches its listener. The last test replaces the fetch by one that blocks: one semaphore lets
 * the reply go and the other reports that its thread has ended, so the order of events does not
 * hang on timing.
 */
#include "alphabet/info/info_layer.h"
#include "platform/files.h"
#include "runtime/step_manager.h"
#include "store_ratings/app_store_data_parser.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <semaphore>

namespace quillory::AppStoreDataParser {
namespace {

constexpr const char* REPLY =
    R"({"results": [{"userRatingCountForCurrentVersion": 12, "averageUserRatingForCurrentVersion": 4.5}, {}]})";

TEST(Ratings, AreReadFromTheFirstResultAndNeverFromABrokenReply) {
    EXPECT_EQ(parseRatings(REPLY), (Ratings{12, 4.5}));
    // A value of the wrong type still gives ratings, though empty ones; a reply without a first
    // result gives none at all.
    EXPECT_EQ(parseRatings(R"({"results": [{"userRatingCountForCurrentVersion": "many"}]})"), Ratings{});
    for (const char* reply : {"", "<html>", "[1]", "{}", R"({"results": []})", R"({"results": 3})"})
        EXPECT_FALSE(parseRatings(reply)) << reply;
}

TEST(Ratings, AreFetchedOnlyOverHttps) {
    const TempFolder folder;
    // The file exists and holds a good reply, so the empty answer can only come from refusing the
    // scheme.
    ASSERT_TRUE(writeFile(folder / "lookup", REPLY));
    EXPECT_EQ(fetchSecurely("file://" + (folder / "lookup").string()), "");
}

/// The store's reply, which waits until the test lets it go; its thread says so as it ends.
std::binary_semaphore replyMayGo{0};
std::binary_semaphore fetchHasEnded{0};

struct SaysWhenItsThreadEnds {
    ~SaysWhenItsThreadEnds() { fetchHasEnded.release(); }
};

std::string heldReply(const std::string&) {
    // Destroyed as the thread ends, after the reply has been returned and passed on. A release
    // inside this function would come too early for the test's next step.
    [[maybe_unused]] thread_local const SaysWhenItsThreadEnds ending;
    replyMayGo.acquire();
    return REPLY;
}

/// The frames go on while the reply is on its way, and the first frame after it has come reads it.
TEST(Ratings, ArriveInTheFrameAfterTheReplyAndOnlyWhileTheOverlayIsOpen) {
    constexpr int FRAMES_BEFORE_THE_REPLY = 30;
    for (const bool open : {true, false}) {
        InfoLayer::IS_OPEN = open;
        Object listener;
        int calls = 0;
        // Other targets may be there already, so the lookup's own is counted against this number.
        const int stepping = StepManager::numTargets();
        loadParseAndReturnRatingsData(listener.bind([&] { ++calls; }), heldReply);
        for (int frame = 0; frame < FRAMES_BEFORE_THE_REPLY; ++frame)
            StepManager::step();
        EXPECT_EQ(calls, 0) << open;
        EXPECT_GT(StepManager::numTargets(), stepping) << open;

        replyMayGo.release();
        fetchHasEnded.acquire();
        // A single step must be enough to read the reply. With the overlay closed the listener is
        // not called, but the lookup still has to leave.
        StepManager::step();
        EXPECT_EQ(calls, open ? 1 : 0) << open;
        EXPECT_EQ(StepManager::numTargets(), stepping) << "the lookup reads its reply once and leaves";
    }
}

} // namespace
} // namespace quillory::AppStoreDataParser
