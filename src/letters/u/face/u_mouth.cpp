/*
 * Blends four outlines into one mouth, by mood and by opening, and uses the result both as the
 * lips and as the mask for what lies inside. Setters and the sad wobble only raise _updateFlag;
 * customRender does the resampling, at most once a frame. It must then locate the outline's points
 * before drawCavity reads their places on screen. The teeth follow the blended path itself.
 */
#include "letters/u/face/u_mouth.h"

#include "data/data_manager.h"
#include "data/palette.h"
#include "display/display_short_cuts.h"
#include "display/mask_bridge.h"
#include "display/shape.h"
#include "display/sprite.h"
#include "threedee/forms/three_dee_loose_shape.h"
#include "threedee/three_dee_transform.h"
#include "threedee/three_dee_util.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_u {
namespace {

constexpr double MOUTH_SCALE = 1.15;
constexpr double CAVITY_DEPTH = 50;
constexpr double TOOTH_DEPTH = 25;
constexpr double WOBBLE_SPEED = 0.02;
// A double, so that the wave's phase keeps its fraction from point to point. An even count lets
// the wave meet itself where the outline closes.
constexpr double WOBBLE_CRESTS = 16; ///< Half-waves along the outline.
constexpr double OPEN_MOUTH = 0.1;   ///< Beyond this a touch is silent.

Ref<BezierPath> mouthShape(std::string_view label, std::string_view origin) {
    const Ref<BezierPath> path = DataManager::getWeightedBezierPath("U_face", label, origin);
    path->scalePoints(MOUTH_SCALE);
    return path;
}

} // namespace

U_Mouth::U_Mouth(const Ref<ThreeDeePoint>& anchor, const Palette& palette)
    : U_Part(anchor), _rimColor(palette.getColor("rim")), _innerColor(palette.getColor("inner")) {
    _mouthSubA = make<BezierPathBlended>(mouthShape("unhappyMouthA", "unhappyMouth"),
                                         mouthShape("happyMouthA", "happyMouth"));
    _mouthSubB = make<BezierPathBlended>(mouthShape("unhappyMouthB", "unhappyMouth"),
                                         mouthShape("happyMouthB", "happyMouth"));
    // These settings match the starting values of _happyProg and _openProg: a happy, closed mouth.
    _mouthSubA->setProg(1);
    _mouthSubB->setProg(1);
    _mouthPath = make<BezierPathBlended>(_mouthSubA, _mouthSubB);
    _mouthPath->setProg(0);

    _mouthShapePoints.setCount(_mouthPath->totalDistroPoints());
    _mouthShapePoints.setFromBezierWithDistro(*_mouthPath);
    // Path y runs down the screen while z points up, hence the negative Z axis. placeTeeth flips
    // the sign in the same way.
    _maskShape = ThreeDeeLooseShape::makeFromPoints(anchorPoint, _mouthShapePoints.getPoints(),
                                                    Vector3D::X_AXIS, -Vector3D::Z_AXIS);
    _maskShape->setColor(_innerColor);

    _innerAnchor = make<ThreeDeePoint>(anchorPoint, 0, CAVITY_DEPTH, 0);
    _fillShape = make<Shape>();
    _innerShape = make<Shape>();
    // Order matters in the shell: the rim-coloured fill lies at the bottom, the cavity over it,
    // and the teeth are added last. The mask on the shell trims all of them to the lips.
    _innerShell = addChild(make<Sprite>());
    _innerShell->addChild(_fillShape);
    _innerShell->addChild(_innerShape);
    addChild(_maskShape);
    MaskBridge::setTextureMask(*_innerShell, *_maskShape);

    const Ref<BezierPath> tooth = DataManager::getBezierPath("U_tooth");
    tooth->rotatePoints(PI / 2);
    const int toothColor = palette.getColor("teeth");
    addTooth(0.18, toothColor, *tooth, 12);
    addTooth(0.35, toothColor, *tooth, 16);
    addTooth(0.75, toothColor, *tooth, 13);
}

void U_Mouth::addTooth(double frac, int color, const BezierPath& outline, double shift) {
    // The three teeth share one outline, so each shifts a copy; otherwise the shifts would add up.
    const Ref<BezierPath> shifted = outline.clone();
    shifted->shiftPoints(-shift, 0);
    const auto tooth = make<Shape>();
    tooth->graphics().beginFill(color);
    shifted->drawWithCubicCurves(tooth->graphics(), true, false);
    tooth->graphics().endFill();
    _innerShell->addChild(tooth);
    _teeth.push(tooth);
    _toothProgs.push(frac);
}

void U_Mouth::setHappy(double happy) {
    if (happy == _happyProg) return;
    _happyProg = happy;
    _updateFlag = true;
}

void U_Mouth::setOpenProg(double open) {
    if (open == _openProg) return;
    _openProg = open;
    _updateFlag = true;
}

void U_Mouth::setGrow(double grow) {
    ShortCuts::scaleDisplayObjectFromPoint(*this, anchorOnScreen(), grow);
}

void U_Mouth::step() {
    U_Part::step();
    // A fully happy mouth has no wobble, so it is resampled only when its mood or opening changes.
    if (_happyProg >= 1) return;
    _unhappyOsc += WOBBLE_SPEED;
    _updateFlag = true;
}

void U_Mouth::onTouch() {
    // Above this opening the base call is skipped altogether, so the spring settings stay as they
    // were too. The mouth still opens, because step looks at the touch handler and not at this
    // call.
    if (_openProg <= OPEN_MOUTH) U_Part::onTouch();
}

// Runs for 60 steps, counted by U_Part::step, which does nothing until configTouch has been
// called. A call during a forced touch starts the count again.
void U_Mouth::forceTouch() {
    _forceTouchCounter.reset();
    _forceTouch = true;
    onTouch();
}

bool U_Mouth::stepForceTouch() {
    if (!_forceTouch) return false;
    _forceTouchCounter.step();
    if (_forceTouchCounter.isComplete()) {
        _forceTouch = false;
        // The end goes through the usual release, so a forced touch can also set off the
        // first-release callback.
        onRelease();
    }
    return _forceTouch;
}

/// While sad, a wave of eight crests runs along the lips.
void U_Mouth::resampleOutline() {
    // The mood goes into both inner blends first, since _mouthPath blends between those two.
    _mouthSubA->setProg(_happyProg);
    _mouthSubB->setProg(_happyProg);
    _mouthPath->setProg(_openProg);
    // The points are taken from the clean path each time, so the wobble added below never piles
    // up.
    _mouthShapePoints.setFromBezierWithDistro(*_mouthPath);
    if (_happyProg < 1) {
        PointArray& points = _mouthShapePoints.getPoints();
        const int count = points.count();
        // The wobble fades with the mood: up to 2 units either way when fully sad, 1 at half
        // happy.
        const double amplitude = 2 * (1 - _happyProg);
        for (int i = 0; i < count; ++i) {
            const double wave = 2 * curveScurve(WOBBLE_CRESTS * i / count + _unhappyOsc) - 1;
            points.set(i, points[i] + Point2d{0, amplitude * wave});
        }
    }
    ThreeDeeLooseShape::updateFromPoints(*_maskShape, _mouthShapePoints.getPoints(), Vector3D::X_AXIS,
                                         -Vector3D::Z_AXIS);
}

/// The inside: the lips' colour, and over it the dark cavity seen from a little aside, both within the lips.
void U_Mouth::drawCavity() {
    const ThreeDeePointList& outline = _maskShape->points();
    Graphics& cavity = _innerShape->graphics();
    cavity.clear();
    cavity.beginFill(_innerColor);
    for (int i = 0; i < outline.count(); ++i) {
        const Point2d point = outline[i]->vPoint();
        i == 0 ? cavity.moveTo(point.x, point.y) : cavity.lineTo(point.x, point.y);
    }
    cavity.endFill();

    // The cavity is shifted by customRender, so it can leave a strip uncovered inside the lips.
    // This rectangle fills that strip with the rim colour.
    const Rectangle bounds = ThreeDeeUtil::getPointBounds(_maskShape->points());
    Graphics& fill = _fillShape->graphics();
    fill.clear();
    fill.beginFill(_rimColor);
    fill.drawRect(bounds.x, bounds.y, bounds.width, bounds.height);
    fill.endFill();
}

void U_Mouth::placeTeeth(const ThreeDeeTransform& transform) {
    ThreeDeePoint work(anchorPoint);
    for (int i = 0; i < _teeth.count(); ++i) {
        // The path carries no wobble, so the teeth hold still while sad lips ripple.
        const PointAnglePair along = _mouthPath->getPointAndAngleAtFrac(_toothProgs[i]);
        work.setCoords(along.pt.x, TOOTH_DEPTH, -along.pt.y);
        work.customLocate(transform);
        const Point2d root = work.vPoint();
        const double depthFactor = work.depth();
        // A second point, one unit further along the lip, is projected as well. The angle between
        // the two on screen gives the tooth's turn, which thus includes the effect of the view.
        work.setCoords(along.pt.x + std::cos(along.ang), TOOTH_DEPTH, -along.pt.y - std::sin(along.ang));
        work.customLocate(transform);
        const Point2d ahead = work.vPoint();
        Shape& tooth = *_teeth[i];
        tooth.setPosition(ahead);
        tooth.setScaleXY(depthFactor);
        tooth.setRotation(radiansToDegrees(angleBetweenPoints(ahead, root)) + 90);
    }
}

void U_Mouth::customRender(const ThreeDeeTransform& transform) {
    if (_updateFlag) {
        _updateFlag = false;
        resampleOutline();
    }
    _maskShape->customLocatePoints(transform);
    _maskShape->customRender(transform);
    _innerAnchor->customLocate(transform);
    // The cavity's anchor lies 50 deeper than the mouth's. The gap between the two on screen moves
    // the dark shape sideways as the letter turns, and that gives the hollow its depth.
    _innerShape->setPosition(_innerAnchor->vPoint() - anchorOnScreen());
    drawCavity();
    placeTeeth(transform);
}

} // namespace quillory::letter_u
