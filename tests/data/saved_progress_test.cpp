#include "data/data_manager.h"
#include "data/local_saved_data.h"
#include "platform/files.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace quillory {
namespace {

class SavedProgress : public testing::Test {
protected:
    SavedProgress() { LocalSavedData::useFile(file); }
    ~SavedProgress() override { LocalSavedData::useMemory(); }

    static std::string progress() {
        return DataManager::getMaxLetterKey() + " " + DataManager::getSavedModuleKey();
    }

    std::string afterRelaunch() const {
        LocalSavedData::useFile(file);
        return progress();
    }

    TempFolder folder;
    std::string file = folder / "state/progress";
};

TEST_F(SavedProgress, EveryChangeOutlivesTheProgram) {
    EXPECT_EQ(progress(), "A Title");
    DataManager::updateSaveData("F", "C");
    EXPECT_EQ(afterRelaunch(), "F C");
    DataManager::setProgressToMax();
    EXPECT_EQ(afterRelaunch(), "Z C");
    DataManager::resetProgressData();
    EXPECT_EQ(afterRelaunch(), "A Title");
}

TEST_F(SavedProgress, AFurthestLetterThatIsNoLetterReadsAsTheFirst) {
    for (const char* key : {"", "Title", "a", "AB", "["}) {
        DataManager::updateSaveData(key, "Menu");
        EXPECT_EQ(afterRelaunch(), "A Menu") << key;
    }
    LocalSavedData::setSavedInteger("currModuleKey", 3);
    EXPECT_EQ(afterRelaunch(), "A Title");
}

TEST_F(SavedProgress, AFileCutShortOrGarbledAnywhereReadsAsAFirstLaunch) {
    DataManager::updateSaveData("F", "C");
    const std::string whole = readFile(file).value();
    for (size_t at = 0; at < whole.size(); ++at) {
        std::string garbled = whole;
        garbled[at] ^= 1;
        for (const std::string& damaged : {whole.substr(0, at), garbled}) {
            folder.write("state/progress", damaged);
            EXPECT_EQ(afterRelaunch(), "A Title") << damaged;
        }
    }
}

TEST_F(SavedProgress, AKillWhileSavingLeavesTheOldOrTheNew) {
    DataManager::updateSaveData("B", "B");
    for (int round = 0; round < 200; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        while (saver == 0)
            for (const char* letter : {"C", "B"})
                DataManager::updateSaveData(letter, letter);
        usleep(500 + round * 37);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        ASSERT_THAT(afterRelaunch(), testing::AnyOf("B B", "C C"));
    }
}

TEST_F(SavedProgress, ADiskThatRefusesIsReportedOnceAndTriedAgain) {
    folder.write("state", "a file where the folder should be");
    testing::internal::CaptureStderr();
    DataManager::updateSaveData("B", "B");
    DataManager::updateSaveData("C", "C");
    EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
    EXPECT_EQ(progress(), "C C");

    std::filesystem::remove(folder / "state");
    LocalSavedData::synchronize();
    EXPECT_EQ(afterRelaunch(), "C C");
}

} // namespace
} // namespace quillory
