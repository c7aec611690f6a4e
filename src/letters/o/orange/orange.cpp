/*
 * Draws a squashable, rolling, spinning ball as an oval body with one-sided discs laid on its
 * skin. Squash and roll are baked into the disc coordinates when the shape is set, while spin is
 * applied only at drawing time. Body and discs hang on one offset point, itself hung on the part's
 * anchor, so shifting that point moves them together.
 */
#include "letters/o/orange/orange.h"

#include "data/palette.h"
#include "threedee/forms/circle_resolution.h"
#include "threedee/forms/three_dee_disc.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_o {
namespace {

/// The pores sit just inside the skin, so that its outline is never broken by one.
constexpr double PORE_INSET = 0.99;
/// A full oval is this much wider than it is tall.
constexpr double OVAL_WIDENING = 0.03;

Vector3D unitVector(double x, double y, double z) {
    Vector3D vector{x, y, z};
    vector.normalize();
    return vector;
}

} // namespace

Orange::Orange(const Ref<ThreeDeePoint>& anchor, double radius, const Point3dArray& poreDirections,
               double poreRadius, double stemRadius, double stemAlpha)
    : ThreeDeePart(anchor), _baseR(radius), _squashOffsetAnchor(make<ThreeDeePoint>(anchorPoint)) {
    _baseForm = addBgClip(make<ThreeDeeOval>(_squashOffsetAnchor, radius, radius, Vector3D::Z_AXIS));

    _stemBase = addFgClip(make<ThreeDeeDisc>(_squashOffsetAnchor, stemRadius));
    _stemBase->setColor(0);
    _stemBase->setAlpha(stemAlpha);
    _stemBase->setAX(radius);
    _stemBase->setOneSided(true);

    const CircleResolution coarse(CircleResolution::COARSE);
    for (const Point3d& direction : poreDirections) {
        auto pore = make<ThreeDeeDisc>(_squashOffsetAnchor, poreRadius);
        // Kept in the same order as _speckles, since setSquash pairs the two arrays by index.
        _speckCoords.push(direction);
        addFgClip(pore);
        pore->setOneSided(true);
        pore->setColor(0);
        _speckles.push(std::move(pore));
    }
    setSquash(1, 1, 0);
}

void Orange::setPalette(const Palette& palette, double alpha) {
    _baseForm->setColor(palette.getColor("base"));
    // Replaces the alpha given at construction: an alpha of 0.5 gives the stem 0.25 and the pores
    // 0.1.
    _stemBase->setAlpha(STEM_BASE_ALPHA * alpha);
    for (const Ref<ThreeDeeDisc>& pore : _speckles)
        pore->setAlpha(SPECK_ALPHA * alpha);
}

void Orange::setRadius(double radius) {
    _baseR = radius;
    // Leaves the orange at its round height and unrolled, so squash and roll must be set again
    // afterwards. The discs keep their own radii.
    setSquash(1, 1, 0);
}

double Orange::getHRad() const {
    return _baseForm->r;
}

void Orange::setSquash(double squash, double ovalFrac, double rollAngle) {
    const double height = _baseR * squash;
    // Apart from the oval widening, the inverse root keeps width squared times height, and so the
    // volume, constant: a squash of 0.64 gives 1.25 times the width. The squash must be above 0.
    const double width = _baseR * (1 / std::sqrt(squash) + OVAL_WIDENING * Curves::easeOut(ovalFrac));
    const double rollCos = std::cos(rollAngle);
    const double rollSin = std::sin(rollAngle);

    for (int i = 0; i < _speckles.count(); ++i) {
        const Point3d& direction = _speckCoords[i];
        const double across = direction.x * rollCos - direction.z * rollSin;
        const double up = direction.z * rollCos + direction.x * rollSin;
        ThreeDeeDisc& pore = *_speckles[i];
        pore.setCoords(PORE_INSET * width * across, PORE_INSET * width * direction.y,
                       PORE_INSET * height * up);
        // The inward normal of the squashed body: each axis is weighted by the other half-axis, so
        // the pore lies flat on the skin. A plain radial direction would tilt it once width and
        // height differ.
        pore.setOrientData(unitVector(-across * height, -direction.y * height, -up * width));
    }

    _baseForm->r = width;
    _baseForm->radius2 = height;

    const double stemCos = std::cos(STEM_Z_ANG);
    const double stemSin = std::sin(STEM_Z_ANG);
    _stemBase->setCoords(width * rollCos * stemCos, width * stemSin, height * rollSin * stemCos);
    _stemBase->setOrientData(
        unitVector(-height * rollCos * stemCos, -height * stemSin, -width * rollSin * stemCos));

    // The centre rises by what the height lost, so the bottom stays where the round orange's was.
    _squashOffsetAnchor->z = _baseR - height;
    _rollAngle = rollAngle;
}

void Orange::customRender(const ThreeDeeTransform& transform) {
    ThreeDeeTransform spun(transform);
    spun.insertRotation(rote3dAboutZ(_spin));

    // Located first, because the forms below are placed from it. The body skips the spin, being
    // round about that axis.
    _squashOffsetAnchor->customLocate(transform);
    _baseForm->customLocate(transform);
    _baseForm->customRender(transform);

    _stemBase->customLocate(spun);
    _stemBase->customRender(spun);
    for (const Ref<ThreeDeeDisc>& pore : _speckles) {
        pore->customLocate(spun);
        pore->customRender(spun);
    }
}

ThreeDeeTransform Orange::getLocalTransform() const {
    return ThreeDeeTransform{rote3dAboutY(_rollAngle), rote3dAboutZ(_spin)};
}

} // namespace quillory::letter_o
