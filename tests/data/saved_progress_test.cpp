/*
 * Checks that saved progress outlives the program, even when the file is damaged, the process is
 * killed or the disk refuses a write. A test changes progress through DataManager, then attaches
 * LocalSavedData to the same file again, which stands in for a relaunch, and compares what comes
 * back as "letter module". The saved data is shared by the whole process, so the fixture gives
 * each test its own file and afterwards returns to memory.
 */
#include "data/data_manager.h"
#include "data/local_saved_data.h"
#include "platform/files.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <optional>

namespace quillory {
namespace {

class SavedProgress : public testing::Test {
protected:
    SavedProgress() { LocalSavedData::useFile(file); }
    // This body runs before `folder` is destroyed, so the shared store lets go of the file first.
    ~SavedProgress() override { LocalSavedData::useMemory(); }

    static std::string progress() {
        return DataManager::getMaxLetterKey() + " " + DataManager::getSavedModuleKey();
    }

    // Attaching the file again drops what memory held, so the answer comes from disk. After a
    // failed save it can differ from progress().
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
    // The letter alone falls back to A, while the module saved with it is kept. "[" is the
    // character right after Z, so it tests the upper end of the range.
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
        // Flipping the lowest bit guarantees a changed byte. The cut at 0 leaves an empty file.
        garbled[at] ^= 1;
        for (const std::string& damaged : {whole.substr(0, at), garbled}) {
            folder.write("state/progress", damaged);
            EXPECT_EQ(afterRelaunch(), "A Title") << damaged;
        }
    }
}

/// What a run from A to Z saves, in order; after Z the grown-ups start afresh.
const std::vector<std::string>& runFromAToZ() {
    static const std::vector<std::string> run = [] {
        std::vector<std::string> states = {"A Title"};
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            states.push_back({letter, ' ', letter});
        return states;
    }();
    return run;
}

void save(const std::string& state) {
    if (state == "A Title")
        DataManager::resetProgressData();
    else
        DataManager::updateSaveData(state.substr(0, 1), state.substr(2));
}

TEST_F(SavedProgress, TwoHundredKillsWhileSavingARunFromAToZLoseAtMostTheSaveUnderWay) {
    const std::vector<std::string>& run = runFromAToZ();
    // An index fits in one byte, so a report crosses the pipe whole. The run has 27 states, from 0
    // for "A Title" to 26 for "Z Z".
    const auto indexOf = [&](const std::string& state) {
        return static_cast<unsigned char>(std::ranges::find(run, state) - run.begin());
    };
    // Each round saves at least once and relaunches where the last one stopped, so after
    // 200 rounds every state of the run has been saved, whether a player said so or the
    // relaunch found it.
    std::vector<bool> saved(run.size());
    unsigned char known = 0;
    for (int round = 0; round < 200; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t player = fork();
        ASSERT_GE(player, 0);
        if (player == 0) {
            // A launch that plays on from where the last one stopped, and says what it has saved.
            LocalSavedData::useFile(file);
            for (unsigned char next = indexOf(progress());;) {
                next = (next + 1) % run.size();
                save(run[next]);
                // The report follows the save, so a reported state must already be on disk. _exit
                // skips the destructors and exit handlers that the child inherited from the test
                // process.
                if (write(reports[1], &next, 1) != 1) _exit(1);
            }
        }
        // With the parent's own write end open, the read loop below would not see the end of the
        // pipe after the child dies.
        close(reports[1]);
        int reported = 0;
        for (unsigned char next = 0; read(reports[0], &next, 1) == 1; ++reported) {
            if (reported == 0) {
                // Spreads the kills over 0 to 2999 microseconds after the first report: round 1
                // waits 1919, round 2 waits 838.
                usleep(round * 7919 % 3000);
                kill(player, SIGKILL);
            }
            known = next;
            saved[known] = true;
        }
        waitpid(player, nullptr, 0);
        close(reports[0]);
        ASSERT_GE(reported, 1) << round;

        const std::string relaunched = afterRelaunch();
        // The kill may fall between a save and its report, so the state after the last reported
        // one is right too. After 26 that is state 0.
        ASSERT_THAT(relaunched, testing::AnyOf(run[known], run[(known + 1) % run.size()])) << round;
        known = indexOf(relaunched);
        saved[known] = true;
    }
    EXPECT_THAT(saved, testing::Each(true));
}

/// As on a full disk: a file may not grow past a few bytes, fewer than a save needs.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_limit);
        // Lowers the soft limit alone; keeping the hard limit lets the destructor raise it again
        // without privileges.
        const rlimit full{8, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        // Going over the limit raises SIGXFSZ, which by default ends the process. Once ignored,
        // the write fails with an error instead.
        _oldAction = signal(SIGXFSZ, SIG_IGN);
    }

    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_limit);
        signal(SIGXFSZ, _oldAction);
    }

private:
    rlimit _limit{};
    sighandler_t _oldAction = nullptr;
};

/// The lines that `run` logs, taken through a pipe, which a full disk does not stop.
template <class Run>
long linesLogged(Run run) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    const int console = dup(STDERR_FILENO);
    dup2(ends[1], STDERR_FILENO);
    close(ends[1]);
    run();
    // Putting the console back closes the last write end, so the read below returns even if
    // nothing was logged. Nothing drains the pipe while `run` works, so its output must fit in the
    // pipe's buffer.
    dup2(console, STDERR_FILENO);
    close(console);
    std::string text(1 << 16, '\0');
    text.resize(std::max<ssize_t>(read(ends[0], text.data(), text.size()), 0));
    close(ends[0]);
    return std::ranges::count(text, '\n');
}

TEST_F(SavedProgress, AFullOrReadOnlyFolderLetsPlayGoOnAndKeepsTheLastGoodSave) {
    for (const bool isFull : {true, false}) {
        DataManager::updateSaveData("C", "C");
        {
            std::optional<FullDisk> full;
            std::optional<ReadOnlyFolder> readOnly;
            if (isFull)
                full.emplace();
            else if (!readOnly.emplace(folder / "state").holds())
                GTEST_SKIP() << "this file system cannot keep root from writing";

            const long reports = linesLogged([] {
                for (const char* letter : {"D", "E", "F"})
                    DataManager::updateSaveData(letter, letter);
            });
            EXPECT_EQ(progress(), "F F") << isFull;
            EXPECT_EQ(reports, 1) << isFull;
            EXPECT_EQ(afterRelaunch(), "C C") << isFull;
            // The store was attached again just above, so this is a fresh failed save. It too must
            // leave "C C" in the file once writing is possible again.
            DataManager::updateSaveData("G", "G");
        }
        EXPECT_EQ(afterRelaunch(), "C C") << isFull;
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
    // Tries the unsaved state again without a new change, now that the folder can be made.
    LocalSavedData::synchronize();
    EXPECT_EQ(afterRelaunch(), "C C");
}

} // namespace
} // namespace quillory
