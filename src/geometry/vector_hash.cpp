/*
 * Copies and transforms a whole table of points. The transforms change the stored objects in
 * place, so other holders of a point see it move, while a clone has points of its own under the
 * same keys.
 */
#include "geometry/vector_hash.h"

namespace quillory {

Ref<VectorHash> VectorHash::clone() const {
    auto table = make<VectorHash>();
    for (int i = 0; i < getLength(); ++i)
        table->addObject(getKeyAtIndex(i), getObjectAtIndex(i)->copy());
    return table;
}

void VectorHash::shiftPoints(double dx, double dy) {
    for (const auto& point : getAllObjects())
        point->plus({dx, dy});
}

void VectorHash::rotatePoints(double angle) {
    for (const auto& point : getAllObjects())
        point->rotate(angle);
}

// Calls the virtual scale, which a subclass may override; the one-axis versions write the
// coordinate directly.
void VectorHash::scalePoints(double factor) {
    for (const auto& point : getAllObjects())
        point->scale(factor);
}

void VectorHash::scalePointsX(double factor) {
    for (const auto& point : getAllObjects())
        point->x *= factor;
}

void VectorHash::scalePointsY(double factor) {
    for (const auto& point : getAllObjects())
        point->y *= factor;
}

} // namespace quillory
