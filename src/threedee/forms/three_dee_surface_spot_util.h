#pragma once

#include "threedee/forms/three_dee_disc.h"

/// The light specks scattered over a ball.
namespace quillory::ThreeDeeSurfaceSpotUtil {

/// Random unit directions, spread over the sphere.
Point3dArray generateSpeckData(int count);

/// A disc for each direction, with its rim on the sphere.
Array<Ref<ThreeDeeDisc>> makeSpecks(const Ref<ThreeDeePoint>& anchor, double sphereRadius, double spotRadius,
                                    const Point3dArray& directions);
void arrangeSpecksOnOval(const ThreeDeeOval& oval, const Array<Ref<ThreeDeeDisc>>& specks,
                         const Point3dArray& directions);

} // namespace quillory::ThreeDeeSurfaceSpotUtil
