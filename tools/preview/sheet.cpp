/*
 * Lays figures out in equal cells, renders them as display objects and puts the notes on top. The
 * layout yields one matrix for each cell, and both the shapes and the notes are placed by it,
 * which is why they meet. The view has one stage unit to a pixel for the same reason. The shapes
 * pass through the renderer together, and the notes, gathered meanwhile on a separate canvas, are
 * added to the resulting image.
 */
#include "preview/sheet.h"

#include "capture/easel.h"
#include "display/shape.h"
#include "display/sprite.h"
#include "preview/annotations.h"

namespace quillory::preview {
namespace {

constexpr int WIDTH = 1440;
constexpr int HEIGHT = 1000;
constexpr double MARGIN_SHARE = 0.09;

constexpr int PAPER = 0xFBF5E9;
constexpr int SILHOUETTE = 0x24466B;
constexpr int TINTS[] = {0xE8933A, 0x3F88C5, 0x6FA53C, 0xD9587B, 0x8F6BC8, 0x2BA89A, 0xD9B42E, 0x9A6A48};
constexpr double TINT_ALPHA = 0.75;
constexpr double LINE_WIDTH = 3;

// The rows are rounded up: 5 figures in 3 columns need 2 rows, so a cell is 480 by 500.
Point2d cellSize(int count, int columns) {
    return {ratio(WIDTH, columns), ratio(HEIGHT, (count + columns - 1) / columns)};
}

// The margin is taken off both sides, which leaves 0.82 of the cell. Bounds of 200 by 100 in a
// cell of 480 by 500 give 0.82 * 2.4 = 1.968. A width or height of 0 divides to infinity, and the
// other side then decides.
double scaleToFit(const Bounds& bounds, Point2d cell) {
    return (1 - 2 * MARGIN_SHARE) * std::min(cell.x / bounds.width(), cell.y / bounds.height());
}

/// In as many columns as shows the figures largest.
std::vector<Cell> layOut(const std::vector<Figure>& figures) {
    // The bounds of all figures together give one scale and one origin, so sizes can be compared
    // and the stages of a morph keep their place from cell to cell.
    Bounds bounds = Bounds::cleared();
    for (const Figure& figure : figures)
        bounds.integrateBounds(figure.bounds());
    // A straight line is flat in only one direction and passes. Without any extent there would be
    // no finite scale.
    if (bounds.width() <= 0 && bounds.height() <= 0) throw std::runtime_error("there is nothing to show");

    const int count = static_cast<int>(figures.size());
    int columns = 1;
    // Two figures of 200 by 100 fit at 0.82 * 5 in one column but only at 0.82 * 3.6 in two, so
    // they are stacked. On a tie the fewer columns stay.
    for (int other = 2; other <= count; ++other)
        if (scaleToFit(bounds, cellSize(count, other)) > scaleToFit(bounds, cellSize(count, columns)))
            columns = other;

    const Point2d size = cellSize(count, columns);
    const double scale = scaleToFit(bounds, size);
    std::vector<Cell> cells;
    for (int i = 0; i < count; ++i) {
        const auto [row, column] = std::div(i, columns);
        const Bounds frame = Bounds{0, 0, size.x, size.y}.shift(column * size.x, row * size.y);
        // Puts the middle of the common bounds in the middle of the cell. With centres at (720,
        // 250) and (100, 50) and a scale of 4.1, the origin is (310, 45).
        const Point2d origin = frame.getCenterPoint() - bounds.getCenterPoint() * scale;
        cells.push_back({frame, {scale, 0, 0, scale, origin.x, origin.y}});
    }
    return cells;
}

/// Loops are filled. Open paths, which are spines, profiles and graphs, are drawn as lines.
Ref<Shape> shapeOf(const Figure& figure, const Cell& cell, bool isSolid) {
    auto shape = make<Shape>();
    // Position and one scale are all that is taken from the matrix, which is enough because the
    // layout neither turns nor skews.
    shape->setPosition({cell.toSheet.tx, cell.toSheet.ty});
    shape->setScaleXY(cell.toSheet.a);
    Graphics& graphics = shape->graphics();
    for (int i = 0; i < figure.group->numPaths(); ++i) {
        const BezierPath& path = *figure.group->getPaths()[i];
        // The tints go by the path's place in the group and start again with the ninth path.
        const int color = isSolid ? SILHOUETTE : TINTS[i % std::size(TINTS)];
        if (path.doLoop())
            graphics.beginFill(color, isSolid ? 1 : TINT_ALPHA);
        else
            graphics.lineStyle(LINE_WIDTH / cell.toSheet.a, color);
        path.drawWithPointDistro(graphics);
        // An open path gets its last point explicitly, so that the line reaches the end.
        if (!path.doLoop()) graphics.lineTo(*path.getLastPoint());
        graphics.endFill();
        graphics.endLine();
    }
    return shape;
}

// The frame has to be built before the picture is taken, since that only draws what the view
// already holds.
Image render(Sprite& root) {
    RenderView view;
    view.setDisplaySizeAndScale(WIDTH, HEIGHT, 1, 1);
    view.setBgColor(PAPER);
    view.buildFrame(root);
    return takePicture(view, WIDTH, HEIGHT);
}

} // namespace

Image drawSheet(const std::vector<Figure>& figures, const SheetOptions& options) {
    const std::vector<Cell> cells = layOut(figures);
    const auto root = make<Sprite>();
    root->setAsRoot();
    Annotations notes(WIDTH, HEIGHT);
    for (size_t i = 0; i < figures.size(); ++i) {
        root->addChild(shapeOf(figures[i], cells[i], options.isSolid));
        if (options.showsPoints) {
            notes.addGrid(cells[i]);
            notes.addPoints(figures[i], cells[i]);
        }
        if (options.showsLabels) notes.addLabels(figures[i], cells[i]);
        // Written last in each cell, so that the caption lies over the grid and the labels.
        notes.addCaption(figures[i], cells[i]);
    }
    Image sheet = render(*root);
    notes.layOver(sheet);
    return sheet;
}

} // namespace quillory::preview
