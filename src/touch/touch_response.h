#pragma once

#include "touch/touch_interface.h"
#include "touch/touch_vector.h"

#include <string>
#include <string_view>

namespace quillory {

/// A target as the touch manager knows it. Scenes use a TouchHandler, which wraps one.
class TouchResponse : public Object {
public:
    using Callback = Invoker<void(const Ref<TouchVector>&)>;

    /// Without a label it takes the manager's next default one.
    TouchResponse(TouchInterface target, Callback onBegin, Callback onEnd, std::string_view label = {});

    bool checkTargetTouch(Point2d place) const { return _touchInterface.hitTest(place.x, place.y, true); }
    void beginTargetTouch(const Ref<TouchVector>& touch) const { _onTouchBegin(touch); }
    void endTargetTouch(const Ref<TouchVector>& touch) const { _onTouchEnd(touch); }
    void updateTouchDepth() { touchDepth = _touchInterface.getDepth(); }

    TouchInterface& getTouchInterface() { return _touchInterface; }
    void replaceTouchInterface(TouchInterface target) { _touchInterface = std::move(target); }

    double touchDepth = 0;   ///< At the last update; higher is nearer.
    bool ignore = false;     ///< New touches pass it by.
    bool reserve = true;     ///< It takes a touch alone.
    bool pickup = false;     ///< It catches free fingers that slide onto it.
    bool sticky = true;      ///< It keeps a finger that slides off it.
    bool persistent = false; ///< It survives a module switch.
    bool isExit = false;     ///< It can lead out of the module.
    std::string label;       ///< The name by which a script finds it.

private:
    TouchInterface _touchInterface;
    Callback _onTouchBegin;
    Callback _onTouchEnd;
};

} // namespace quillory
