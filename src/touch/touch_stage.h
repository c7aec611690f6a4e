#pragma once

#include "display/sprite.h"

namespace quillory {

/// A bare root that steps touches and timers by itself. Making one forgets all touches and responses.
class TouchStage : public Sprite {
public:
    TouchStage();

    void drawBackground(int color);
    void metaStep();

    bool isReady = true;

protected:
    virtual void step() {}
};

} // namespace quillory
