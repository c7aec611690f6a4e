#pragma once

#include "data/data_error.h"

#include <pugixml.hpp>

#include <memory>

namespace quillory {

class DataLoader {
public:
    /// The letters' file, parsed: the one part of the registry that waits for the device, which sizes them.
    using LetterFile = std::unique_ptr<pugi::xml_document>;

    /// Parses the bundle's data files and builds the registry from them but its letters, and the sound
    /// library. It needs no window, so the program runs it on another thread while its window opens; nothing
    /// else may use the registry or the sound library meanwhile. Throws a DataError when a file is missing or
    /// malformed.
    static LetterFile loadAllButLetters();

    /// Holds what `loadAllButLetters` returned until `loadRegistry` finishes with it.
    static void keepLetterFile(LetterFile letters);

    /// Builds the registry and the sound library, or finishes what `loadAllButLetters` began.
    static void loadRegistry();
};

} // namespace quillory
