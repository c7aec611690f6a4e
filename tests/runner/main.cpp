#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace quillory {
namespace {

/// The names of this process's threads, but for the one asking.
std::string otherThreads() {
    std::string names;
    const std::string self = std::to_string(gettid());
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        if (task.path().filename() == self) continue;
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        names += name + '\n';
    }
    return names;
}

/// The leak check at exit stops every thread to read its memory, and may crash on one that is still going
/// or ending then; so each test ends every thread that it starts.
class NoThreadOutlivesTheTests : public testing::Environment {
    void TearDown() override { EXPECT_EQ(otherThreads(), "") << "threads still running after the tests"; }
};

} // namespace
} // namespace quillory

int main(int argc, char** argv) {
    // The software renderer then draws the tests' pictures on the thread that asks, and starts no workers
    // that live as long as its display, which is never closed; nor a thread to keep its compiled shaders on
    // disk, which ends only at exit.
    setenv("LP_NUM_THREADS", "0", 1);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new quillory::NoThreadOutlivesTheTests);
    return RUN_ALL_TESTS();
}
