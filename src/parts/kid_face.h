#pragma once

#include "display/shape.h"

namespace quillory {

class ThreeDeePoint;
class ThreeDeeTransform;

/// Two eyes, rosy cheeks and a smile, painted on the lower half of a ball that looks along +x. They slide
/// round its edge as it turns away.
class KidFace : public Shape {
public:
    void setSkinColor(int color) { _skinColor = color; }
    void render(const ThreeDeePoint& centre, double radius, const ThreeDeeTransform& transform);

private:
    int _skinColor = 0;
};

} // namespace quillory
