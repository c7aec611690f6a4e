#pragma once

#include "threedee/forms/three_dee_disc.h"
#include "threedee/three_dee_part.h"

namespace quillory::letter_i {

/// A spotted ball that can swell. The spots on its far side show faintly through it.
class BallTossBallForm : public ThreeDeePart {
public:
    BallTossBallForm(const Ref<ThreeDeePoint>& anchor, Vector3D axis);

    /// As `swell` goes from 0 to 1 the spots shrink against the ball.
    void setRads(double radius, double vertRadius, double swell);
    double getVertRad() const { return _form->radius2; }
    void setColors(int bodyColor, int spotColor);

    using ThreeDeePart::customRender;
    void customRender(const ThreeDeeTransform& transform, const ThreeDeeTransform& spin);
    /// A small ball in flight is hard to hit, so a touch well wide of it counts.
    bool hitTestPoint(double x, double y, bool shapeFlag = false) const override;

private:
    void updateSpecks(const ThreeDeeTransform& spin);

    Ref<ThreeDeeOval> _form;
    Point3dArray _speckDataSource;
    Point3dArray _speckData; ///< The same directions, spun.
    Array<Ref<ThreeDeeDisc>> _spots;
};

} // namespace quillory::letter_i
