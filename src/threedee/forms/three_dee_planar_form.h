#pragma once

#include "threedee/three_dee_element.h"

#include <array>

namespace quillory {

/// The base of flat forms: they have an orientation, a colour for each face, and know which face shows.
class ThreeDeePlanarForm : public ThreeDeeElement {
public:
    explicit ThreeDeePlanarForm(const Ref<ThreeDeePoint>& anchor, Vector3D orientation = Vector3D::X_AXIS)
        : ThreeDeeElement(anchor), orientVector(orientation) {}

    /// Unlike a write to `orientVector`, this also turns a disc.
    virtual void setOrientData(Vector3D orientation = Vector3D::X_AXIS) { orientVector = orientation; }

    void setColor(int color) { setColors(color, color); }
    void setColors(int face0, int face1) { _colors = {face0, face1}; }
    void setSideColor(int face, int color) { _colors[face] = color; }
    int getColor(int face) const { return _colors[face]; }

    void setOneSided(bool flag) { oneSided = flag; }
    void setSideFlip(int flip) { sideFlip = flip; }

    /// 1 or -1, as of the last render. A one-sided form shows only at 1.
    int getSideCheck() const { return _cachedSideCheck; }
    virtual void updateSideCheck() { _cachedSideCheck = 1; }

    /// Puts the normal at the tip of the orientation vector, making it first if there is none.
    void initNormal();
    void customLocateNormal(const ThreeDeeTransform& transform);

    Vector3D orientVector;
    Ref<ThreeDeePoint> normal;
    bool oneSided = false;
    int sideFlip = 1; ///< -1 inverts the side check.

protected:
    virtual Ref<ThreeDeePoint> getNormal() const { return make<ThreeDeePoint>(); }
    bool isCulled() const { return oneSided && _cachedSideCheck != 1; }

    int _cachedSideCheck = 1;

private:
    std::array<int, 2> _colors{0xFFFFFF, 0xFFFFFF};
};

} // namespace quillory
