/*
 * Reads SVG attribute values piece by piece and combines transform lists into one matrix. A
 * Scanner holds a view of the unread rest of the text, so the text must outlive it. Reads skip
 * separators through atEnd() and then cut off what they took, and a failed one throws a
 * SyntaxError that quotes the rest. parseTransform() gathers each step's name and numbers this way
 * and hands them to transformStep().
 */
#include "bundler/svg/scanner.h"

#include <charconv>
#include <fmt/format.h>

namespace quillory::bundler {
namespace {

Matrix2d rotation(double degrees, Point2d centre) {
    Matrix2d matrix;
    matrix.translate(-centre.x, -centre.y);
    matrix.rotate(degreesToRadians(degrees));
    matrix.translate(centre.x, centre.y);
    return matrix;
}

Matrix2d transformStep(std::string_view name, const std::vector<double>& v) {
    const size_t count = v.size();
    if (name == "matrix" && count == 6) return {v[0], v[1], v[2], v[3], v[4], v[5]};
    if (name == "translate" && (count == 1 || count == 2)) return {1, 0, 0, 1, v[0], count == 2 ? v[1] : 0};
    // With one number v.back() is v[0] again, so scale(2) doubles both axes, while translate(2)
    // leaves y alone.
    if (name == "scale" && (count == 1 || count == 2)) return {v[0], 0, 0, v.back()};
    if (name == "rotate" && count == 1) return rotation(v[0], {});
    if (name == "rotate" && count == 3) return rotation(v[0], {v[1], v[2]});
    if (name == "skewX" && count == 1) return {1, 0, std::tan(degreesToRadians(v[0])), 1};
    if (name == "skewY" && count == 1) return {1, std::tan(degreesToRadians(v[0])), 0, 1};
    throw SyntaxError(fmt::format("there is no transform \"{}\" of {} numbers", name, count));
}

} // namespace

bool Scanner::atEnd() {
    // When only separators are left the search gives npos, which the minimum turns into dropping
    // them all.
    _rest.remove_prefix(std::min(_rest.find_first_not_of(" ,\t\r\n"), _rest.size()));
    return _rest.empty();
}

// Looks at one character only, so a lone "-" passes here and fails in number().
bool Scanner::atNumber() {
    return !atEnd() && std::string_view("0123456789+-.").find(_rest.front()) != _rest.npos;
}

bool Scanner::take(std::string_view text) {
    // Separators are dropped even when the text does not come next.
    if (atEnd() || !_rest.starts_with(text)) return false;
    _rest.remove_prefix(text.size());
    return true;
}

char Scanner::character() {
    if (atEnd()) fail("more");
    const char first = _rest.front();
    _rest.remove_prefix(1);
    return first;
}

double Scanner::number() {
    if (!atNumber()) fail("a number");
    // std::from_chars() accepts a minus sign but no plus.
    take("+");
    double value = 0;
    // Stops at the first character that cannot continue the number, so "10-5" reads as 10 and -5,
    // and "1.5.5" as 1.5 and .5.
    const auto [end, error] = std::from_chars(_rest.begin(), _rest.end(), value);
    if (error != std::errc() || !std::isfinite(value)) fail("a number");
    _rest.remove_prefix(end - _rest.begin());
    return value;
}

Point2d Scanner::point() {
    // Braces fix the order, so x is read before y.
    return {number(), number()};
}

// Takes a single digit: from "0110" two calls give 0 and 1 and leave 10 for the next number.
bool Scanner::flag() {
    if (take("1")) return true;
    if (!take("0")) fail("0 or 1");
    return false;
}

std::vector<double> Scanner::numbers() {
    std::vector<double> values;
    while (atNumber())
        values.push_back(number());
    return values;
}

void Scanner::fail(std::string_view expected) const {
    if (_rest.empty()) throw SyntaxError(fmt::format("expected {} at the end", expected));
    throw SyntaxError(fmt::format("expected {} at \"{}\"", expected, _rest.substr(0, 24)));
}

Matrix2d parseTransform(std::string_view text) {
    Scanner scanner(text);
    Matrix2d whole;
    while (!scanner.atEnd()) {
        std::string name;
        // A missing bracket ends in character() throwing once the text runs out.
        while (!scanner.take("("))
            name += scanner.character();
        // The step written last applies first: "translate(10) scale(2)" takes x = 1 to 2 and then
        // to 12.
        whole = transformStep(name, scanner.numbers()).followedBy(whole);
        if (!scanner.take(")")) scanner.fail("\")\"");
    }
    return whole;
}

} // namespace quillory::bundler
