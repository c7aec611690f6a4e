/*
 * Keeps a gaze point and draws a domed eye that leans toward it, with a glint and a lower lid.
 * Each step moves the touch spring and the tracker, and customRender then reads what they hold.
 * Within a render the current radius is settled first, since the discs, the glint and the lid are
 * all sized by it. The lid comes last, drawn flat around the anchor's place on screen.
 */
#include "letters/u/face/u_eye_large.h"

#include "data/palette.h"
#include "display/display_short_cuts.h"
#include "display/shape.h"
#include "runtime/random.h"
#include "threedee/forms/three_dee_disc.h"
#include "threedee/three_dee_transform.h"
#include "threedee/tubes/curvable_sleeve_disc.h"
#include "timing/curves.h"
#include "touch/touch_manager.h"

#include <cmath>

namespace quillory::letter_u {
namespace {

constexpr double TOUCH_SWELL = 0.15;
constexpr double GAZE_REACH = 200; ///< How far off the gaze bows the dome by 45 degrees.
constexpr double LID_REACH = 300;
constexpr int LID_POINTS = 16;
constexpr double GLEAM_RADIUS = 16;
constexpr double GLEAM_ALPHA = 0.15;

// With ten discs, numbers 0 to 3 take the base colour, 4 to 6 the iris and 7 to 9 the pupil. The
// double divisor matters: whole-number division would give 0 for each of them.
std::string_view discPaletteName(int disc) {
    const double frac = disc / double(U_EyeLarge::NUM_EYE_POINTS);
    if (frac <= 0.35) return "base";
    return frac <= 0.65 ? "iris" : "pupil";
}

} // namespace

// U_LookTracker

U_LookTracker::U_LookTracker(Point2d stageSize) : _stageSize(stageSize) {}

double U_LookTracker::getResetLength() {
    return 60 + 300 * randomFraction();
}

// The swing starts from wherever the gaze is now, so a new aim in mid-swing causes no jump.
void U_LookTracker::resetTracker() {
    _trackCounter.reset();
    _initTrackPos = _trackPos;
    _touchResetCounter.resetWithMaxVal(getResetLength());
}

void U_LookTracker::setLookCoordsOverride(std::string_view name, Point2d point, int frames) {
    _currTargetCoords = point;
    if (!_override || _overrideName != name) resetTracker();
    _override = true;
    _overrideName = name;
    // Must come after resetTracker, which puts a random wait into the same counter. A repeated
    // call renews the count and so prolongs the override.
    _touchResetCounter.resetWithMaxVal(frames);
}

void U_LookTracker::step() {
    if (_override) {
        _touchResetCounter.step();
        if (_touchResetCounter.isComplete()) _override = false;
    } else if (const TouchManager::Touches& touches = TouchManager::getTouches(); !touches.isEmpty()) {
        if (touches.last() != _currTarget) {
            _currTarget = touches.last();
            resetTracker();
        }
        _currTargetCoords = _currTarget->getGlobalCoords();
    } else {
        // With no finger down the gaze rests on its last aim until the count runs out. Forgetting
        // the old target makes the next touch begin a new swing.
        _currTarget = nullptr;
        _touchResetCounter.step();
        if (_touchResetCounter.isComplete()) {
            resetTracker();
            _currTargetCoords = {_stageSize.x * randomFraction(), _stageSize.y * randomFraction()};
        }
    }
    _trackCounter.step();
    // The end point is read afresh each step, so a moving aim is followed even in mid-swing.
    _trackPos = blendPoint2d(_initTrackPos, _currTargetCoords, curveScurve(_trackCounter.getProg()));
}

// U_EyeLarge

U_EyeLarge::U_EyeLarge(const Ref<ThreeDeePoint>& anchor, const Palette& palette, int lidColor,
                       Point2d stageSize)
    : U_Part(anchor), _lookTracker(stageSize), _lidColor(lidColor),
      _unhappyFillColor(palette.getColor("unhappy")) {
    _form = addFgClip(make<ThreeDeeCurvableSleeveWithSegmentedColors>(anchorPoint, NUM_EYE_POINTS));
    for (int i = 0; i < NUM_EYE_POINTS; ++i) {
        const int color = palette.getColor(discPaletteName(i));
        if (i == 0) _form->setBaseColor(color);
        if (i < NUM_EYE_POINTS - 1)
            _form->setSegColor(i, color);
        else
            _form->setCapColor(color);
    }
    _gleamOrient = Vector3D(0.2, -0.5, 0.2);
    _gleamOrient.normalize();
    // The dome is flattened, so its surface does not face straight away from the centre. Dividing
    // y by 0.5 turns the proportions (0.2, -0.5, 0.2) into (0.2, -1, 0.2), which lays the glint
    // along the surface.
    Vector3D gleamFacing(_gleamOrient.x, _gleamOrient.y / RAD_RATIO, _gleamOrient.z);
    gleamFacing.normalize();
    _gleam = addFgClip(make<ThreeDeeDisc>(anchorPoint, GLEAM_RADIUS, gleamFacing));
    _gleam->setColor(0xFFFFFF);
    _gleam->setAlpha(GLEAM_ALPHA);
    _bottomLid = addFgClip(make<Shape>());
}

void U_EyeLarge::setSize(double width, double) {
    _rB = width / 2;
    _rA = RAD_RATIO * width / 2;
    _currRad = _rB;
}

void U_EyeLarge::setGrow(double grow) {
    _currScale = grow;
    ShortCuts::scaleDisplayObjectFromPoint(*this, anchorOnScreen(), grow);
}

void U_EyeLarge::step() {
    U_Part::step();
    _lookTracker.step();
}

/// The discs stack into half an egg that bows toward the gaze; a touch swells it and spreads its rings.
void U_EyeLarge::applyRads(Point2d gaze) {
    const double tilt = std::atan2(pointLength(gaze), GAZE_REACH);
    const double heading = vectorAngle(gaze);
    const double n = NUM_EYE_POINTS;
    for (int i = 0; i < NUM_EYE_POINTS; ++i) {
        // The angle runs from the rim towards the tip. Disc 5 at rest has 45 degrees and 0.71 of
        // the radius; at full touch 0.5 squared gives 22.5 degrees and 0.92, so the rings spread
        // outwards.
        const double g = std::pow(i / n, 1 + _touchProg) * PI / 2;
        // The rim disc stays put and the last one takes the whole tilt, which bends the stack
        // instead of turning it as a block.
        const double h = tilt * i / (n - 1);
        const double out = std::sin(g) * std::sin(h) * _currRad;
        _form->setSegPos(i, out * std::cos(heading), -std::sin(g) * std::cos(h) * _rA,
                         -out * std::sin(heading));
        _form->setSegOrient(
            i, Vector3D(std::sin(h) * std::cos(heading), -std::cos(h), -std::sin(h) * std::sin(heading)));
        _form->setSegRad(i, std::cos(g) * _currRad);
    }
    _gleam->setCoords(_gleamOrient.x * _currRad, _gleamOrient.y * _currRad * RAD_RATIO,
                      _gleamOrient.z * _currRad);
}

// While upset (emerge 0) the gaze has no effect and the result is 1.28. When happy, a level gaze
// gives 0.3, and one 300 below gives 0.65, so the lid sinks as the eye looks down.
double U_EyeLarge::lidFactor(double gazeY) const {
    const double lookDown = std::atan2(gazeY, LID_REACH);
    const double heavy = clampToUnit(1 + _eyeLidEmerge * (-lookDown / PI - 0.5));
    const double lift = blendNumbers(-0.2, 1, _eyeLidEmerge);
    return 1 - 1.4 * heavy * lift;
}

/// Under the eye, a crescent: a dark bag hanging below it while upset, a lid pushed up over it when happy.
void U_EyeLarge::drawBottomLid(Point2d gaze) {
    const double u = lidFactor(gaze.y);
    const Point2d center = _form->anchorPoint->vPoint();
    const double radius = _currRad * _form->anchorPoint->depth();
    const double outer = u > 1 ? radius : radius + 3;
    Graphics& lid = _bottomLid->graphics();
    lid.clear();
    lid.beginFill(u > 1 ? _unhappyFillColor : _lidColor);
    for (int k = 0; k < LID_POINTS; ++k) {
        const Point2d point = center + polarToPoint(outer, k * PI / LID_POINTS - _globalRote);
        k == 0 ? lid.moveTo(point.x, point.y) : lid.lineTo(point.x, point.y);
    }
    // The way back starts at PI, the point that the outer arc left out, and the fill closes the
    // last gap. Squashing y before the turn keeps the crescent's flattening in line with its own
    // axis.
    for (int k = 0; k < LID_POINTS; ++k) {
        Point2d point = polarToPoint(radius, PI - k * PI / LID_POINTS);
        point.y *= u;
        point = center + rotatePoint(point, -_globalRote);
        lid.lineTo(point.x, point.y);
    }
    lid.endFill();
}

void U_EyeLarge::customRender(const ThreeDeeTransform& transform) {
    _currRad = _rB * (1 + TOUCH_SWELL * _touchProg);
    anchorPoint->customLocate(transform);
    const Point2d gaze = globalToLocal(_lookTracker.trackPos()) - anchorOnScreen();
    applyRads(gaze);
    ThreeDeeTransform upright(transform);
    upright.insertRotation(rote3dAboutY(-_globalRote));
    _form->locateAndRender(upright);
    _gleam->locateAndRender(upright);
    drawBottomLid(gaze);
}

} // namespace quillory::letter_u
