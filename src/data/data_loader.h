#pragma once

#include "data/data_error.h"

#include <pugixml.hpp>

#include <memory>

namespace quillory {

class DataLoader {
public:
    /// The data files that are parsed ahead and read on the program's own thread: the letters, which wait
    /// for the device that sizes them, and the sounds, which wait for the sound engine to start.
    struct LateFiles {
        pugi::xml_document letters;
        pugi::xml_document events;
        pugi::xml_document sounds;
    };
    using Ahead = std::unique_ptr<LateFiles>;

    /// Parses the bundle's data files and builds the registry from them but its letters. It needs no window
    /// and touches nothing of the sound engine's, so the program runs it on another thread while its window
    /// opens; nothing else may use the registry meanwhile. Throws a DataError when a file is missing or
    /// malformed.
    static Ahead readAhead();

    /// Holds what `readAhead` returned until `loadRegistry` finishes with it.
    static void keepAhead(Ahead ahead);

    /// Builds the registry and the sound library, or finishes what `readAhead` began. The sound engine must
    /// have started.
    static void loadRegistry();
};

} // namespace quillory
