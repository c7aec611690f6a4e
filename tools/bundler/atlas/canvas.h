#pragma once

#include "bundler/svg/outline.h"
#include "platform/image.h"

#include <memory>

struct _cairo;

namespace quillory::bundler {

using Outlines = std::vector<Outline>;

void transformAll(Outlines& outlines, const Matrix2d& matrix);
void shiftAll(Outlines& outlines, Point2d offset);
Bounds boundsOf(const Outlines& outlines);

/// Outlines with the paint they get.
struct Mark {
    Outlines outlines;
    int color = 0xFFFFFF;
    double opacity = 1;
    double strokeWidth = 0; ///< 0 fills.
    bool isEvenOdd = false;
    bool cuts = false; ///< It takes paint away.
    std::optional<Bounds> clip;
};

/// A transparent picture to paint marks on, with smooth edges.
class Canvas {
public:
    /// The size is in pixels, and marks are measured in units.
    Canvas(int width, int height, double pixelsPerUnit);

    void paint(const Mark& mark);

    /// Where it is wholly transparent it is white, so that filtering never darkens an edge.
    Image image() const;

private:
    void trace(const Outline& outline);

    std::unique_ptr<_cairo, void (*)(_cairo*)> _context;
};

} // namespace quillory::bundler
