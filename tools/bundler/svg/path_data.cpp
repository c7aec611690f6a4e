/*
 * Turns SVG path data into outlines made of knots. read() picks the commands one by one, and
 * follow() reads their numbers relative to the pen or to zero. Curves are reduced to cubics, which
 * cubicTo() stores as handles on the knots that lineTo() adds while moving the pen. Once an
 * outline is closed, only a new move may follow. The last command and control point are kept so
 * that the smooth commands can mirror them.
 */
#include "bundler/svg/path_data.h"

#include "bundler/svg/scanner.h"

#include <fmt/format.h>

namespace quillory::bundler {
namespace {

/// How near its first point a loop may end and count as having reached it.
constexpr double CLOSING_GAP = 1e-3;

struct Arc {
    Point2d radii;
    double tilt = 0;
    bool isLarge = false;
    bool isClockwise = false;
    Point2d end;
};

class PathReader {
public:
    explicit PathReader(std::string_view text) : _scanner(text) {}

    std::vector<Outline> read() {
        char command = 0;
        while (!_scanner.atEnd()) {
            // Numbers without a letter repeat the last command, except that further pairs after a
            // move are lines: "M0 0 5 5" draws a line to (5, 5).
            if (!_scanner.atNumber())
                command = _scanner.character();
            else if (command == 'M' || command == 'm')
                command = command == 'M' ? 'L' : 'l';
            else if (command == 'Z' || command == 'z')
                _scanner.fail("a command");
            follow(command);
        }
        if (_outlines.empty()) _scanner.fail("M");
        return std::move(_outlines);
    }

private:
    void follow(char command) {
        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
        // This also guards the calls of back() further down: past it, any command but M has an
        // open outline with at least one knot, as moveTo() adds the first.
        if (kind != 'M' && (_outlines.empty() || _outlines.back().isLoop))
            throw SyntaxError("an outline starts with M");
        // Capital letters measure from zero, small ones from the pen. The origin stays fixed while
        // a command's points are read, so all three points of a "c" are relative to the same
        // place.
        _origin = command == kind ? Point2d() : _pen;
        switch (kind) {
        case 'M': moveTo(point()); break;
        case 'L': lineTo(point()); break;
        case 'H': lineTo({_origin.x + _scanner.number(), _pen.y}); break;
        case 'V': lineTo({_pen.x, _origin.y + _scanner.number()}); break;
        // Braces evaluate their items from left to right, so the points are read in the order of
        // the text. Arguments in plain parentheses would not promise that.
        case 'C': cubicTo({_pen, point(), point(), point()}); break;
        case 'S': cubicTo({_pen, reflectedAfter("CS"), point(), point()}); break;
        case 'Q': quadraticThrough(point()); break;
        case 'T': quadraticThrough(reflectedAfter("QT")); break;
        case 'A':
            // The radii are sizes, so they are read from the scanner directly, without the origin
            // that point() adds.
            arcTo({_scanner.point(), degreesToRadians(_scanner.number()), _scanner.flag(), _scanner.flag(),
                   point()});
            break;
        case 'Z': close(); break;
        default: throw SyntaxError(fmt::format("there is no path command \"{}\"", command));
        }
        // Set last, because reflectedAfter() needs the kind of the command before this one.
        _lastKind = kind;
    }

    Point2d point() { return _origin + _scanner.point(); }

    // Mirrors the last control point about the pen: with the pen at (10, 0) and the control at (8,
    // 3) it gives (12, -3). After a command of another kind the pen itself serves.
    Point2d reflectedAfter(std::string_view kinds) const {
        return kinds.find(_lastKind) == kinds.npos ? _pen : _pen * 2 - _lastControl;
    }

    void moveTo(Point2d start) {
        _outlines.emplace_back();
        lineTo(start);
    }

    void lineTo(Point2d end) {
        _outlines.back().knots.push_back({end});
        _pen = end;
    }

    void cubicTo(const Cubic& cubic) {
        // Must come before lineTo(), while the last knot and the pen are still the start of the
        // curve. The incoming handle below is measured from the pen's new place.
        _outlines.back().knots.back().out = cubic.startHandle - _pen;
        lineTo(cubic.end);
        _outlines.back().knots.back().in = cubic.endHandle - _pen;
        _lastControl = cubic.endHandle;
    }

    void quadraticThrough(Point2d control) {
        const Point2d end = point();
        // A cubic matches a quadratic when its handles reach two thirds of the way from each end
        // to the control point.
        cubicTo({_pen, blendPoint2d(_pen, control, 2.0 / 3), blendPoint2d(end, control, 2.0 / 3), end});
        // Replaces the cubic handle that cubicTo() stored, since a following T mirrors the
        // quadratic's own control point.
        _lastControl = control;
    }

    /// Works in the plane in which the ellipse is a unit circle.
    void arcTo(const Arc& arc) {
        // With a zero radius the matrix below could not be inverted, and equal ends give a chord
        // without direction.
        if (arc.radii.x == 0 || arc.radii.y == 0 || arc.end == _pen) return lineTo(arc.end);
        Matrix2d toStage{std::abs(arc.radii.x), 0, 0, std::abs(arc.radii.y)};
        toStage.rotate(arc.tilt);
        // Half the chord, measured in radii. Above 1 the ellipse cannot reach both ends, so it
        // grows: radii of 5 for ends 20 apart give 2 and become 10.
        const double shortfall = pointLength(toStage.inverted().transformPoint(arc.end - _pen)) / 2;
        if (shortfall > 1) toStage.scale(shortfall, shortfall);

        const Point2d from = toStage.inverted().transformPoint(_pen);
        const Point2d chord = toStage.inverted().transformPoint(arc.end) - from;
        // Rounding can leave half the chord just above 1, for which asin() would give NaN.
        const double shortSweep = 2 * std::asin(std::min(1.0, pointLength(chord) / 2));
        const double sweep = (arc.isLarge ? TWO_PI - shortSweep : shortSweep) * signFromBool(arc.isClockwise);
        // A quarter turn with positive sweep from (1, 0) to (0, 1) has a chord at 135 degrees, so
        // it starts at 135 - 45 - 90 = 0 and its centre is the origin.
        const double startAngle = vectorAngle(chord) - sweep / 2 - std::copysign(HALF_PI, sweep);
        const Point2d centre = from - polarToPoint(1, startAngle);

        constexpr double ROUNDED_COORDINATES = 0.01;
        // One cubic for each quarter turn begun. The allowance keeps a sweep of 90.5 degrees, a
        // quarter turn with rounded coordinates, from taking two.
        const int pieces = std::max(1, ceilToInt(std::abs(sweep) / HALF_PI - ROUNDED_COORDINATES));
        // The handle length for an arc of a unit circle, about 0.552 for a quarter turn. It takes
        // the sign of the sweep, so handles point along the travel.
        const double reach = 4.0 / 3 * std::tan(sweep / pieces / 4);
        const auto beside = [&](int piece, double along) {
            return toStage.transformPoint(centre +
                                          rotatePoint({1, along}, startAngle + sweep * piece / pieces));
        };
        // The last piece ends on the given point itself, so that rounding does not carry over into
        // later commands.
        for (int i = 1; i <= pieces; ++i)
            cubicTo({_pen, beside(i - 1, reach), beside(i, -reach), i == pieces ? arc.end : beside(i, 0)});
    }

    void close() {
        std::vector<Knot>& knots = _outlines.back().knots;
        // An end that has come back to the start is merged into the first knot, which takes over
        // its incoming handle. Otherwise the segment from the last knot to the first closes the
        // loop with a line.
        if (knots.size() > 1 && pointDistance(knots.front().at, _pen) < CLOSING_GAP) {
            knots.front().in = knots.back().in;
            knots.pop_back();
        }
        _outlines.back().isLoop = true;
        // A relative move after the loop is measured from its first point.
        _pen = knots.front().at;
    }

    Scanner _scanner;
    std::vector<Outline> _outlines;
    Point2d _pen;
    Point2d _origin;
    Point2d _lastControl;
    char _lastKind = 'M';
};

} // namespace

std::vector<Outline> parsePathData(std::string_view text) {
    return PathReader(text).read();
}

} // namespace quillory::bundler
