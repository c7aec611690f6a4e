/*
 * Runs one bundling from three path arguments and turns its end into an exit status: 0 when done,
 * 1 after an exception, 2 for wrong usage.
 */
#include "bundler/bundle.h"

#include <fmt/format.h>

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "usage: bundler CONTENT BUNDLE CACHE\n");
        return 2;
    }
    try {
        const int made = quillory::bundler::makeBundle(argv[1], argv[2], argv[3]);
        if (made > 0) fmt::print("bundler: made {} sounds and images anew\n", made);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
