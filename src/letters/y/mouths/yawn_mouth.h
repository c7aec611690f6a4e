#pragma once

#include "display/shape.h"
#include "display/sprite.h"
#include "threedee/forms/three_dee_loose_shape.h"
#include "touch/multi_depth_handler.h"

#include <array>

namespace quillory {
class BezierPath;
class DisplayLetter;
class DisplayLetterSection;
class Palette;
} // namespace quillory

namespace quillory::letter_y {

/// Where a mouth lies on its arm's outline, in the outline's own sample fractions.
struct MouthSpan {
    double start = 0;
    double length = 0; ///< Signed: a mouth may run against the outline.
    int direction = 1;
    double tongueProg = 0.7; ///< How far along the mouth the tongue comes to rest.
};

/// A dark opening in the side of an arm: two lips that follow the outline and part in depth, with a tongue
/// seen through them.
class YawnMouth : public Object {
public:
    static constexpr int NUM_SLICES = 50;

    YawnMouth(const Ref<ThreeDeePoint>& anchor, MouthSpan span, const Palette& palette);

    /// Lays the lips along the outline and opens them by `prog`.
    void onLetterUpdate(const BezierPath& path, double prog);
    void customRender(const ThreeDeeTransform& transform);

    /// Sorts each piece among the letter's sides at the depth of the nearest side that it covers.
    void attachSidesToLetter(DisplayLetter& letter, const DisplayLetterSection& section);
    void removeSidesFromLetter(DisplayLetter& letter);
    void setVisible(bool visible);

private:
    static constexpr double TONGUE_RADIUS = 35;
    static constexpr double TONGUE_DEPTH = 25;
    static constexpr double TONGUE_REST_INSET = 100;
    static constexpr double TONGUE_OPEN_INSET = 25;

    double fracAt(double along) const { return _span.start + _span.length * along; }
    void placeTongue(const BezierPath& path, double opening);
    void drawMask();

    MouthSpan _span;
    ThreeDeePointList _lipsLeft;
    ThreeDeePointList _lipsRight;
    Array<Ref<ThreeDeeLooseShape>> _shapes;
    Ref<Sprite> _tongueShell = make<Sprite>();
    std::array<Ref<ThreeDeePoint>, 2> _tonguePoints; ///< Behind, then in front.
    std::array<Ref<Shape>, 2> _tongueShapes;
    Ref<Shape> _tongueMask = make<Shape>();
    Array<Ref<MultiDepthHandler>> _depthHandlers;
};

} // namespace quillory::letter_y
