#pragma once

#include "threedee/forms/three_dee_disc.h"
#include "threedee/three_dee_part.h"

namespace quillory {

/// A round opening: its shell shows only inside the outline of a mask disc.
class MaskedOpening : public ThreeDeePart {
public:
    void setRadius(double radius);
    void setRad(double radius) { setRadius(radius); }
    double getRadius() const { return maskDisc().r; }
    double squish() const { return maskDisc().squish; }
    double rote() const { return maskDisc().rote; }

    void customRender(const ThreeDeeTransform& transform) override;

protected:
    MaskedOpening(const Ref<ThreeDeePoint>& anchor, double radius, Vector3D orientation);

    /// A disc like the opening, which is sized and rendered with it.
    Ref<ThreeDeeDisc> makeDisc();
    void addShell(const Ref<Sprite>& shell);

private:
    const ThreeDeeDisc& maskDisc() const { return *_discs.first(); }

    Array<Ref<ThreeDeeDisc>> _discs;
};

/// A round hole with a wall and a floor. The floor lies behind the rim, against the orientation.
class ThreeDeeHole : public MaskedOpening {
public:
    ThreeDeeHole(const Ref<ThreeDeePoint>& anchor, double radius, double holeDepth,
                 Vector3D orientation = Vector3D::X_AXIS);

    void setHoleDepth(double holeDepth, Vector3D orientation);
    double getHoleDepth() const { return _holeDepth; }
    void setColors(int rimColor, int floorColor);

    const Ref<ThreeDeeDisc> rimDisc = makeDisc();
    const Ref<ThreeDeeDisc> innerDisc = makeDisc();
    const Ref<Sprite> innerShell = make<Sprite>(); ///< What is added to it shows inside the hole.

private:
    double _holeDepth = 0;
};

/// A round window with a plain ground behind whatever its shell holds.
class ThreeDeeMaskedDisc : public MaskedOpening {
public:
    ThreeDeeMaskedDisc(const Ref<ThreeDeePoint>& anchor, double radius,
                       Vector3D orientation = Vector3D::X_AXIS);

    void setHoleColor(int color) { fillDisc->setColor(color); }

    const Ref<ThreeDeeDisc> fillDisc = makeDisc();
    const Ref<DepthContainer> innerShell = make<DepthContainer>();
};

} // namespace quillory
