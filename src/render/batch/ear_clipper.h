#pragma once

#include "display/ear_cut.h"
#include "runtime/points.h"

#include <array>
#include <span>
#include <vector>

namespace quillory {

/// Cuts a concave outline into triangles. The outline may repeat points, and may reach holes through seams.
class EarClipper {
public:
    using Triangle = EarCut::Triangle;

    /// False when the triangles would not have the outline's area, as when it crosses itself; the cut is then
    /// left empty.
    bool triangulate(std::span<const Point2d> outline, EarCut& cut);

    /// Whether the triangles cut from an outline of as many points cover this one just as well: none of them
    /// is turned over, and no seam has opened. An outline that only bends keeps its cut so.
    static bool stillCovers(const EarCut& cut, std::span<const Point2d> outline);

private:
    /// A point of what is left of the outline.
    struct Corner {
        Point2d place;
        int previous = 0;
        int next = 0;
        double turn = 0;    ///< Twice the area of its triangle; negative at a reflex corner.
        bool isCut = false; ///< The edge to the next corner is a side of a triangle already made.
    };

    /// A corner that is not convex. Only these can poke into an ear.
    struct Dent {
        double y = 0;
        int corner = 0;
    };
    using Dents = std::vector<Dent>;

    /// A corner between its neighbours. The edge from the last point to the first is the cut.
    using Ear = std::array<Point2d, 3>;

    void link(std::span<const Point2d> outline, bool reversed);
    void measure(int index);
    Dents::const_iterator firstDentFrom(double y) const;
    void addDent(int index);
    void removeDent(int index);
    bool isEar(int index) const;
    bool pokesInto(const Corner& dent, const Ear& ear) const;
    int findEar(int start) const;
    int findSlightestCorner(int start) const;
    void clip(int index, EarCut& cut);

    Array<Corner> _corners;
    Dents _dents;      ///< In order of y.
    double _noise = 0; ///< Turns smaller than this are rounding errors.
    double _slack = 0; ///< And so are distances smaller than this.
};

} // namespace quillory
