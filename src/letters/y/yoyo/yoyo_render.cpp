/*
 * Draws the yo-yo and its string from a model that it only reads, so the model has to be stepped
 * separately. A scaled profile is loaded once and turned into two identical stacks of discs with
 * dots on their faces, joined by an axle. At each render the string's two ends are located first,
 * because the string is drawn between their projected points; then the solid parts are drawn
 * through a copy of the view turned by the model's angles, and the depths are sorted last.
 */
#include "letters/y/yoyo/yoyo_render.h"

#include "data/data_manager.h"
#include "data/palette.h"
#include "display/display_short_cuts.h"
#include "geometry/bezier/bezier_path.h"
#include "letters/y/yoyo/yoyo_model.h"
#include "timing/curves.h"

namespace quillory::letter_y {
namespace {

/// How far below the letter the string stays dark while the yo-yo hangs under it.
constexpr double STRING_DARK_DROP = 50;

/// The profile of one half: x is the radius and y the place along the axle.
Ref<BezierPath> loadProfile(double sizeFactor) {
    Ref<BezierPath> profile = DataManager::getBezierPath("Y_yoYoForm");
    profile->scalePoints(sizeFactor / 2);
    return profile;
}

} // namespace

YoYoDecorations::YoYoDecorations(const Ref<ThreeDeePoint>& anchor, const BezierPath& profile, int color)
    : ThreeDeePart(anchor) {
    const double faceY = profile.getYForX(RING_RADIUS);
    // The tilt of the face at the ring comes from a finite difference over 0.001 of radius. Where
    // the face is flat the slope is 0, the normal angle a quarter turn, and the normal (1, 0, 0),
    // straight along the axle.
    const double slope = std::atan2(profile.getYForX(RING_RADIUS + 0.001) - faceY, 0.001);
    const double normalAngle = slope + HALF_PI;
    for (int j = 0; j < NUM_DOTS; ++j) {
        const double around = j * TWO_PI / NUM_DOTS;
        const Vector3D normal{std::sin(normalAngle), std::cos(normalAngle) * std::cos(around),
                              std::cos(normalAngle) * std::sin(around)};
        auto& dot = _dots.push(addFgClip(make<ThreeDeeDisc>(anchorPoint, DOT_RADIUS, normal)));
        // The axle lies along x, so the ring is in the y-z plane; with five dots, neighbours stand
        // 72 degrees apart.
        dot->setCoords(faceY, RING_RADIUS * std::cos(around), RING_RADIUS * std::sin(around));
        dot->setColor(color);
    }
}

void YoYoDecorations::customRender(const ThreeDeeTransform& transform) {
    for (const auto& dot : _dots)
        dot->locateAndRender(transform);
}

YoYoRenderHalf::YoYoRenderHalf(const Ref<ThreeDeePoint>& anchor, const BezierPath& profile, int innerColor,
                               int outerColor, int decorationColor)
    : ThreeDeeDiscLinearStack(anchor, NUM_DISCS) {
    // Only the outer half of the profile is turned: from the face round to the rim.
    for (int k = 0; k < NUM_DISCS; ++k) {
        // Counting from k + 1 lets the last disc reach a full 12 / 12, while no disc is spent on
        // the middle of the profile itself.
        const Point2d onProfile = profile.getPointAtFrac(0.5 + 0.5 * curveEaseOut(double(k + 1) / NUM_DISCS));
        getDisc(k)->setAX(onProfile.y);
        getDisc(k)->setR(onProfile.x);
    }
    showAllDiscs();
    setColors(outerColor, outerColor, innerColor);
    _decorations = addFgClip(make<YoYoDecorations>(anchorPoint, profile, decorationColor));
}

void YoYoRenderHalf::customRenderWithSpin(const ThreeDeeTransform& transform, double spin) {
    customRender(transform);
    const bool facesEye = getDisc(numSegs())->getSideCheck() == 1;
    _decorations->setVisible(facesEye);
    if (!facesEye) return;
    _decorations->customLocate(transform);
    _decorations->customRender(ThreeDeeTransform(transform).insertRotation(rote3dAboutX(spin)));
}

// The model is held by reference and must outlive this object.
YoYoRender::YoYoRender(const Ref<ThreeDeePoint>& anchor, const YoYoModel& model, double sizeFactor,
                       double stringThickness, const Palette& palette)
    : ThreeDeePart(anchor), _model(model), _stringThickness(stringThickness),
      _colorLight(palette.getColor("string.light")), _colorDark(palette.getColor("string.dark")) {
    const Ref<BezierPath> profile = loadProfile(sizeFactor);
    _rad = profile->getLastPoint()->x;
    const int inner = palette.getColor("inner");
    for (int i = 0; i < 2; ++i) {
        auto& half = _halves.push(make<YoYoRenderHalf>(
            _stringAnchor, *profile, inner, palette.getColor("outer"), palette.getColor("decorations")));
        // Each half is sorted by its own first disc, so that the string and axle, sorted by the
        // centre, can fall between the two.
        addPart(half, half->getDepthPoint());
    }
    addPart(_stringShape, _stringAnchor);
    // The profile's first point needs a negative y for this length to come out positive.
    _axle = make<ThreeDeeCylinder>(_stringAnchor, AXLE_RADIUS, -2 * profile->getFirstPoint()->y);
    _axle->setColors(inner, inner, inner);
    addPart(_axle, _stringAnchor, 1);
}

// Solid parts are scaled about the centre as last projected; the string is not scaled but takes
// the value as its opacity and in its shading. Until this is called the value is 0 and the string
// stays transparent.
void YoYoRender::setScale(double scale) {
    _scl = scale;
    const Point2d center = _stringAnchor->vPoint();
    for (const auto& half : _halves)
        ShortCuts::scaleDisplayObjectFromPoint(*half, center, scale);
    ShortCuts::scaleDisplayObjectFromPoint(*_axle, center, scale);
}

void YoYoRender::customRender(const ThreeDeeTransform& transform) {
    const PointAnglePair base = _model.getBasePos();
    const Point2d head = _model.getHeadPos();
    // Half the string's thickness off the outline, along its normal: with a thickness of 2 and an
    // angle of 0, one unit up in z.
    _basePoint->setCoords(base.pt.x + _stringThickness / 2 * std::sin(base.ang), 0,
                          base.pt.y + _stringThickness / 2 * std::cos(base.ang));
    _basePoint->customLocate(transform);
    _stringAnchor->setCoords(head.x, 0, head.y);
    _stringAnchor->customLocate(transform);
    renderString();

    ThreeDeeTransform turned = turnToModel(transform);
    _axle->locateAndRender(turned);
    for (const auto& half : _halves) {
        half->customLocate(turned);
        half->customRenderWithSpin(turned, _model.getSpin());
        // A half turn makes the second half, built exactly like the first, face the other way
        // along the axle.
        turned.insertRotation(rote3dAboutZ(PI));
    }
    _screenCoords = localToGlobal(_stringAnchor->vPoint());
    updateDepths();
}

std::optional<StringShades> getStringShades(Point2d fromBase, double radius, double scale) {
    const double distance = pointLength(fromBase);
    if (distance == 0) return std::nullopt;
    // 1 when the yo-yo hangs straight below, 0 when it is level with the base or above it. At 200
    // straight down, with a radius of 40 and a scale of 1, the dark piece ends at 50 / 200 = 0.25
    // and the face begins at 1 - 20 / 200 = 0.9.
    const double down = clampToUnit(-std::sin(std::atan2(fromBase.y, fromBase.x)));
    return StringShades{.darkEnd = clampToUnit(scale * STRING_DARK_DROP * down / distance),
                        .faceStart = clampToUnit(1 - radius * 0.5 * scale / distance)};
}

/// Dark where it leaves the letter, while the yo-yo hangs below, and where it runs under the yo-yo's face.
void YoYoRender::renderString() {
    Graphics& string = _stringShape->graphics();
    // Clearing comes before the early return, so a string of no length leaves no old line behind.
    string.clear();
    const auto shades = getStringShades(_model.getHeadPos() - _model.getBasePos().pt, _rad, _scl);
    if (!shades) return;

    const Point2d from = _basePoint->vPoint();
    const Point2d to = _stringAnchor->vPoint();
    const Point2d p1 = blendPoint2d(from, to, shades->darkEnd);
    const Point2d p2 = blendPoint2d(from, to, shades->faceStart);
    // Multiplying by the depth factor at the yo-yo keeps the string's width in perspective.
    const double width = _stringAnchor->depth() * _stringThickness;
    string.lineStyle(width, _colorDark, _scl);
    string.moveTo(from);
    string.lineTo(p1);
    string.lineStyle(width, _colorLight, _scl);
    string.lineTo(p2);
    string.lineStyle(width, _colorDark, _scl);
    string.lineTo(to);
}

/// The axle across the string, wobbling, spinning, and turned in the picture's plane toward the pull.
ThreeDeeTransform YoYoRender::turnToModel(const ThreeDeeTransform& view) const {
    // Works on a copy, so the caller's view stays unturned. A yo-yo settled straight below its
    // base has a pull angle of -HALF_PI, which the added HALF_PI cancels to no turn in the
    // picture's plane.
    return ThreeDeeTransform(view)
        .insertRotation(rote3dAboutZ(_model.getTwist() - PI / 3))
        .insertRotation(rote3dAboutY(_model.getTilt()))
        .insertRotation(rote3dAboutX(_model.getSpin()))
        .pushRotation(rote3dAboutY(_model.getRoteY() + HALF_PI));
}

} // namespace quillory::letter_y
