#pragma once

#include "runtime/invoker.h"

#include <string_view>

namespace quillory {

/// The first tap on a tab expands it and the second explodes it.
enum class TabClick { First, Second };

using TabTouchCallback = Invoker<void(int tabIndex, TabClick click)>;

/// An explosion has filled the stage. `autoPop` says that the child is already touching the letter beyond.
using TabCompleteCallback = Invoker<void(std::string_view destinationKey, bool autoPop)>;

} // namespace quillory
