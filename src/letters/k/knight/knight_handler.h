#pragma once

#include "letters/k/knight/knight.h"

namespace quillory::letter_k {

/// The scene's way of driving the knight, with the order in which its parts come and go.
class KnightHandler {
public:
    explicit KnightHandler(const Ref<ThreeDeePoint>& anchor) : _knight(make<Knight>(anchor)) {}

    const Ref<Knight>& getKnight() const { return _knight; }
    void setPalette(const Palette& palette) { _knight->setPalette(palette); }
    void setTouchActive(bool active) { _knight->setTouchActive(active); }
    void setLookback(double amount) { _knight->setLookback(amount); }

    bool visorIsShut() const { return _knight->visorIsSettled(); }
    bool isReadyToTransform() const { return visorIsShut() && _knight->allPetalsRetracted(); }

    /// The crest grows first, then the plume as the gallop starts.
    void initIntro();
    void setIntro(double prog);
    void endIntro() { setTurning(false); }

    /// Everything draws in, leaving a ball with the plume's hole in it.
    void initOutro();
    void setOutro(double prog);

    /// At a `spin` of 1 the knight has bowed a quarter turn.
    void stepAndRender(const ThreeDeeTransform& view, double spin = 0);

private:
    void setTurning(bool turning);

    Ref<Knight> _knight;
};

} // namespace quillory::letter_k
