/*
 * Settles a new target's label first, then moves the touch interface and both callbacks into the
 * response, which keeps them.
 */
#include "touch/touch_response.h"

#include "touch/touch_manager.h"

namespace quillory {

TouchResponse::TouchResponse(TouchInterface target, Callback onBegin, Callback onEnd, std::string_view label)
    : label(label.empty() ? TouchManager::getDefaultLabelForResponse() : label),
      _touchInterface(std::move(target)), _onTouchBegin(std::move(onBegin)), _onTouchEnd(std::move(onEnd)) {}

} // namespace quillory
