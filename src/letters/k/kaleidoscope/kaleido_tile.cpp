/*
 * Fixes a pane's reflection and darkness when it is made, then redraws the pieces through that
 * reflection for the current view.
 */
#include "letters/k/kaleidoscope/kaleido_tile.h"

#include "display/display_short_cuts.h"

namespace quillory::letter_k {
namespace {

constexpr double OPACITY = 0.75;
constexpr double LOSS_PER_REFLECTION = 0.1;
constexpr int BLACK = 0x000000;

} // namespace

KaleidoTile::KaleidoTile(const IntArray& sides, Place place)
    : _reflection(MirrorTriangle::getReflection(sides)), _place(place) {
    setAlpha(OPACITY);
    // No reflection gives no tint, one gives about 0.32 and four about 0.63.
    tintBy(*this, BLACK, std::sqrt(LOSS_PER_REFLECTION * sides.count()));
}

void KaleidoTile::draw(const Array<KaleidoElementRender>& pieces, const Matrix2d& viewMatrix,
                       double viewRadius) {
    graphics().clear();
    const Matrix2d pane = viewMatrix.followedBy(_reflection);
    // An outer pane leaves out pieces that miss the round view; an inner one skips that test.
    for (const KaleidoElementRender& piece : pieces)
        if (piece.isShowing() && (_place == Place::Inner || piece.inGreatCircleBounds(pane, viewRadius)))
            piece.drawClippedToPane(graphics(), pane);
}

} // namespace quillory::letter_k
