#pragma once

#include "data/letter_data.h"
#include "data/obj_pos_set.h"
#include "data/palette.h"

#include <pugixml.hpp>

/// From the elements of the data files to the things they describe. Each throws a DataError when an element
/// lacks something it must hold.
namespace quillory {

class VectorHash;

namespace BezierXmlUtil {
Ref<BezierGroup> parseGroupXml(pugi::xml_node group);
Ref<VectorHash> parseRegPointsXml(pugi::xml_node group);
} // namespace BezierXmlUtil

namespace LetterXmlUtil {
/// `column` picks from the per-device lists. Every letter must have the form "default" and the required pose.
LetterDataSet parseLetters(pugi::xml_node root, int column, std::string_view requiredPose = {});
} // namespace LetterXmlUtil

namespace PaletteXmlUtil {
Ref<Palette> parsePalettes(pugi::xml_node level);
} // namespace PaletteXmlUtil

namespace ObjectPositionXmlUtil {
Ref<ObjPosSet> parseGroupXml(pugi::xml_node group);
} // namespace ObjectPositionXmlUtil

} // namespace quillory
