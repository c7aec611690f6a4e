#pragma once

#include "geometry/matrix2d.h"

#include <stdexcept>
#include <string_view>
#include <vector>

namespace quillory::bundler {

/// A fault within an attribute's value. Whoever knows the element turns it into a ContentError.
class SyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the numbers and letters of an SVG attribute, passing over spaces and commas.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool atEnd();
    bool atNumber();

    /// Takes the text if it comes next.
    bool take(std::string_view text);
    char character();
    double number();
    Point2d point();

    /// A lone 0 or 1, which needs nothing to part it from what follows.
    bool flag();

    /// As many as come next.
    std::vector<double> numbers();

    [[noreturn]] void fail(std::string_view expected) const;

private:
    std::string_view _rest;
};

/// The value of a `transform` attribute.
Matrix2d parseTransform(std::string_view text);

} // namespace quillory::bundler
