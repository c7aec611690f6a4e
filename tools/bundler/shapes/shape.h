#pragma once

#include "bundler/content.h"
#include "bundler/svg/outline.h"

#include <optional>
#include <pugixml.hpp>

namespace quillory::bundler {

/// A path on its way into the bundle.
struct ShapePath {
    std::string label;
    Outline outline;

    /// For each segment; 0 where the artist leaves it open.
    std::vector<int> samples;
    std::optional<double> zoom;
    double step = INF;

    /// In segments from the first point.
    std::optional<double> start;

    /// Paths that are alike are of one family.
    int family = 0;
    bool isGraph = false;

    /// Where it is written, and its name there.
    Place place;
    std::string title;

    [[noreturn]] void fail(std::string_view message) const;
};

struct RegPoint {
    std::string label;
    Point2d at;
};

/// A bezier group or a letter's form.
struct Shape {
    std::vector<ShapePath> paths;
    std::vector<RegPoint> points;

    const ShapePath* findPath(std::string_view label) const;

    /// Fills a group element of the bundle's files.
    void writeInto(pugi::xml_node group) const;
};

/// Gives paths that are alike the same sample counts, enough for each of them, and lets those without point
/// labels or a start take the others'.
void settleFamily(const std::vector<ShapePath*>& family);

} // namespace quillory::bundler
