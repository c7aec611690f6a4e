/*
 * Reads, writes and locates the places that scripts name: read splits the text into an origin and
 * an offset, text joins them again, and locate turns them into a point on a stage of any size.
 */
#include "app/stage_place.h"

#include <fmt/core.h>

namespace quillory {

// Splits at the first comma, so "1,2,3" fails when readNumber meets the second.
std::optional<Point2d> readPoint(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto x = readNumber<double>(text.substr(0, comma));
    const auto y = readNumber<double>(text.substr(comma + 1));
    return x && y ? std::optional(Point2d{*x, *y}) : std::nullopt;
}

std::optional<StagePlace> StagePlace::read(std::string_view text) {
    StagePlace place;
    if (text.starts_with('@')) {
        place.origin = Origin::Target;
        // For "@lid+0,-80" find gives 4 and the name is 3 long; without a plus the count stays
        // huge and substr takes the rest.
        place.target = text.substr(1, text.find('+') - 1);
        if (place.target.empty() || place.target.find(',') != std::string::npos) return std::nullopt;
        text.remove_prefix(1 + place.target.size());
        if (text.empty()) return place;
    } else if (text.starts_with('+')) {
        place.origin = Origin::Finger;
    }
    // The plus of a target or finger place is still there and is skipped.
    const std::optional<Point2d> offset = readPoint(text.substr(place.origin == Origin::Center ? 0 : 1));
    if (!offset) return std::nullopt;
    place.offset = *offset;
    return place;
}

std::string StagePlace::text() const {
    const std::string point = fmt::format("{},{}", offset.x, offset.y);
    switch (origin) {
    case Origin::Center: return point;
    case Origin::Finger: return "+" + point;
    case Origin::Target: break;
    }
    return offset == Point2d{} ? "@" + target : fmt::format("@{}+{}", target, point);
}

std::optional<Point2d> StagePlace::locate(const StageSize& stage, Point2d finger,
                                          std::optional<Point2d> targetPlace) const {
    std::optional<Point2d> from = Point2d{stage.width / 2, stage.height / 2};
    if (origin == Origin::Finger) from = finger;
    if (origin == Origin::Target) from = targetPlace;
    if (!from) return std::nullopt;
    // On a stage 577 high, an offset of -80 becomes -80 * 577 / 768, about -60.
    return stage.clamp(*from + offset * (stage.height / HEIGHT));
}

} // namespace quillory
