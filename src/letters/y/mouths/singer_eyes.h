#pragma once

#include "threedee/forms/three_dee_disc.h"
#include "touch/multi_depth_handler.h"

#include <array>

namespace quillory {
class BezierPath;
class DisplayLetter;
class DisplayLetterSection;
class Palette;
} // namespace quillory

namespace quillory::letter_y {

/// Two round dark eyes with a glint, set side by side into an arm's wall just past its mouth: as the arm
/// turns that wall to the viewer, a face looks out of it with the mouth open below.
class SingerEyes : public Object {
public:
    /// `frac` is where along the arm's outline the eyes sit, in the outline's own sample fractions.
    SingerEyes(const Ref<ThreeDeePoint>& anchor, double frac, const Palette& palette);

    /// Sets the eyes on the outline, growing to their size as the mouth opens by `prog`.
    void onLetterUpdate(const BezierPath& path, double prog);
    void customRender(const ThreeDeeTransform& transform);

    /// Sorts the eyes just above the wall they lie on.
    void attachToLetter(DisplayLetter& letter, const DisplayLetterSection& section);
    void removeFromLetter(DisplayLetter& letter);
    void setVisible(bool visible);

private:
    static constexpr double RADIUS = 19;
    static constexpr double SPACING = 46; ///< Each eye's depth off the letter's middle.
    static constexpr double GLINT_SIZE = 0.36;
    static constexpr double GLINT_UP = 0.4; ///< How far up the wall the glint lies from the eye's middle...
    static constexpr double GLINT_FORWARD = 0.25; ///< ...and toward the letter's front, in eye radii.
    /// How much of the outline either side of the eyes' place they may cover: the face below them is sampled
    /// more sparsely than the crown above.
    static constexpr double SPREAD = 0.04;
    static constexpr double GROWN_FROM = 0.25; ///< The mouth's opening at which the eyes begin to grow...
    static constexpr double GROWN_BY = 0.6;    ///< ...and by which they are full size.

    struct Eye {
        Ref<ThreeDeeDisc> ball;
        Ref<ThreeDeeDisc> glint;
    };

    double _frac = 0;
    std::array<Eye, 2> _eyes;
    Ref<MultiDepthHandler> _depth;
};

} // namespace quillory::letter_y
