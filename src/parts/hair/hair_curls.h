#pragma once

#include "parts/hair/hair.h"
#include "threedee/three_dee_point_set.h"

namespace quillory {

class ThreeDeeDome;

/// Rings of curls over the hair dome. The lowest are domes; the rest only show as bumps on the outline.
class HairCurls : public Hair {
public:
    HairCurls(const Ref<ThreeDeePoint>& anchor, const HairFit& fit);

    void customRender(const ThreeDeeTransform& transform) override;

private:
    void addBaseDome(Point3d direction);

    Array<Ref<ThreeDeeDome>> _baseDomes;
    ThreeDeePointSet _ballPoints{anchorPoint};
    Ref<Shape> _balls;
};

/// Curls for slow devices: one flat arc of bumps, turned to stay on top of the head.
class HairCurlsSimple : public Hair {
public:
    HairCurlsSimple(const Ref<ThreeDeePoint>& anchor, const HairFit& fit);

    void customRender(const ThreeDeeTransform& transform) override;

private:
    Ref<Shape> _curlCap = make<Shape>();
    ThreeDeePoint _up{anchorPoint, 0, 0, 1};
};

} // namespace quillory
