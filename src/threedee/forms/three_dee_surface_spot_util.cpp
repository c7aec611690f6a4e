/*
 * Spreads directions over a sphere and puts small discs there, on a ball or on an oval. The
 * directions from generateSpeckData are meant to be passed to makeSpecks and again to
 * arrangeSpecksOnOval, which pairs them with the discs by index, so both lists must keep the same
 * order.
 */
#include "threedee/forms/three_dee_surface_spot_util.h"

#include "runtime/random.h"

namespace quillory::ThreeDeeSurfaceSpotUtil {
namespace {

constexpr int SPECK_COLOR = 0xE6E6E6;
constexpr int SCATTER_ROUNDS = 20;
constexpr double VELOCITY_KEPT = 0.5;

/// The points attract each other so hard that they overshoot their common centre, and that scatters them.
void scatter(Point3dArray& places, Point3dArray& velocities) {
    // Each pair is visited once and pulls both ways with length 1, whatever its distance. Among 21
    // points one point sums 20 pulls; halved, that is a step of up to 10 on a sphere of radius 1,
    // enough to carry it past the others.
    for (int i = 0; i < places.count(); ++i) {
        for (int j = i + 1; j < places.count(); ++j) {
            const Point3d pull = setPoint3dLength(places[j] - places[i], 1);
            velocities[i] += pull;
            velocities[j] -= pull;
        }
    }
    // The moves wait for a second loop, so that all pulls are measured from the same places.
    for (int i = 0; i < places.count(); ++i) {
        velocities[i] *= VELOCITY_KEPT;
        places[i] = setPoint3dLength(places[i] + velocities[i], 1);
    }
}

} // namespace

Point3dArray generateSpeckData(int count) {
    Point3dArray places;
    // The starting places are neither spread out nor of unit length; the first round already
    // brings each one onto the sphere, even a single point with nothing to pull it.
    for (int i = 0; i < count; ++i)
        places.push({randomFraction(), randomFraction(), randomFraction()});
    // The velocities live across the rounds, so each round adds its pulls to half of the earlier
    // motion.
    auto velocities = Point3dArray::filled(count);
    for (int round = 0; round < SCATTER_ROUNDS; ++round)
        scatter(places, velocities);
    return places;
}

Array<Ref<ThreeDeeDisc>> makeSpecks(const Ref<ThreeDeePoint>& anchor, double sphereRadius, double spotRadius,
                                    const Point3dArray& directions) {
    // Sphere radius, spot radius and centre distance form a right triangle: 5 and 3 give 4. The
    // spot must not be larger than the sphere, or the root is of a negative number.
    const double distance = std::sqrt(sphereRadius * sphereRadius - spotRadius * spotRadius);
    Array<Ref<ThreeDeeDisc>> specks;
    for (const Point3d direction : directions) {
        const auto& speck = specks.push(make<ThreeDeeDisc>(anchor, spotRadius, direction));
        speck->setColor(SPECK_COLOR);
        speck->setCoords(direction * distance);
    }
    return specks;
}

void arrangeSpecksOnOval(const ThreeDeeOval& oval, const Array<Ref<ThreeDeeDisc>>& specks,
                         const Point3dArray& directions) {
    // An axis component of 0 gives r and one of 1 or -1 gives radius2. With radii 10 and 14 and
    // the axis along z, x and y are scaled by 10 and z by 14.
    const auto radiusAlong = [&](double share) {
        return blendNumbers(oval.r, oval.radius2, std::abs(share));
    };
    const Vector3D axis = oval.orientVector;
    for (int i = 0; i < specks.count(); ++i) {
        const Point3d direction = directions[i];
        specks[i]->normal->setPos(direction);
        specks[i]->setCoords(direction.x * radiusAlong(axis.x), direction.y * radiusAlong(axis.y),
                             direction.z * radiusAlong(axis.z));
    }
}

} // namespace quillory::ThreeDeeSurfaceSpotUtil
