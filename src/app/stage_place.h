#pragma once

#include "app/stage_size.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace quillory {

/// A number written out in full, such as "-12.5"; nothing when there is more or less to it, or it is not
/// finite.
template <class Number>
std::optional<Number> readNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

/// Two numbers such as "120,-40".
std::optional<Point2d> readPoint(std::string_view text);

/// A place on the stage as a script names it, whatever the stage's size: `120,-40` from the centre, `@lid`
/// or `@lid+0,-80` from where a named target can be touched, `+0,-80` from where the finger is.
struct StagePlace {
    enum class Origin { Center, Target, Finger };

    /// How far the offsets reach: a stage's height is this many of them.
    static constexpr double HEIGHT = 768;

    Origin origin = Origin::Center;
    std::string target;
    Point2d offset;

    /// Nothing for text that names no place.
    static std::optional<StagePlace> read(std::string_view text);
    /// What `read` takes back to this place.
    std::string text() const;

    /// In stage units, from the finger's place and from where its target can be touched, which only a place
    /// at a target needs. Nothing when that target cannot be touched. A place beyond the stage counts as its
    /// edge.
    std::optional<Point2d> locate(const StageSize& stage, Point2d finger,
                                  std::optional<Point2d> target) const;
};

} // namespace quillory
