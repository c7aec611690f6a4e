#pragma once

#include "letters/l/lizard/lizard_body.h"
#include "letters/l/lizard/lizard_leg.h"

namespace quillory::letter_l {

class LizardBezierHandler;

/// What all the lizards of a loop have in common.
struct LizardBuild {
    LizardColors colors;
    int numSpinePoints = 0;
    double stride = 0;     ///< The distance covered in one cycle of the legs.
    double footHeight = 0; ///< The rungs' radius.
};

/// A lizard's front or back legs. The hips go with the body and the feet with the walk, so that a dragged
/// body swings over planted feet.
class LizardLegSet {
public:
    /// How the lizard holds itself this frame.
    struct Posture {
        Point3d center;
        double tip = 0;           ///< How far a swinging foot points down.
        double behindness = 0;    ///< How much one leg is shaded, while all four crowd onto one log.
        double pixelsPerUnit = 1; ///< The scale of its space on screen.
    };

    LizardLegSet(const Ref<ThreeDeePoint>& anchor, const BandWalker& walker, const LizardBuild& build,
                 LizardLeg::Pair pair);

    /// Finds where the thighs meet a changed outline.
    void updateOnFormShift(const LizardBezierHandler& outline);

    /// As the walk begins, the feet move from their places on the first log into two rows.
    void updateSpacing(double growth, double walkIntro);

    /// The body must have been rendered.
    void render(const LizardModel& model, const LizardBody& body, const Posture& posture,
                const ThreeDeeTransform& view);

    double hipX() const { return _hipX; }
    const Array<LizardLeg>& getLegs() const { return _legs; }

private:
    struct Anatomy;
    static const Anatomy& anatomyOf(LizardLeg::Pair pair);

    const Anatomy& _anatomy;
    Array<LizardLeg> _legs;
    double _hipX = 0;
    double _hipOffset = 0;
    double _footHeight = 0;
    double _footY = 0;
    std::array<double, 3> _joinFracs{}; ///< Along the belly.
};

} // namespace quillory::letter_l
