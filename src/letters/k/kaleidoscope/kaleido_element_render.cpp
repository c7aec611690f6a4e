/*
 * Cuts a round ornament to the mirror triangle once, then draws the result through the transform
 * of each pane. The cut leaves an outline, an image matrix and a flag for an uncut piece, which
 * the drawing reuses. An empty outline means nothing to show, so isShowing should be asked before
 * drawing: the matrix and the flag may date from an earlier frame.
 */
#include "letters/k/kaleidoscope/kaleido_element_render.h"

#include "display/graphics.h"

namespace quillory::letter_k {
namespace {

constexpr double SYMBOL_RADIUS = 75;
constexpr double SYMBOL_SIZE = 2 * SYMBOL_RADIUS;
constexpr int OUTLINE_POINTS = 36;

/// The same way up as a cut piece, or an ornament would flip on touching a mirror.
constexpr CornerCodes FROM_TOP_LEFT{2, 3, 0, 1};

} // namespace

void KaleidoElementRender::clipToBounds(const MirrorTriangle& mirrors) {
    _outline.clear();
    const bool inBounds = mirrors.contains(_piece.pos, _piece.r);
    // Stays set for good, so a piece that has been outside once is shown whenever it is in bounds.
    if (!inBounds) _hasLeftBounds = true;
    if (!inBounds || !_hasLeftBounds) return;

    static const PointArray UNIT_CIRCLE = makeCirclePoints(OUTLINE_POINTS, 1);
    for (const Point2d& direction : UNIT_CIRCLE)
        _outline.push(_piece.pos + direction * _piece.r);
    _allInside = std::ranges::all_of(_outline, [&](Point2d point) { return mirrors.contains(point); });
    if (!_allInside) mirrors.clip(_outline, _scratch);
    refreshFillMatrix();
}

void KaleidoElementRender::refreshFillMatrix() {
    const double scale = _piece.r / SYMBOL_RADIUS;
    // Puts the image's centre at the origin, so that the turn below spins it in place. With r = 30
    // the scale is 0.4, and the 150 wide image spans -30 to 30.
    _fillMatrix = {scale, 0, 0, scale, -_piece.r, -_piece.r};
    _fillMatrix.rotate(_piece.rote);
    _fillMatrix.translate(_piece.pos.x, _piece.pos.y);
}

bool KaleidoElementRender::inGreatCircleBounds(const Matrix2d& pane, double radius) const {
    // The piece's radius is used unscaled, which holds as long as a pane turns, mirrors or moves
    // without resizing.
    return pointLength(pane.transformPoint(_piece.pos)) < _piece.r + radius;
}

void KaleidoElementRender::drawClippedToPane(Graphics& graphics, const Matrix2d& pane) const {
    const Matrix2d imageToPane = _fillMatrix.followedBy(pane);
    // An uncut piece needs just the image's four corners. A cut one has its outline traced and
    // filled with the image.
    if (_allInside) return drawToPane(graphics, imageToPane);
    graphics.beginBitmapSampleFill(_imageName, _color, imageToPane);
    for (int i = 0; i < _outline.count(); ++i)
        graphics.moveOrLineTo(pane.transformPoint(_outline[i]), i == 0);
}

void KaleidoElementRender::drawToPane(Graphics& graphics, const Matrix2d& imageToPane) const {
    graphics.beginBitmapFill(_imageName, _color, 1, FROM_TOP_LEFT);
    graphics.tracePolygon({imageToPane.transformPoint({0, 0}), imageToPane.transformPoint({SYMBOL_SIZE, 0}),
                           imageToPane.transformPoint({SYMBOL_SIZE, SYMBOL_SIZE}),
                           imageToPane.transformPoint({0, SYMBOL_SIZE})});
}

} // namespace quillory::letter_k
