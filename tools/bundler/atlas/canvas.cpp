#include "bundler/atlas/canvas.h"

#include "display/color_tools.h"

#include <cairo.h>
#include <cstring>

namespace quillory::bundler {
namespace {

cairo_t* newContext(int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* context = cairo_create(surface);
    cairo_surface_destroy(surface);
    return context;
}

} // namespace

void transformAll(Outlines& outlines, const Matrix2d& matrix) {
    for (Outline& outline : outlines)
        outline.transform(matrix);
}

void shiftAll(Outlines& outlines, Point2d offset) {
    transformAll(outlines, {1, 0, 0, 1, offset.x, offset.y});
}

Bounds boundsOf(const Outlines& outlines) {
    Bounds bounds = Bounds::cleared();
    for (const Outline& outline : outlines)
        for (const Point2d point : outline.flatten(0.02))
            bounds.integratePoint(point);
    return bounds;
}

Canvas::Canvas(int width, int height, double pixelsPerUnit)
    : _context(newContext(width, height), cairo_destroy) {
    cairo_scale(_context.get(), pixelsPerUnit, pixelsPerUnit);
    cairo_set_tolerance(_context.get(), 0.02);
    cairo_set_line_cap(_context.get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(_context.get(), CAIRO_LINE_JOIN_ROUND);
}

void Canvas::trace(const Outline& outline) {
    cairo_move_to(_context.get(), outline.knot(0).at.x, outline.knot(0).at.y);
    for (int i = 0; i < outline.numSegments(); ++i) {
        const auto [start, first, second, end] = outline.segment(i);
        cairo_curve_to(_context.get(), first.x, first.y, second.x, second.y, end.x, end.y);
    }
    if (outline.isLoop) cairo_close_path(_context.get());
}

void Canvas::paint(const Mark& mark) {
    cairo_t* context = _context.get();
    cairo_reset_clip(context);
    if (mark.clip) {
        trace(rectangleOutline(*mark.clip));
        cairo_clip(context);
    }
    for (const Outline& outline : mark.outlines)
        trace(outline);
    const auto [red, green, blue] = ColorTools::unpack(mark.color);
    cairo_set_source_rgba(context, ratio(red, 255), ratio(green, 255), ratio(blue, 255), mark.opacity);
    cairo_set_operator(context, mark.cuts ? CAIRO_OPERATOR_DEST_OUT : CAIRO_OPERATOR_OVER);
    cairo_set_fill_rule(context, mark.isEvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    cairo_set_line_width(context, mark.strokeWidth);
    if (mark.strokeWidth > 0)
        cairo_stroke(context);
    else
        cairo_fill(context);
}

Image Canvas::image() const {
    cairo_surface_t* surface = cairo_get_target(_context.get());
    cairo_surface_flush(surface);
    const unsigned char* premultiplied = cairo_image_surface_get_data(surface);

    Image image{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
    image.pixels.resize(image.offsetOf(0, image.height));
    for (size_t at = 0; at < image.pixels.size(); at += Image::CHANNELS) {
        std::uint32_t argb = 0;
        std::memcpy(&argb, premultiplied + at, sizeof argb);
        const unsigned alpha = argb >> 24;
        for (int channel = 0; channel < 3; ++channel)
            image.pixels[at + channel] = alpha == 0 ? 255 : (argb >> (16 - 8 * channel) & 0xFF) * 255 / alpha;
        image.pixels[at + 3] = alpha;
    }
    return image;
}

} // namespace quillory::bundler
