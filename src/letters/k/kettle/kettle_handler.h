/*
 * Makes and holds one kettle, passes the scene's calls on to it, and joins stepping and drawing in
 * a single call. For an outro, beginOutro locks the lid down before setOutro draws the parts in.
 */
#pragma once

#include "letters/k/kettle/kettle.h"

namespace quillory::letter_k {

/// The scene's way of driving the kettle.
class KettleHandler {
public:
    KettleHandler(const Ref<ThreeDeePoint>& anchor, double scale, int fadeColor)
        : _kettle(make<Kettle>(anchor, scale, fadeColor)) {}

    const Ref<Kettle>& getKettle() const { return _kettle; }
    void setPalette(Ref<Palette> palette) { _kettle->setPalette(std::move(palette)); }
    void setTouchActive(bool active) { _kettle->setTouchActive(active); }
    bool isReadyToTransform() const { return !_kettle->isBeingTouched() && _kettle->lidIsSettled(); }

    void setIntro(double prog) { _kettle->setIntro(prog); }
    void beginOutro() { _kettle->lockDownLid(); }
    void setOutro(double prog) { _kettle->setOutro(prog); }

    // Stepping comes first, because drawing uses the positions and the changed flag that it sets.
    void stepAndRender(const ThreeDeeTransform& view) {
        _kettle->step(view);
        _kettle->locateAndRender(view);
    }

private:
    Ref<Kettle> _kettle;
};

} // namespace quillory::letter_k
