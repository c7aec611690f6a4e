#pragma once

#include "letters/j/jellyfish/jellyfish_model.h"
#include "letters/j/jellyfish/jellyfish_render_head.h"
#include "letters/j/jellyfish/jellyfish_tail_strand.h"

namespace quillory::letter_j {

/// Shows one jellyfish. Its tails are shared out among three layers, so that they come out of the bell's
/// mouth whichever way it faces: behind the bell, seen through its mouth, and in front of it.
class JellyfishRender : public ThreeDeePart {
public:
    JellyfishRender(const Ref<ThreeDeePoint>& anchor, Ref<const JellyfishModel> model, const Palette& palette,
                    int bgColor);

    void customRender(const ThreeDeeTransform& view) override;
    void setTint(int color, double fraction) override;

    /// How far a tail fades into the background, from how far behind the middle of its ring it hangs.
    static double getTailFade(double behind, double ringRadius);

    const Ref<JellyfishRenderHead> head;

private:
    void drawTails(const ThreeDeeTransform& view);
    void drawTail(const JellyfishTailStrand& tail, int color);

    Ref<const JellyfishModel> _model;
    int _tailColor = 0;
    int _innerColor = 0;
    int _bgColor = 0;
    Array<Ref<JellyfishTailStrand>> _tails;
    Ref<Shape> _aftTails = make<Shape>();
    Ref<Shape> _maskedTails = make<Shape>();
    Ref<Shape> _foreTails = make<Shape>();
};

} // namespace quillory::letter_j
