#include "readers.h"

#include "platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quillory::fuzz {
namespace {

namespace fs = std::filesystem;

/// Every input that once broke a reader stays here, under the reader's name.
const fs::path CORPUS = QUILLORY_FUZZ_CORPUS;

TEST(InputsThatOnceBrokeAReader, AreAcceptedOrGetOneLine) {
    for (const fs::directory_entry& folder : fs::directory_iterator(CORPUS)) {
        const Reader* reader = readerNamed(folder.path().filename().string());
        ASSERT_NE(reader, nullptr) << folder.path();
        for (const fs::directory_entry& input : fs::directory_iterator(folder)) {
            const std::string said = reader->read(readFile(input.path()).value());
            EXPECT_EQ(said.find('\n'), said.npos) << input.path() << ": " << said;
        }
    }
}

} // namespace
} // namespace quillory::fuzz
