#pragma once

#include "threedee/forms/three_dee_circle.h"
#include "threedee/forms/three_dee_disc.h"
#include "threedee/three_dee_part.h"

namespace quillory {

/// A cone standing on the anchor: a disc, over a triangle from the disc's tangents to the tip.
class ThreeDeeCone : public ThreeDeePart {
public:
    ThreeDeeCone(const Ref<ThreeDeePoint>& anchor, double radius, double length,
                 Vector3D orientation = Vector3D::X_AXIS);

    void setLength(double length);
    void setRadius(double radius) { disc->setR(radius); }
    void setColors(int baseColor, int bodyColor);
    void setOrientData(Vector3D orientation = Vector3D::X_AXIS);

    void customRender(const ThreeDeeTransform& transform) override;

    /// Redraws the body from the disc and the tip as they were last placed.
    virtual void drawTip();

    /// 1 while the base shows.
    int getSideCheck() const { return disc->getSideCheck(); }
    double rote() const { return disc->rote; }
    double squish() const { return disc->squish; }

    const Ref<ThreeDeeDisc> disc;
    const Ref<ThreeDeePoint> tipPt = make<ThreeDeePoint>(anchorPoint);
    double r = 0; ///< The radius it was made with; `setRadius` leaves it alone.
    double l = 0;

protected:
    /// The body's surface, cleared, with a fill open.
    Graphics& beginBody();

private:
    Ref<Shape> _body = make<Shape>();
    int _bodyColor = 0;
};

/// A cone with a rounded body, which reaches halfway to the tip.
class ThreeDeeCurveCone : public ThreeDeeCone {
public:
    using ThreeDeeCone::ThreeDeeCone;

    void drawTip() override;
};

/// A drop: a ball, drawn out to a tip. The part between them is always white.
class ThreeDeeSphereCone : public ThreeDeePart {
public:
    ThreeDeeSphereCone(const Ref<ThreeDeePoint>& anchor, double radius, double length, Vector3D direction);

    void setLength(double length);
    void setRadius(double radius) { base->setR(radius); }

    void customRender(const ThreeDeeTransform& transform) override;
    void drawTip();

    const Ref<ThreeDeeCircle> base;
    const Ref<ThreeDeePoint> tipPt = make<ThreeDeePoint>(anchorPoint);
    double r = 0; ///< The radius it was made with; `setRadius` leaves it alone.
    double l = 0;

private:
    Ref<Shape> _body = make<Shape>();
    Vector3D _direction;
};

} // namespace quillory
