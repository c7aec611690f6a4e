#pragma once

#include "geometry/bezier/bezier_point_batch.h"
#include "geometry/morph/bezier_sequence.h"
#include "letters/j/arm/arm_colors.h"
#include "threedee/sleeves/three_dee_bezier_sleeve.h"

namespace quillory::letter_j {

/// One of the two shapes that an arm blends between. The path's y is height.
struct ArmForm {
    Ref<BezierPath> path;
    Point2d thickness; ///< In depth, and across the path.
};

/// A soft square tube along a path that shifts from the letter's hook to the juggler's arm.
class ArmHandler : public DepthContainer {
public:
    void setFormShift(double fraction);
    void setThickness(double fraction) { _thickness = _thicknesses.getBlend(fraction); }
    void updatePositionAndSpine(const ThreeDeeTransform& view);
    /// `amount` is how much of the shade is applied.
    void setArmPalette(const Palette& palette, int bgColor, const ArmShade& shade, double amount);
    virtual void updateRender() { _armSleeve->updateRender(); }

protected:
    ArmHandler(const Ref<ThreeDeePoint>& anchor, const ArmForm& from, const ArmForm& to, double armOffset,
               int numSegs);

    virtual void updateArmThickness() { _armSleeve->setThickness(_thickness.x, _thickness.y); }
    /// Where a ring lies in the path's plane, and which way the arm runs there.
    virtual PointAnglePair getRingPlace(int ring, double /*fraction*/) const {
        return _pointAnglePairBatch.getPointAngle(ring);
    }

    Ref<ThreeDeeBezierSleeve> _armSleeve;
    Ref<BezierPathBlended> _bezierBlender;
    Point2d _thickness;
    double _armRevealFrac = 1;

private:
    Point3d getPosAndConfigTransform(int ring, double fraction, double, ThreeDeeTransform& ringTurn) const;

    PointBlender _thicknesses;
    BezierPointAngleBatch _pointAnglePairBatch;
    FloatArray _progFracs;
    ThreeDeeBezierSleeve::PlaceRing _placeRing = bind(&ArmHandler::getPosAndConfigTransform);
};

/// An arm that grows out of its shoulder, `armOffset` behind its anchor.
class ArmHandlerIntro : public ArmHandler {
public:
    ArmHandlerIntro(const Ref<ThreeDeePoint>& anchor, const ArmForm& from, const ArmForm& to,
                    double armOffset)
        : ArmHandler(anchor, from, to, armOffset, NUM_SEGS) {}

    void setArmRevealFrac(double fraction) { _armRevealFrac = fraction; }

private:
    static constexpr int NUM_SEGS = 75;
};

} // namespace quillory::letter_j
