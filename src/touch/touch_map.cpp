/*
 * Finds by sampling, not by geometry, where a new finger would reach a named target. TargetTest
 * decides for one point whether a target of that name would get the touch; ClearanceGrid puts this
 * question to the centre of each cell, turns the answers into depths and picks the deepest centre.
 * findTarget joins the two, while drawTouchTraces does a simpler scan of its own. Nothing is kept
 * between calls, so a result holds just for the responses active at that moment.
 */
#include "touch/touch_map.h"

#include "display/frame_bounds.h"
#include "touch/touch_manager.h"

namespace quillory {
namespace {

using Responses = TouchManager::Responses;

/// The stage in square cells, each holding how far it lies inside a region; 0 is outside.
class ClearanceGrid {
public:
    // Cells inside start at the largest int, and two sweeps lower them to their distance from the
    // nearest edge. A sweep reads neighbours that it has already limited, so the largest int is
    // never added to and cannot overflow. In a block of 3 by 3 cells the outer eight end at 3 and
    // the middle one at min(3 + 3, 3 + 4) = 6.
    template <class IsInside>
    ClearanceGrid(double cellSize, IsInside isInside)
        : _cellSize(cellSize), _columns(floorToInt(FrameBounds::width / cellSize)),
          _rows(floorToInt(FrameBounds::height / cellSize)), _cells(IntArray::filled(_columns * _rows)) {
        for (int i = 0; i < _cells.count(); ++i)
            if (isInside(centerOf(i))) _cells[i] = std::numeric_limits<int>::max();
        for (int i = 0; i < _cells.count(); ++i)
            limitByNeighbors(i, -1);
        for (int i = _cells.count() - 1; i >= 0; --i)
            limitByNeighbors(i, 1);
    }

    /// Of several equally deep cells, as along a bar, the middle one.
    std::optional<Point2d> deepestPlace() const {
        const int deepest = _cells.isEmpty() ? 0 : *std::max_element(_cells.begin(), _cells.end());
        if (deepest == 0) return std::nullopt;
        Array<Point2d> places;
        Point2d sum;
        for (int i = 0; i < _cells.count(); ++i)
            if (_cells[i] == deepest) sum += places.push(centerOf(i));
        const Point2d middle = sum / places.count();
        // The mean can fall outside the region, as with a ring, so the deepest cell nearest to it
        // is taken instead.
        return std::ranges::min(places, {}, [&](Point2d place) { return pointDistance(place, middle); });
    }

private:
    /// Whole numbers in about the proportion of a square's side and diagonal.
    static constexpr int SIDE = 3;
    static constexpr int DIAGONAL = 4;

    Point2d centerOf(int index) const {
        const int row = index / _columns;
        return Point2d{index % _columns + 0.5, row + 0.5} * _cellSize;
    }

    // Beyond the stage counts as outside, so depth also falls towards the stage's border.
    int at(int column, int row) const {
        return column >= 0 && column < _columns && row >= 0 && row < _rows ? _cells[row * _columns + column]
                                                                           : 0;
    }

    /// Looks at the four neighbours that the sweep has passed: those before (-1) or after (1) the cell.
    void limitByNeighbors(int index, int side) {
        const int x = index % _columns;
        const int y = index / _columns;
        _cells[index] = std::min({_cells[index], at(x + side, y) + SIDE, at(x, y + side) + SIDE,
                                  at(x - 1, y + side) + DIAGONAL, at(x + 1, y + side) + DIAGONAL});
    }

    double _cellSize = 1;
    int _columns = 0;
    int _rows = 0;
    IntArray _cells;
};

/// Where a new finger would touch one of the active targets of a name.
class TargetTest {
public:
    explicit TargetTest(std::string_view name)
        : _candidates(TouchManager::getResponsesByDepth()), _named(_candidates.copy()) {
        // The full list stays beside the filtered one, since a target of another name may cover a
        // named one.
        _named.removeIf([&](const Ref<TouchResponse>& response) { return response->label != name; });
    }

    bool isEmpty() const { return _named.isEmpty(); }

    bool operator()(Point2d place) const {
        return std::ranges::any_of(_named, [&](const Ref<TouchResponse>& response) {
            return response->checkTargetTouch(place) &&
                   TouchManager::getAllTouchedObjects(place, _candidates).contains(response);
        });
    }

private:
    Responses _candidates;
    Responses _named;
};

} // namespace

std::optional<Point2d> TouchMap::findTarget(std::string_view name) {
    const TargetTest wins(name);
    if (wins.isEmpty()) return std::nullopt;
    // The coarse grid is quicker; the fine one follows for targets so small or narrow that no
    // centre of an 8-unit cell hits them.
    for (const double cellSize : {8, 3})
        if (const auto place = ClearanceGrid(cellSize, std::cref(wins)).deepestPlace()) return place;
    return std::nullopt;
}

bool TouchMap::touchesTarget(std::string_view name, Point2d place) {
    return TargetTest(name)(place);
}

int TouchMap::countTargets(std::string_view name) {
    Responses named = TouchManager::getResponsesByDepth();
    named.removeIf([&](const Ref<TouchResponse>& response) { return response->label != name; });
    // Two handlers on one display object, such as a letter's while it pops, are one thing to touch.
    int count = 0;
    for (int i = 0; i < named.count(); ++i) {
        // Responses without an object cannot be matched, so each counts alone: objects X, X and
        // none make 2.
        const DisplayObject* object = named[i]->getTouchInterface().getDepthHandlerArg();
        const bool seen =
            object && std::any_of(named.begin(), named.begin() + i, [&](const Ref<TouchResponse>& earlier) {
                return earlier->getTouchInterface().getDepthHandlerArg() == object;
            });
        if (!seen) ++count;
    }
    return count;
}

void TouchMap::drawTouchTraces(Graphics& graphics, const Rectangle& area, double cellSize) {
    constexpr int COLORS[] = {0xE6194B, 0x3CB44B, 0x4363D8, 0xF58231, 0x911EB4, 0x42D4F4, 0xF032E6, 0xBFEF45};
    constexpr double ALPHA = 0.5;
    const Responses responses = TouchManager::getResponsesByDepth();
    for (double y = area.y; y < area.y + area.height; y += cellSize) {
        for (double x = area.x; x < area.x + area.width; x += cellSize) {
            // Scans from the end, where the nearest target stands. A ninth target, at index 8,
            // gets the first colour again.
            int top = responses.count() - 1;
            while (top >= 0 && !responses[top]->checkTargetTouch({x + cellSize / 2, y + cellSize / 2}))
                --top;
            if (top < 0) continue;
            graphics.beginFill(COLORS[top % std::size(COLORS)], ALPHA);
            graphics.drawRect(x, y, cellSize, cellSize);
            graphics.endFill();
        }
    }
}

} // namespace quillory
