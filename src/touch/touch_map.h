#pragma once

#include "display/rectangle.h"
#include "runtime/points.h"

#include <optional>
#include <string_view>

namespace quillory {

class Graphics;

/// Surveys of where on the stage each touch target can be reached. They change nothing.
namespace TouchMap {

/// A place where a new finger would touch a target of this name, as far inside that region as can be.
/// Nothing when no such target is active, or when it is covered or off the stage.
std::optional<Point2d> findTarget(std::string_view name);

/// Whether a new finger at this place would touch a target of this name.
bool touchesTarget(std::string_view name, Point2d place);

/// How many things on the stage have active targets of this name.
int countTargets(std::string_view name);

/// A development aid: paints each cell of the area in the colour of the target that lies on top there.
void drawTouchTraces(Graphics& graphics, const Rectangle& area, double cellSize);

} // namespace TouchMap
} // namespace quillory
