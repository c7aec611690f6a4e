#pragma once

#include "letters/k/kaleidoscope/kaleido_layer.h"
#include "letters/k/kaleidoscope/mirror_triangle.h"

#include <string_view>

namespace quillory {
class Graphics;
} // namespace quillory

namespace quillory::letter_k {

/// Draws one piece as a coloured ornament. It is cut to the mirrors once a frame, and then drawn in every
/// pane.
class KaleidoElementRender {
public:
    /// The piece and the name must outlive it.
    KaleidoElementRender(const KaleidoElement& piece, std::string_view imageName, int color)
        : _piece(piece), _imageName(imageName), _color(color) {}

    /// A piece that starts between the mirrors stays unseen until it has been outside them.
    void clipToBounds(const MirrorTriangle& mirrors);

    bool isShowing() const { return _outline.count() > 2; }
    /// Whether any of it, as the pane shows it, is within a radius of the view's centre.
    bool inGreatCircleBounds(const Matrix2d& pane, double radius) const;
    void drawClippedToPane(Graphics& graphics, const Matrix2d& pane) const;

private:
    void drawToPane(Graphics& graphics, const Matrix2d& imageToPane) const;
    void refreshFillMatrix();

    const KaleidoElement& _piece;
    std::string_view _imageName;
    int _color = 0;

    PointArray _outline;
    PointArray _scratch;
    Matrix2d _fillMatrix; ///< From the image to the chamber.
    bool _allInside = false;
    bool _hasLeftBounds = false;
};

} // namespace quillory::letter_k
