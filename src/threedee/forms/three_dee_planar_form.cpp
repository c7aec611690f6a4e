/*
 * Creates the normal point on demand and places it; a form that has none skips the placing.
 */
#include "threedee/forms/three_dee_planar_form.h"

namespace quillory {

void ThreeDeePlanarForm::initNormal() {
    if (!normal) normal = getNormal();
    normal->setPos(orientVector);
}

void ThreeDeePlanarForm::customLocateNormal(const ThreeDeeTransform& transform) {
    if (normal) normal->customLocate(transform);
}

} // namespace quillory
