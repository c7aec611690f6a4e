/*
 * Draws the sun as a solid letter and the planets as flat discs with a shaded half, turning pores
 * and a blur. A caller sets palette and radius, then calls customRender once a frame with the view
 * and the sun's angle. For a planet that call builds the spinning view and the sun-facing view,
 * wipes the last frame's eclipse and restores the base colour, so eclipse patches and total
 * overlap have to be given after it. The Mars form adds a stem spot and draws it with the spinning
 * view its base class has just built.
 */
#include "letters/o/orbit/planet_forms.h"

#include "data/palette.h"
#include "display/display_short_cuts.h"
#include "display/draw_util.h"
#include "display/shape.h"
#include "geometry/bezier/bezier_display_data.h"
#include "letters/o/orange/orange.h"
#include "letters/o/orbit/simple_letter.h"
#include "threedee/forms/circle_resolution.h"
#include "threedee/forms/three_dee_circle.h"
#include "threedee/forms/three_dee_disc.h"
#include "threedee/forms/three_dee_semi_shade_disc.h"

#include <cmath>

namespace quillory::letter_o {
namespace {

// A little larger than the base disc so that no lit rim shows past the shade: radius 50 gives a
// shade of 50.05.
constexpr double SHADE_OVERLAP = 1.001;
constexpr double PORE_INSET = 0.99;
constexpr double BLUR_ALPHA = 0.5;
constexpr double HALF_DISC_RADIUS = 100;

// Pores take a normal that points inward, against their direction from the centre; one-sided
// drawing relies on that sign.
Vector3D reversedUnit(Point3d direction) {
    Vector3D reversed = direction * -1;
    reversed.normalize();
    return reversed;
}

} // namespace

SunForm::SunForm(const Ref<ThreeDeePoint>& anchor, const BezierDisplayData& letter, double thickness)
    : PlanetForm(anchor), _thickness(thickness) {
    _letterForm = addFgClip(make<SimpleLetter>(anchorPoint, *letter.bezierGroup, true));
    _letterForm->setThickness(thickness);
    _letterForm->setAZ(-LETTER_RAD);
}

void SunForm::setPalette(const Palette& palette, double) {
    _letterForm->setColors(palette.getColor("base"), palette.getColor("shade"));
}

/// The letter keeps its thickness in proportion, and its centre on the sun's.
void SunForm::setRadius(double radius) {
    const double scale = radius / LETTER_RAD;
    // Scaling goes first because it puts the points back at their initial depth, which would undo
    // the thickness. Radius 100 gives a scale of 0.5, half the thickness and a shift of -100.
    _letterForm->scaleFromInit(scale);
    _letterForm->setThickness(scale * _thickness);
    _letterForm->setAZ(-scale * LETTER_RAD);
}

void SunForm::customRender(const ThreeDeeTransform& transform, double) {
    ThreeDeeTransform spun(transform);
    spun.insertRotation(rote3dAboutZ(_spin));
    // The letter's place comes from the plain view; only its own points are drawn with the spin.
    _letterForm->customLocate(transform);
    _letterForm->customRender(spun);
}

SemiDiscPair::SemiDiscPair()
    : _shadeShape(addChild(makeSemiCircleShape(0, HALF_DISC_RADIUS))),
      _baseShape(addChild(makeSemiCircleShape(0, HALF_DISC_RADIUS))) {
    // Both shapes are the same half disc, so half a turn makes this one fill the other side.
    _baseShape->setRotation(180);
}

void SemiDiscPair::setColors(int base, int shade) {
    tintFully(*_baseShape, base);
    tintFully(*_shadeShape, shade);
}

void SemiDiscPair::render(Point2d place, double size, double radians) {
    setPosition(place);
    setRadRote(radians);
    setScaleXY(size / HALF_DISC_RADIUS);
}

PlanetOrb::PlanetOrb(const Ref<ThreeDeePoint>& anchor, const Point3dArray& poreDirections, double poreRadius)
    : PlanetForm(anchor) {
    _baseForm = addBgClip(make<ThreeDeeCircle>(anchorPoint, 1));
    _shade = make<ThreeDeeSemiShadeDisc>(anchorPoint, 1);
    // Index 0 puts the blur beneath the base disc that was added before it.
    _blurForm = addBgClip(make<SemiDiscPair>(), 0);
    _blurForm->setAlpha(BLUR_ALPHA);
    _projectedShadowLayer = make<Shape>();
    addBgClip(_shade);
    addBgClip(_projectedShadowLayer);

    const CircleResolution coarse(CircleResolution::COARSE);
    for (const Point3d& direction : poreDirections) {
        auto pore = addFgClip(make<ThreeDeeDisc>(anchorPoint, poreRadius, reversedUnit(direction)));
        pore->setOneSided(true);
        pore->setColor(0);
        _speckles.push(std::move(pore));
        // Runs parallel to the pores: setRadius pairs the two arrays by index, so they must grow
        // together.
        _speckCoords.push(direction);
    }
}

void PlanetOrb::setPalette(const Palette& palette, double poreAlpha) {
    // The colours are kept because a total eclipse paints the base disc in the shade colour and
    // the next render has to put it back.
    _baseColor = palette.getColor("base");
    _baseForm->setColor(_baseColor);
    for (const Ref<ThreeDeeDisc>& pore : _speckles)
        pore->setAlpha(poreAlpha);
    _shadeColor = palette.getColor("shade");
    _shade->setColor(_shadeColor);
    _blurForm->setColors(_baseColor, _shadeColor);
}

void PlanetOrb::setRadius(double radius) {
    _baseR = radius;
    _baseForm->setRadius(radius);
    _shade->setRadius(SHADE_OVERLAP * radius);
    // Worked out from the stored directions, so repeated calls do not add up: a unit direction at
    // radius 50 lands 49.5 from the centre.
    for (int i = 0; i < _speckles.count(); ++i)
        _speckles[i]->setCoords(_speckCoords[i] * (PORE_INSET * radius));
}

void PlanetOrb::customRender(const ThreeDeeTransform& transform, double sunAngle) {
    // Read before anything below is located or drawn, while anchor and shade still hold the last
    // frame's values; renderBlur needs both old and new.
    _lastPos = _baseForm->anchorPoint->vPoint();
    _lastScl = _baseForm->anchorPoint->depth();
    _lastRote = _shade->getRote();

    _spinTransform = transform;
    _spinTransform.insertRotation(rote3dAboutZ(_spin));
    // The local turn goes in after the spin. Rotations do not commute, so swapping the two would
    // turn the pores differently.
    if (_localTrans) _spinTransform.insertTransform(*_localTrans);
    for (const Ref<ThreeDeeDisc>& pore : _speckles) {
        pore->customLocate(_spinTransform);
        pore->customRender(_spinTransform);
    }

    _baseForm->customLocate(transform);
    _baseForm->customRender(transform);

    _shadeTransform = transform;
    _shadeTransform.insertRotation(rote3dAboutZ(sunAngle));
    _shade->customLocate(transform);
    _shade->customRender(_shadeTransform);
    renderBlur();

    _projectedShadowLayer->graphics().clear();
    if (_totalOverlap) {
        _totalOverlap = false;
        _baseForm->setColor(_baseColor);
    }
}

/// Halfway between this frame's disc and the last one's.
void PlanetOrb::renderBlur() {
    const ThreeDeePoint& center = *_baseForm->anchorPoint;
    // An x of exactly zero counts as having no earlier place, and the blur then sits at the
    // current one.
    const Point2d place = _lastPos.x != 0 ? (center.vPoint() + _lastPos) / 2 : center.vPoint();
    // With radius 50 and depth factors of 1 and then 0.8, this is (50 + 40) / 2 = 45.
    const double size = (_baseR * _lastScl + _baseR * center.depth()) / 2;
    _blurForm->render(place, size, blendAngle(_lastRote, _shade->getRote(), 0.5));
}

void PlanetOrb::drawShadow(const PointArray& points) {
    // The disc already wears the shade colour, so a patch would add nothing.
    if (_totalOverlap) return;
    Graphics& graphics = _projectedShadowLayer->graphics();
    graphics.beginFill(_shadeColor);
    DrawUtil::drawPointCircuit(graphics, points);
}

// Holds until the next customRender, so it has to be called again in each frame that the eclipse
// stays total.
void PlanetOrb::setTotalShadowOverlap() {
    _totalOverlap = true;
    _baseForm->setColor(_shadeColor);
}

PlanetOrbMars::PlanetOrbMars(const Ref<ThreeDeePoint>& anchor, const Point3dArray& poreDirections,
                             double poreRadius, double stemRadius, double stemAlpha)
    : PlanetOrb(anchor, poreDirections, poreRadius) {
    const double stemAngle = Orange::STEM_Z_ANG;
    // The same inward normal as the pores have, built from the angle that setRadius also uses to
    // place the stem.
    _stemBase = addFgClip(
        make<ThreeDeeDisc>(anchorPoint, stemRadius, Vector3D(-std::cos(stemAngle), -std::sin(stemAngle), 0)));
    _stemBase->setOneSided(true);
    _stemBase->setColor(0);
    // Palette changes leave this alpha alone, since setPalette passes its pore alpha to the pores
    // only.
    _stemBase->setAlpha(stemAlpha);
}

void PlanetOrbMars::setRadius(double radius) {
    PlanetOrb::setRadius(radius);
    _stemBase->setCoords(radius * std::cos(Orange::STEM_Z_ANG), radius * std::sin(Orange::STEM_Z_ANG), 0);
}

void PlanetOrbMars::setStemRadius(double radius) {
    _stemBase->setR(radius);
}

void PlanetOrbMars::customRender(const ThreeDeeTransform& transform, double sunAngle) {
    // Has to run first: it builds the spinning view, local turn included, that the stem is drawn
    // with.
    PlanetOrb::customRender(transform, sunAngle);
    _stemBase->customLocate(_spinTransform);
    _stemBase->customRender(_spinTransform);
}

} // namespace quillory::letter_o
