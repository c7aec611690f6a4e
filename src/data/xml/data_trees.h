#pragma once

#include <pugixml.hpp>

namespace quillory {

namespace DataFiles {
inline constexpr const char* PALETTES = "palettes.xml";
inline constexpr const char* LETTERS = "letters.xml";
inline constexpr const char* MENU_LETTERS = "menuLetters.xml";
inline constexpr const char* OBJECT_POSITIONS = "objectPositions.xml";
inline constexpr const char* BEZIERS = "beziers.xml";
inline constexpr const char* SOUNDS = "sounds.xml";
inline constexpr const char* EVENTS = "events.xml";
} // namespace DataFiles

/// The root elements of the bundle's data files but the letters' and the sounds'. It does not own their
/// documents.
struct DataTrees {
    pugi::xml_node paletteXml;
    pugi::xml_node menuLetterXml;
    pugi::xml_node objPosXml;
    pugi::xml_node bezierXml;
};

} // namespace quillory
