#pragma once

#include "bundler/atlas/font.h"
#include "preview/figure.h"

namespace quillory::preview {

/// A figure's place on the sheet, in pixels.
struct Cell {
    Bounds frame;
    Matrix2d toSheet;
};

/// What is written and marked over the figures.
class Annotations {
public:
    Annotations(int width, int height) : _canvas(width, height, 1) {}

    void addCaption(const Figure& figure, const Cell& cell);

    /// Ruled lines, numbered in the drawing's units.
    void addGrid(const Cell& cell);
    void addPoints(const Figure& figure, const Cell& cell);
    void addLabels(const Figure& figure, const Cell& cell);

    void layOver(Image& sheet) const;

private:
    void write(std::string_view text, Point2d at, int color);
    void line(Point2d from, Point2d to, double opacity);
    void dot(Point2d at, double radius, int color);

    bundler::Canvas _canvas;
    bundler::Font _font;
};

} // namespace quillory::preview
