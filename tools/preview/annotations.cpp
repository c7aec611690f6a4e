/*
 * Draws grids, points, labels and captions on a canvas of their own, which is laid over the
 * finished sheet at the end. Positions in a drawing go through the cell's matrix, while text
 * sizes, offsets and line widths are given in sheet pixels and so stay the same at every scale.
 * All marks come down to three helpers for text, lines and dots, which paint at once, so what is
 * added later covers what came before.
 */
#include "preview/annotations.h"

#include <fmt/format.h>

namespace quillory::preview {
namespace {

constexpr int INK = 0x202020;
constexpr int FAINT_INK = 0x808080;
constexpr int PATH_INK = 0x10409A;
constexpr int POINT_INK = 0xB01030;
constexpr double TEXT_SIZE = 19;
constexpr double CLOSEST_RULING = 55;

/// A point's number and its label stand at these offsets from it.
constexpr Point2d ABOVE{5, -5};
constexpr Point2d BELOW{5, 17};

/// The smallest round number of units that leaves room between two lines.
double rulingFor(double scale) {
    const double decade = std::pow(10, std::floor(std::log10(CLOSEST_RULING / scale)));
    for (const double multiple : {1, 2, 5})
        if (decade * multiple * scale >= CLOSEST_RULING) return decade * multiple;
    return decade * 10;
}

} // namespace

void Annotations::addCaption(const Figure& figure, const Cell& cell) {
    int samples = 0;
    for (const Ref<BezierPath>& path : figure.group->getPaths())
        samples += path->totalDistroPoints();
    write(fmt::format("{} ({} samples)", figure.caption, samples), {cell.frame.xMin + 8, cell.frame.yMax - 8},
          INK);
}

void Annotations::addGrid(const Cell& cell) {
    const Bounds& frame = cell.frame;
    const double ruling = rulingFor(cell.toSheet.a);
    // The frame's corners are taken back into drawing units and counted in rulings, so that the
    // loops can run over whole numbers. Each line's place is computed from its number, which keeps
    // rounding errors from adding up.
    const Point2d first = cell.toSheet.inverted().transformPoint({frame.xMin, frame.yMin}) / ruling;
    const Point2d last = cell.toSheet.inverted().transformPoint({frame.xMax, frame.yMax}) / ruling;
    for (int i = ceilToInt(first.x + 0.5); i < last.x - 0.5; ++i) {
        const double x = cell.toSheet.transformPoint({i * ruling, 0}).x;
        line({x, frame.yMin}, {x, frame.yMax}, i == 0 ? 0.4 : 0.1);
        write(fmt::format("{:g}", i * ruling), Point2d{x, frame.yMin} + BELOW, FAINT_INK);
    }
    for (int i = ceilToInt(first.y + 0.5); i < last.y - 0.5; ++i) {
        const double y = cell.toSheet.transformPoint({0, i * ruling}).y;
        line({frame.xMin, y}, {frame.xMax, y}, i == 0 ? 0.4 : 0.1);
        write(fmt::format("{:g}", i * ruling), Point2d{frame.xMin, y} + ABOVE, FAINT_INK);
    }
}

void Annotations::addPoints(const Figure& figure, const Cell& cell) {
    for (const Ref<BezierPath>& path : figure.group->getPaths())
        for (int i = 0; i < path->getPoints().count(); ++i) {
            const BezierPathPoint& point = *path->getPoint(i);
            const Point2d at = cell.toSheet.transformPoint(point);
            // Both handles are joined to their point, and the dot is painted after them so that it
            // stays on top. The larger dot marks where the path starts.
            for (const int handle : {0, 1})
                line(at, cell.toSheet.transformPoint(point.getHandlePos(handle)), 0.45);
            dot(at, i == 0 ? 5 : 3, INK);
            write(std::to_string(i), at + ABOVE, INK);
        }
}

void Annotations::addLabels(const Figure& figure, const Cell& cell) {
    const auto mark = [&](std::string_view label, Point2d point) {
        dot(cell.toSheet.transformPoint(point), 4, POINT_INK);
        write(label, cell.toSheet.transformPoint(point) + BELOW, POINT_INK);
    };
    // Three things are named here: the path in the middle of its bounds, those of its points that
    // have a label, and the registration points, which look the same as labelled points.
    for (const Ref<BezierPath>& path : figure.group->getPaths()) {
        write(path->label, cell.toSheet.transformPoint(path->getBounds().getCenterPoint()), PATH_INK);
        for (const Ref<BezierPathPoint>& point : path->getPoints())
            if (!point->label.empty()) mark(point->label, *point);
    }
    for (int i = 0; i < figure.regPoints->getLength(); ++i)
        mark(figure.regPoints->getKeyAtIndex(i), *figure.regPoints->getObjectAtIndex(i));
}

// Mixes each colour channel by the note's alpha: 200 under a note of 32 with alpha 51 becomes 200
// - 168 * 51 / 255 = 167. The sheet's own alpha is left alone. One index runs through both images,
// so they must have the same size.
void Annotations::layOver(Image& sheet) const {
    const Image notes = _canvas.image();
    for (size_t at = 0; at < sheet.pixels.size(); at += Image::CHANNELS)
        for (size_t channel = at; channel < at + 3; ++channel)
            sheet.pixels[channel] +=
                (notes.pixels[channel] - sheet.pixels[channel]) * notes.pixels[at + 3] / 255;
}

void Annotations::write(std::string_view text, Point2d at, int color) {
    bundler::Outlines outlines = _font.setText(text, TEXT_SIZE);
    bundler::shiftAll(outlines, at);
    // The wide, faint stroke goes first as a border that sets the text off from the drawing.
    // Painted second, it would cover the letters.
    _canvas.paint({.outlines = outlines, .opacity = 0.8, .strokeWidth = 3});
    _canvas.paint({outlines, color});
}

void Annotations::line(Point2d from, Point2d to, double opacity) {
    _canvas.paint({{bundler::Outline{{{from}, {to}}}}, INK, opacity, 1});
}

// A stroke from the point to itself, as wide as the dot: radius 4 gives a width of 8.
void Annotations::dot(Point2d at, double radius, int color) {
    _canvas.paint({{bundler::Outline{{{at}, {at}}}}, color, 1, 2 * radius});
}

} // namespace quillory::preview
