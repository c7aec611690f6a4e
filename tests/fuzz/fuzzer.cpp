#include "readers.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

/// Stops on anything but acceptance or a one-line complaint; the sanitizers and libFuzzer catch the rest.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const quillory::fuzz::Reader& reader = *quillory::fuzz::readerNamed(QUILLORY_FUZZ_READER);
    const std::string said = reader.read({reinterpret_cast<const char*>(data), size});
    if (said.find('\n') != std::string::npos || said.find('\r') != std::string::npos) {
        std::fprintf(stderr, "A complaint of more than one line:\n%s\n", said.c_str());
        std::abort();
    }
    return 0;
}
