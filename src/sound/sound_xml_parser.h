#pragma once

#include "sound/sound_set.h"

namespace pugi {
class xml_node;
}

/// Both readers throw a std::runtime_error that says where the data is broken.
namespace quillory {

namespace SoundXmlParser {
Hash<Ref<SoundSet>> parseXmlIntoSets(const pugi::xml_node& root, bool includeDisabled);
}

namespace EventXmlParser {
Hash<SoundEvents> getEventSets(const pugi::xml_node& root);
}

} // namespace quillory
