/*
 * Runs a one-job plan repeatedly against the same bundle and cache folders, and checks by the
 * returned count how many outputs were really made.
 */
#include "bundler/plan.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace quillory::bundler {
namespace {

TEST(Plan, MakesOnlyWhatChangedAndRemovesOnlyItsOwnLeftovers) {
    const TempFolder folder;
    const auto build = [&](const std::string& output, const std::string& recipe) {
        Plan plan;
        // The output depends on both recipe and input, and a failing job has already written its
        // target when it throws.
        plan.addJob({output, recipe, {folder / "input"}, [&](const Path& target) {
                         writeFile(target, recipe + readFile(folder / "input"));
                         if (recipe == "fail") throw ContentError({}, "halfway");
                     }});
        return plan.carryOut(folder / "bundle", folder / "cache");
    };
    folder.write("input", "1");
    folder.write("bundle/stranger", "");
    EXPECT_EQ(build("sounds/a", "x"), 1);
    EXPECT_EQ(build("sounds/a", "x"), 0);
    EXPECT_EQ(build("sounds/a", "y"), 1);
    folder.write("input", "2");
    EXPECT_EQ(build("sounds/a", "y"), 1);

    folder.write("bundle/sounds/a", "damaged");
    // The damaged output is put right with no job run, so its bytes come from the cache.
    EXPECT_EQ(build("sounds/a", "y"), 0);
    EXPECT_EQ(readFile(folder / "bundle/sounds/a"), "y2");

    // The second attempt must throw too: a half-written result may not count as made.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THROW(build("sounds/a", "fail"), ContentError);

    build("b", "y");
    EXPECT_FALSE(exists(folder / "bundle/sounds/a"));
    EXPECT_TRUE(exists(folder / "bundle/stranger"));
}

} // namespace
} // namespace quillory::bundler
