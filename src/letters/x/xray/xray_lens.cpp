/*
 * Moves and draws the round lens: a thick ring with a window in it, its shadow, the waves behind
 * the glass and the fitting for the cord. stepMask() moves a flat position, maskCoords, by finger
 * or by spring; updateRender() turns it into a point in space, resizes and places four rings of
 * points about it, and fills the shapes between them. The innermost outline also becomes the mask
 * and the ground of the picture. The silhouette and shadow mask are drawn into graphics that the
 * caller owns and clears.
 */
#include "letters/x/xray/xray_lens.h"

#include "data/palette.h"
#include "letters/framework/letter/display_letter_section.h"
#include "runtime/system_config.h"
#include "sound/sound_shortcuts.h"
#include "threedee/drawing/three_dee_draw_util.h"
#include "threedee/three_dee_util.h"
#include "timing/curves.h"
#include "touch/touch_tracker.h"

#include <cmath>

namespace quillory::letter_x {
namespace {

// The radius grows from this to OPEN_RADIUS with the intro. The opening of the window is separate
// and works through _openProg.
constexpr double CLOSED_RADIUS = 64;
constexpr double OPEN_RADIUS = 110;
constexpr double LENS_FORWARD = 100; ///< How far the lens hangs in front of the letter's face.
constexpr double DOME_RADIUS = 18;
constexpr double CORD_ROOT = 12;
constexpr double CORD_HANDLE = 100;

// Drag applies to the pull as well: a still lens 100 from its centre gains a speed of 1, which
// drag cuts to 0.9, and moves by 0.9 in its first step.
constexpr double SPRING_PULL = 0.01;
constexpr double SPRING_DRAG = 0.9;
// One tick for each 25 units travelled.
constexpr double TICKS_PER_UNIT = 0.04;
constexpr double TICKS_PER_INTRO = 20;
// In wavelengths a step, so the pattern repeats after 100 steps.
constexpr double WAVE_DRIFT = 0.01;

// Four waves span -150 to 150. Even when shifted by half a wave, 37.5, they reach 112.5, just past
// OPEN_RADIUS, so their ends stay out of the window.
constexpr double WAVE_LENGTH = 75;
constexpr int WAVE_ROWS = 8;
constexpr int WAVES_PER_ROW = 4;
constexpr double WAVE_HEIGHT = 20;
constexpr double WAVE_HANDLE = 0.1875 * WAVE_LENGTH;
constexpr double WAVE_ROW_GAP = 500.0 / 17;
// About -110.3; the last row begins near 95.6 and dips 20 further, so the rows cover the open
// window from edge to edge.
constexpr double WAVE_TOP = -1875.0 / 17;
constexpr double WAVE_LEFT = -150;

/// The shadow falls down and to the left, and slides across as the lens swings in.
constexpr Point2d SHADOW_OFFSET{-20, -20};
constexpr double SHADOW_SLIDE = 60;

// A circle of radius 1 whose coordinates are stored as the initial ones, which scaleRing()
// multiplies.
ThreeDeePointSet makeRing(const Ref<ThreeDeePoint>& center, int count, double depth) {
    ThreeDeePointSet ring(center, PointArc{.radius = 1}, count);
    ring.setY(depth);
    ring.fuseInitCoords();
    return ring;
}

// Works from the initial coordinates, not the current ones, so repeated scaling does not build up
// and a ring shrunk to 0 can grow again.
void scaleRing(ThreeDeePointSet& ring, double radius) {
    for (const auto& point : ring) {
        point->x = point->ix * radius;
        point->z = point->iz * radius;
    }
}

} // namespace

// Adds one fill to whatever is there, so that several planes build up a single silhouette.
void MaskPlane::renderBg(Graphics& graphics, int color) const {
    graphics.beginFill(color);
    ThreeDeeDrawUtil::renderCircuit(graphics, sourcePoints);
}

// The rings share maskPoint as their centre and have the same number of points, which drawWall()
// relies on to pair front and back by index.
XRayLens::XRayLens(const Ref<ThreeDeePoint>& anchor, Ref<DisplayLetterSection> section, double thickness,
                   Point2d restPos, const Palette& palette, int shadowColor)
    : ThreeDeePart(anchor), NUM_DISC_POINTS(SystemConfig::iPadEquivalent > 5 ? 120 : 60),
      _letterSection(std::move(section)), _centerPoint(restPos), _thickness(thickness),
      _bgColor(palette.getColor("bg")), _lensInnerColor(palette.getColor("lens.inner")),
      _lensRimColor(palette.getColor("lens.side")), _lensBackColor(palette.getColor("lens.rear")),
      _lensFaceColor(palette.getColor("lens.rim")) {
    maskCoords = restPos;
    // Negative y is toward the viewer, so the rings' back edges, at RING_DEPTH, lie nearer the
    // letter.
    maskPoint = make<ThreeDeePoint>(anchorPoint, 0, -LENS_FORWARD, 0);
    outerPointsFront = makeRing(maskPoint, NUM_DISC_POINTS, 0);
    innerPointsFront = makeRing(maskPoint, NUM_DISC_POINTS, 0);
    innerPointsBack = makeRing(maskPoint, NUM_DISC_POINTS, RING_DEPTH);
    outerPointsBack = makeRing(maskPoint, NUM_DISC_POINTS, RING_DEPTH);

    drawWaveyLines(palette.getColor("lens.waves"));

    attachBase = make<ThreeDeeDome>(maskPoint, DOME_RADIUS, Vector3D::X_AXIS);
    attachBase->setAY(RING_DEPTH / 2);
    const int baseColor = palette.getColor("lens.attach.base");
    attachBase->setColors(baseColor, baseColor);
    attachBasePoint = make<ThreeDeePoint>(attachBase->anchorPoint, CORD_ROOT, 0, 0);
    attachCurvePoint = make<ThreeDeePoint>(attachBasePoint, CORD_HANDLE, 0, 0);

    // Hung from the anchor and not from maskPoint, so that it stays by the letter while the lens
    // floats in front.
    shadow = make<ThreeDeeDisc>(anchorPoint, OPEN_RADIUS, Vector3D::Y_AXIS);
    shadow->setAY(-thickness);
    shadow->setColor(shadowColor);
}

// The corners must go round the outline in order. Front faces are kept in both lists, since they
// make up the silhouette and also catch the shadow.
void XRayLens::addFacePlane(int a, int b, int c, int d) {
    const auto front = [this](int index) { return _letterSection->getFrontPointBySourceIndex(index); };
    _planes.push({{front(a), front(b), front(c), front(d)}});
    _frontPlanes.push({_planes.last().sourcePoints.copy()});
}

// Runs along the front edge and returns along the back one, so the outline does not cross itself.
// It is left out of _frontPlanes, so no shadow falls on the sides.
void XRayLens::addSidePlane(int a, int b) {
    const DisplayLetterSection& section = *_letterSection;
    _planes.push({{section.getFrontPointBySourceIndex(a), section.getFrontPointBySourceIndex(b),
                   section.getBackPointBySourceIndex(b), section.getBackPointBySourceIndex(a)}});
}

/// Eight rows of four waves, drawn once about the window's centre.
void XRayLens::drawWaveyLines(int color) {
    Graphics& graphics = waveyLines->graphics();
    if (SystemConfig::iPadEquivalent > 5) graphics.setNumCurvePoints(9);
    graphics.lineStyle(3, color, 0.2);
    constexpr double HALF = WAVE_LENGTH / 2;
    for (int row = 0; row < WAVE_ROWS; ++row) {
        const double y0 = WAVE_ROW_GAP * row + WAVE_TOP;
        graphics.moveTo(WAVE_LEFT, y0);
        for (int wave = 0; wave < WAVES_PER_ROW; ++wave) {
            const double x0 = WAVE_LENGTH * wave + WAVE_LEFT;
            // Each wave is two curves with level handles at their ends, so they join smoothly. The
            // first starts at x = -150, is 20 off the line at -112.5 and returns to it at -75,
            // where the next begins.
            graphics.cubicCurveTo(x0 + WAVE_HANDLE, y0, x0 + HALF - WAVE_HANDLE, y0 + WAVE_HEIGHT, x0 + HALF,
                                  y0 + WAVE_HEIGHT);
            graphics.cubicCurveTo(x0 + HALF + WAVE_HANDLE, y0 + WAVE_HEIGHT, x0 + WAVE_LENGTH - WAVE_HANDLE,
                                  y0, x0 + WAVE_LENGTH, y0);
        }
    }
}

/// The finger holds the lens where it took it, without a jump.
void XRayLens::onTouch(const Ref<TouchTracker>& tracker) {
    // A later touch takes over from an earlier one, whose release onRelease() then ignores.
    _activeTouch = tracker;
    tracker->grabAt(maskCoords);
}

void XRayLens::onRelease(const Ref<TouchTracker>& tracker) {
    if (!_activeTouch || tracker != _activeTouch) return;
    // The finger's speed passes to the spring, so a thrown lens flies on before it is drawn back.
    maskVel = tracker->getVel();
    _activeTouch.reset();
}

void XRayLens::stepMask() {
    if (_activeTouch) {
        const Point2d next = _activeTouch->getCoords();
        // The speed is kept up during a drag as well, because the ticks below measure travel by
        // it.
        maskVel = next - maskCoords;
        maskCoords = next;
    } else {
        maskVel += (_centerPoint - maskCoords) * SPRING_PULL;
        maskVel *= SPRING_DRAG;
        maskCoords += maskVel;
    }

    // Compares whole ticks before and after the move: going from 24 to 26 units takes 0.96 to 1.04
    // and sounds one. A long move in one step still sounds a single tick.
    const int ticksBefore = floorToInt(TICKS_PER_UNIT * maskTravelDist);
    maskTravelDist += pointLength(maskVel);
    if (floorToInt(TICKS_PER_UNIT * maskTravelDist) != ticksBefore) fireSoundAtVolume("xray.move.tick", 1);

    // Applied afresh in each step, and to a held lens too. A centering of 0.5 closes a quarter of
    // the gap each time; 1 puts the lens right on its centre.
    maskCoords = blendPoint2d(maskCoords, _centerPoint, _centeringProg * _centeringProg);
    waveOsc += WAVE_DRIFT;
}

// The window's full radius, without the rim and regardless of how far the window has opened.
double XRayLens::getRad() const {
    return (CLOSED_RADIUS + (OPEN_RADIUS - CLOSED_RADIUS) * curveEaseOut(_introProg)) * _zoomScale;
}

// Uses the place maskPoint was given by the last updateRender(); a point exactly on the edge
// counts as outside.
bool XRayLens::pointIsWithin(Point2d stagePoint) const {
    return pointLength(stagePoint - maskPoint->vPoint()) < getRad();
}

/// The lens ticks like a ratchet as it swings in.
void XRayLens::setIntroProg(double prog) {
    // Sounds when the progress crosses a twentieth, in either direction: 0.04 to 0.06 goes from
    // 0.8 to 1.2 and ticks.
    if (floorToInt(TICKS_PER_INTRO * prog) != floorToInt(TICKS_PER_INTRO * _introProg))
        fireSoundAtVolume("xray.move.tick", 1);
    _introProg = prog;
}

void XRayLens::setOutroProg(double prog) {
    // The waves are half faded at a quarter of the zoom and gone by the middle of it.
    waveyLines->setAlpha(1 - clampToUnit(2 * prog));
}

void XRayLens::updateRender(const ThreeDeeTransform& lensTransform, const ThreeDeeTransform& renderTransform,
                            const ThreeDeeTransform& view, Graphics& silhouette, Graphics& shadowMask,
                            int silhouetteColor) {
    // The flat position's y becomes z, the upright axis. The point must be placed before its depth
    // and screen position are read below.
    maskPoint->x = maskCoords.x;
    maskPoint->z = maskCoords.y;
    maskPoint->customLocate(lensTransform);

    const double scale = maskPoint->depth();
    // The waves are a flat drawing, so they are set on screen by hand. The shift wraps round after
    // one wavelength, where the pattern matches itself and the jump does not show.
    waveyLines->setPosition(
        {maskPoint->vx + (std::fmod(waveOsc, 1) - 0.5) * WAVE_LENGTH * scale, maskPoint->vy});
    waveyLines->setScaleXY(scale);

    const double radius = getRad();
    scaleRing(outerPointsFront, radius + RIM_WIDTH);
    scaleRing(outerPointsBack, radius + RIM_WIDTH);
    // At an _openProg of 0 the inner rings shrink to the centre and the face closes over the
    // window.
    scaleRing(innerPointsFront, radius * _openProg);
    scaleRing(innerPointsBack, radius * _openProg);
    for (ThreeDeePointSet* ring : {&outerPointsFront, &innerPointsFront, &innerPointsBack, &outerPointsBack})
        ring->customLocate(renderTransform);

    placeShadow(radius, view);

    // Keeps the fitting on the outer edge as the radius changes; the cord's points hang from it
    // and so are placed after it.
    attachBase->setAX(radius + RIM_WIDTH);
    attachBase->locateAndRender(renderTransform);
    attachBasePoint->customLocate(renderTransform);
    attachCurvePoint->customLocate(renderTransform);

    for (const MaskPlane& plane : _planes)
        plane.renderBg(silhouette, silhouetteColor);
    for (const MaskPlane& plane : _frontPlanes)
        plane.renderBg(shadowMask, 0xFFFFFF);

    // Cleared together before any drawing, because both walls share rimShape and a clear between
    // them would wipe the first.
    for (Shape* shape :
         {rimShape.get(), frontShape.get(), maskShape.get(), backShape.get(), contentBackground.get()})
        shape->graphics().clear();
    drawFace();
    drawWall(innerPointsFront, innerPointsBack, _lensInnerColor);
    drawWall(outerPointsFront, outerPointsBack, _lensRimColor);

    for (const auto& [shape, color] :
         {std::pair{maskShape.get(), 0xFF0000}, {contentBackground.get(), _bgColor}}) {
        Graphics& graphics = shape->graphics();
        graphics.beginFill(color);
        // The ring's far edge bounds the picture, so the inner wall stays in sight round it when
        // the lens is tilted.
        innerPointsBack.renderPath(graphics);
        graphics.endFill();
    }
}

/// The shadow widens from a sliver as the lens turns to face the letter, and the unclamped s-curve carries it
/// out to one side and back over the second half of the swing.
void XRayLens::placeShadow(double radius, const ThreeDeeTransform& view) {
    shadow->setCoords(maskCoords.x + SHADOW_OFFSET.x + SHADOW_SLIDE * curveScurve(2 * _introProg),
                      -_thickness, maskCoords.y + SHADOW_OFFSET.y);
    shadow->setR(radius + RIM_WIDTH);
    shadow->locateAndRender(view);
    shadow->setVisible(_introProg >= 0.5);
    // Must follow locateAndRender(), whose scale it narrows further. The factor starts from 0 at
    // the middle of the intro, when the shadow first shows.
    if (_introProg >= 0.5) shadow->setScaleX(shadow->scaleX() * curveEaseOut(2 * _introProg - 1));
}

/// The ring's face toward the eye, as one fill round the window. Seen from behind, the cord's dome is hidden.
void XRayLens::drawFace() {
    // The winding on screen of three neighbouring points tells which side is seen, as it reverses
    // when the ring turns over.
    const bool fromBehind = ThreeDeeUtil::getVizWindingDirForTrio(*outerPointsFront[0], *outerPointsFront[1],
                                                                  *outerPointsFront[2]) == -1;
    attachBase->setVisible(!fromBehind);
    const ThreeDeePointSet& outer = fromBehind ? outerPointsBack : outerPointsFront;
    const ThreeDeePointSet& inner = fromBehind ? innerPointsBack : innerPointsFront;
    Shape& face = fromBehind ? *backShape : *frontShape;

    Graphics& graphics = face.graphics();
    graphics.beginFill(fromBehind ? _lensBackColor : _lensFaceColor);
    outer.renderPath(graphics);
    graphics.lineTo(outer[0]->vx, outer[0]->vy);
    graphics.lineTo(inner[0]->vx, inner[0]->vy);
    // The inner ring is traced the opposite way to the outer, which leaves the window as a hole in
    // the one fill.
    inner.renderPathReversed(graphics, false);
    graphics.endFill();
}

/// A quadrilateral for each step round the ring, from its front to its back.
void XRayLens::drawWall(const ThreeDeePointSet& front, const ThreeDeePointSet& back, int color) {
    Graphics& graphics = rimShape->graphics();
    const int count = front.count();
    for (int i = 0; i < count; ++i) {
        // Wraps round to 0 after the last point, so the final quadrilateral closes the ring.
        const int next = (i + 1) % count;
        graphics.beginFill(color);
        graphics.moveTo(front[i]->vx, front[i]->vy);
        graphics.lineTo(front[next]->vx, front[next]->vy);
        graphics.lineTo(back[next]->vx, back[next]->vy);
        graphics.lineTo(back[i]->vx, back[i]->vy);
        graphics.endFill();
    }
}

} // namespace quillory::letter_x
