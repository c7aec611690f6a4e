#pragma once

#include "runtime/object.h"

#include <string>

namespace quillory {

/// How a letter stands on the stage. It is a value; the tables hold poses as `Ref<LetterPose>`.
struct LetterPose {
    std::string label;
    double zoom = 0;      ///< The scale of the layer that holds the letter.
    double offX = 0;      ///< Where the letter's anchor appears, from the stage's centre.
    double offY = 0;      ///< Likewise, downward.
    double xShift = 0;    ///< The scene's distance to the right of the line of sight.
    double yShift = 0;    ///< Its depth, which is also the focal length.
    double zShift = 0;    ///< Its height above the line of sight.
    double xRote = 0;     ///< In radians.
    double zRote = 0;     ///< In radians; applied first.
    double thickness = 0; ///< How deep the letter is extruded.
    std::string paletteName;

    Ref<LetterPose> copy() const { return make<LetterPose>(*this); }
    LetterPose& copyFrom(const LetterPose& other) { return *this = other; }

    /// These work on the nine numbers and leave the names alone. Either pose given may be this one.
    void blendBetween(const LetterPose& a, const LetterPose& b, double t);
    void scale(double factor);
    void add(const LetterPose& other);
    void subtract(const LetterPose& other);
};

/// A pose that follows a navigation tab as it expands and explodes.
class NavPoseTween : public LetterPose {
public:
    NavPoseTween(Ref<LetterPose> active, Ref<LetterPose> expanded, Ref<LetterPose> exploded)
        : _activePose(std::move(active)), _expandedPose(std::move(expanded)),
          _explodedPose(std::move(exploded)) {}

    void blend(double expand, double explode);

private:
    Ref<LetterPose> _activePose;
    Ref<LetterPose> _expandedPose;
    Ref<LetterPose> _explodedPose;
};

} // namespace quillory
