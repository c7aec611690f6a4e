/*
 * Switches modules a thousand times in a running game and checks two things: that each module left
 * behind is destroyed, and that the resident memory of the process ends less than 5 MB above what
 * it was after the fiftieth switch.
 */
#include "alphabet/alphabet.h"
#include "display/frame_bounds.h"
#include "running_alphabet.h"

#include <unistd.h>

#include <fstream>

namespace quillory {
namespace {

double residentMegabytes() {
    long mappedPages = 0, residentPages = 0;
    // The second number is the resident size in pages, hence the page size below.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

TEST(Memory, DoesNotGrowOverAThousandModuleSwitches) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer holds on to freed memory";
#endif
    RunningAlphabet game("A", "Z");
    auto& alphabet = dynamic_cast<Alphabet&>(*FrameBounds::stageRef->root());
    Array<std::string> keys = AlphabetModuleManager::getLetterKeys();
    keys.concat({"Title", "Menu"});

    double settled = 0;
    for (int switches = 1; switches <= 1000; ++switches) {
        // A Watch does not keep its object alive and reads as null once that is gone.
        const Watch<DisplayObject> previous = FrameBounds::stageRef;
        alphabet.setPendingModule(keys[switches % keys.count()], true);
        game.step(45);
        ASSERT_FALSE(previous) << "something keeps the module before " << game.module() << " alive";
        if (switches == 50) settled = residentMegabytes();
    }
    RecordProperty("growth_kb", roundToInt((residentMegabytes() - settled) * 1024));
    EXPECT_LT(residentMegabytes() - settled, 5);
}

} // namespace
} // namespace quillory
