#include "bundler/svg/smoothing.h"

#include <algorithm>

namespace quillory::bundler {
namespace {

/// Each round at least halves the error.
constexpr int RELAXATION_ROUNDS = 80;

/// A segment, by the angles between its chord and the curve at both ends. A bow has two of one sign.
struct Span {
    Point2d chord;
    bool isFree = false;
    bool startsAtCorner = false;
    double leaving = 0;
    double arriving = 0;
};

/// The length of a handle as a share of its chord.
double handleShare(double near, double far) {
    const double sinNear = std::sin(near);
    const double sinFar = std::sin(far);
    const double skew = (sinNear - sinFar / 16) * (sinFar - sinNear / 16) * (std::cos(near) - std::cos(far));
    const double straightness =
        (std::numbers::phi - 1) * std::cos(near) + (2 - std::numbers::phi) * std::cos(far);
    return std::min(4.0, (2 + std::numbers::sqrt2 * skew) / (3 * (1 + straightness)));
}

Span spanOf(const Cubic& cubic, bool isStraight) {
    Span span{cubic.end - cubic.start};
    span.isFree = !isStraight && !cubic.hasHandles() && span.chord != Point2d();
    if (!cubic.hasHandles()) return span;

    constexpr double NUDGE = 1e-4;
    const double heading = vectorAngle(span.chord);
    span.leaving = angleDifference(vectorAngle(cubic.pointAt(NUDGE) - cubic.start), heading);
    span.arriving = angleDifference(heading, vectorAngle(cubic.end - cubic.pointAt(1 - NUDGE)));
    return span;
}

/// Shares the turn at a knot between the spans on either side, so that they bend equally there. At a corner
/// each becomes an arc of a circle instead.
void relax(Span& before, Span& after) {
    if (after.startsAtCorner || before.chord == Point2d() || after.chord == Point2d()) {
        if (before.isFree) before.arriving = before.leaving;
        if (after.isFree) after.leaving = after.arriving;
        return;
    }
    const double turn = angleDifference(vectorAngle(after.chord), vectorAngle(before.chord));
    if (before.isFree && after.isFree) {
        const double share =
            pointLength(after.chord) / (pointLength(before.chord) + pointLength(after.chord));
        after.leaving = (1 - share) * after.arriving / 2 - share * (turn + before.leaving / 2);
    } else if (after.isFree) {
        after.leaving = -turn - before.arriving;
    }
    if (before.isFree) before.arriving = -turn - after.leaving;
}

} // namespace

void smooth(Outline& outline, const std::vector<int>& corners, const std::vector<int>& straights) {
    const int count = outline.numSegments();
    std::vector<Span> spans;
    for (int i = 0; i < count; ++i) {
        spans.push_back(spanOf(outline.segment(i), std::ranges::count(straights, i) > 0));
        spans.back().startsAtCorner = std::ranges::count(corners, i) > 0 || (i == 0 && !outline.isLoop);
    }
    for (int round = 0; round < RELAXATION_ROUNDS; ++round)
        for (int i = 0; i < count; ++i)
            relax(spans[wrapIndex(i - 1, count)], spans[i]);

    for (int i = 0; i < count; ++i) {
        const Span& span = spans[i];
        if (!span.isFree || (span.leaving == 0 && span.arriving == 0)) continue;
        outline.knot(i).out =
            rotatePoint(span.chord, span.leaving) * handleShare(span.leaving, span.arriving);
        outline.knot(i + 1).in =
            rotatePoint(-span.chord, -span.arriving) * handleShare(span.arriving, span.leaving);
    }
}

} // namespace quillory::bundler
