/*
 * Shapes, colours and spins a patterned vase that can turn into a vacuum cleaner's body.
 * setFormIntroAndProg blends the outlines into one profile, which VaseForm reads as a stack of
 * discs and VasePattern then turns in place into a graph for setting its dots. The form has to
 * read the profile before the pattern does. Spin is kept apart from shape: step changes it from
 * touch, and customRender applies it as a rotation that body and dots share.
 */
#include "letters/v/vase/vase_handler.h"

#include "data/data_manager.h"
#include "data/palette.h"
#include "display/color_tools.h"
#include "geometry/morph/bezier_sequence.h"
#include "letters/v/v_paths.h"
#include "runtime/random.h"
#include "sound/sound_shortcuts.h"
#include "threedee/forms/three_dee_disc.h"
#include "threedee/tubes/curvable_sleeve_disc.h"
#include "timing/curves.h"
#include "touch/touch_interface.h"

#include <cmath>

namespace quillory::letter_v {

namespace {

constexpr double PROFILE_SCALE = 2.5;
constexpr double SPIN_DRAG = 0.995;

/// A stroke's speed on the vase becomes this share of its spin, in radians a frame.
constexpr double TOUCH_SPIN_FACTOR = 1.0 / 300;
// The share of the gap to the finger's speed that closes in each step.
constexpr double TOUCH_SPIN_GRIP = 0.33;
constexpr double SPIN_SOUND_GAIN = 6;

constexpr double DOT_RADIUS = 3;

/// The height over which a dot measures the slope of the surface it sits on.
constexpr double SLOPE_STEP = 0.01;

// The values are section indexes along the profile, passed to setSectionColor, so their order must
// match the order of the profile's segments.
enum Section { Body0, Body1, Joint, SpoutBase, Rim };

} // namespace

VaseForm::VaseForm(const Ref<ThreeDeePoint>& anchor, int numDiscs)
    : ThreeDeePart(anchor), _numDiscs(numDiscs),
      _baseForm(addFgClip(make<ThreeDeeCurvableSleeveWithSegmentedColors>(anchorPoint, numDiscs, true))) {}

// Disc i takes its radius from x and its height from y of the profile's point i, so the profile
// needs as many distributed points as there are discs. It is also kept for setSectionColor, which
// can't run before this.
void VaseForm::onBezierUpdate(const Ref<BezierPath>& profile, double wobble) {
    _currBez = profile;
    for (int i = 0; i < _numDiscs; ++i) {
        const Point2d sample = profile->getPointAtDistroIndex(i);
        const double sway = wobble * 0.5 * curveEaseOut(static_cast<double>(i) / _numDiscs);
        // Fresh random numbers on each call make the discs jitter from one update to the next;
        // subtracting 0.5 centres the shake on the axis.
        const double swayX = sway * (randomFraction() - 0.5);
        const double swayY = sway * (randomFraction() - 0.5);
        _baseForm->setSegPos(i, swayX, swayY, sample.y);
        _baseForm->setSegOrient(i, Vector3D::Z_AXIS);
        _baseForm->setSegRad(i, sample.x);
    }
}

void VaseForm::setSectionColor(int section, int color) {
    const int first = _currBez->getPointIndexForSegIndex(section);
    int end = _currBez->getPointIndexForSegIndex(section + 1);
    // An end of 0 is taken to mean that no section follows, so the last one runs to the end of the
    // profile.
    if (end == 0) end = _currBez->totalDistroPoints();
    // Colours belong to the gaps between discs: 40 discs have 39 segments, the last at index 38.
    for (int segment = first; segment < end && segment < _numDiscs - 1; ++segment)
        _baseForm->setSegColor(segment, color);
}

void VaseForm::setCapColor(int color) {
    _baseForm->setCapColor(color);
}

void VaseForm::setBaseColor(int color) {
    _baseForm->setBaseColor(color);
}

void VaseForm::customRender(const ThreeDeeTransform& transform) {
    _baseForm->locateAndRender(transform);
}

VasePattern::VasePattern(const Ref<ThreeDeePoint>& anchor, Ref<BezierGroup> pattern,
                         const Palette& decoration)
    : ThreeDeePart(anchor), _patternGroup(std::move(pattern)) {
    const int color = decoration.getColor("light");
    for (const auto& path : _patternGroup->getPaths())
        for (int j = 0; j < path->totalDistroPoints(); ++j) {
            // One dot for each distributed point, pushed in the order in which onBezierUpdate
            // walks the paths again, so the pattern's point counts must not change afterwards.
            auto dot = addFgClip(make<ThreeDeeDisc>(anchorPoint, DOT_RADIUS));
            dot->setColor(color);
            dot->setOneSided(true);
            _dots.push(dot);
        }
}

void VasePattern::onBezierUpdate(BezierPath& profile) {
    // Read before the turn below, while y is still the height.
    const double topHeight = profile.getLastPoint()->y;
    // A point at radius 30 and height 80 goes from (30, 80) to (80, -30), and the flip makes it
    // (80, 30), so getYForX gives the radius at a height.
    profile.rotatePoints(-HALF_PI);
    profile.scalePointsY(-1);
    int index = 0;
    for (const auto& path : _patternGroup->getPaths())
        for (int j = 0; j < path->totalDistroPoints(); ++j) {
            const Point2d place = path->getPointAtDistroIndex(j);
            const double height = place.y * topHeight;
            const double radius = profile.getYForX(height);
            const double radiusBelow = profile.getYForX(height - SLOPE_STEP);
            // A pattern x of 0.25 lies a quarter turn round the vase.
            const double around = TWO_PI * place.x;
            // An upright wall gives 0; one that widens downward by as much as it drops gives 45
            // degrees.
            const double slope = std::atan2(radiusBelow - radius, SLOPE_STEP);
            ThreeDeeDisc& dot = *_dots[index++];
            dot.setCoords(radius * std::cos(around), radius * std::sin(around), height);
            // The vector points in toward the axis, square to the surface. Where the vase widens
            // downward the slope is positive and the vector dips, at 45 degrees to a z of about
            // -0.71.
            dot.setOrientData(
                {-std::cos(around) * std::cos(slope), -std::sin(around) * std::cos(slope), -std::sin(slope)});
        }
}

void VasePattern::customRender(const ThreeDeeTransform& transform) {
    graphics().clear();
    for (const auto& dot : _dots)
        dot->locateAndRender(transform);
}

VaseHandler::VaseHandler(const Ref<ThreeDeePoint>& anchor, double spinPos, const Palette& palette,
                         Invoker<void()> onTouch)
    : ThreeDeePart(anchor), _spinAnchor(make<ThreeDeePoint>(anchorPoint)), _spinModel(SPIN_DRAG),
      _onTouchCallback(std::move(onTouch)) {
    const auto profile = [](std::string_view name) { return loadProfile(name, PROFILE_SCALE); };
    _vaseBezier = make<BezierPathSequence>(BezierPaths{profile("V_vase"), profile("V_vaseFace")});
    _vaseBezier->setProg(0);
    // The vase sequence is itself the middle entry, so the face blend feeds into the intro blend.
    _introBezier =
        make<BezierPathSequence>(BezierPaths{profile("V_vaseIntro"), _vaseBezier, profile("V_vaseOutro")});
    _introBezier->setProg(0);

    _bottomColor = palette.getColor("bottom");
    _bodyColor = palette.getColor("body");
    _rimColor = palette.getColor("rim");
    _innerColor = palette.getColor("inner");

    // The form gets one disc for each distributed point of the profile, as its onBezierUpdate
    // expects.
    _vaseForm = addFgClip(make<VaseForm>(_spinAnchor, _introBezier->totalDistroPoints()));
    _vasePattern = addFgClip(make<VasePattern>(_spinAnchor, loadUnitPattern("V_vasePatternB", "bounds"),
                                               *palette.getPalette("decoration")));

    _touchHandler = make<TouchHandler>(*this, TouchInterface::fromDispObj(*_vaseForm),
                                       bind(&VaseHandler::onTouch), nullptr, "vase");
    _touchHandler->setReserve(false);
    _touchHandler->setPickup(true);
    _touchHandler->setSticky(false);

    _spinModel.pos = spinPos;
    // Comes last because it needs the form, the pattern and the palette colours. At intro 0 the
    // vacuum colours have no share yet, so they can be set later, before intro passes 0.5.
    setFormIntroAndProg(0, 0);
}

// Passes on the news of the touch; the stroke's effect on the spin is read in step.
void VaseHandler::onTouch(const Ref<TouchTracker>&) {
    _onTouchCallback();
}

void VaseHandler::setTouchActive(bool active) {
    _touchHandler->setActive(active);
}

void VaseHandler::setFormIntroAndProg(double intro, double spin) {
    // The inner sequence goes first, so that the outer one blends from the vase's current shape.
    _vaseBezier->setProg(spin);
    _introBezier->setProg(intro);
    const double wobble = curveEaseOut(curveEaseOut(curveScurve(2 * intro)));
    _vaseForm->onBezierUpdate(_introBezier, wobble);
    _vasePattern->onBezierUpdate(*_introBezier);
    // Body and dots both hang from this anchor, so they shift together, while the random shake
    // moves the discs alone.
    _spinAnchor->x = wobble;
    // Stays 0 until intro passes 0.5, then reaches 0.5 at 0.75 and 1 at 1.
    blendInVacuumColors(2 * clampToUnit(intro - 0.5));
}

void VaseHandler::blendInVacuumColors(double fraction) {
    _vaseForm->setSectionColor(Body0, blendColors(_bodyColor, _vacuumColors.base, fraction));
    _vaseForm->setSectionColor(Body1, blendColors(_bodyColor, _vacuumColors.base, fraction));
    _vaseForm->setSectionColor(Joint, blendColors(_bodyColor, _vacuumColors.joint, fraction));
    _vaseForm->setSectionColor(SpoutBase, blendColors(_bodyColor, _vacuumColors.spoutBase, fraction));
    _vaseForm->setSectionColor(Rim, blendColors(_rimColor, _vacuumColors.spoutRim, fraction));
    // The foot disc takes the spout base's colour, not that of the body sections above it.
    _vaseForm->setBaseColor(blendColors(_bottomColor, _vacuumColors.spoutBase, fraction));
    _vaseForm->setCapColor(blendColors(_innerColor, _vacuumColors.spoutInner, fraction));
}

void VaseHandler::setPatternFade(double alpha) {
    _vasePattern->setAlpha(alpha);
}

void VaseHandler::step(double intensity) {
    if (_touchHandler->isEngaged()) {
        const double strokeSpeed = _touchHandler->getCurrTracker()->getVel().x;
        // A stroke of 30 aims at a spin of 0.1: from rest the speed becomes 0.033, then about
        // 0.055. A finger held still aims at 0 and so brakes the vase by a third each step.
        _spinModel.vel = blendNumbers(_spinModel.vel, strokeSpeed * TOUCH_SPIN_FACTOR, TOUCH_SPIN_GRIP);
    }
    _spinModel.step();
    // The absolute value makes both directions of spin sound alike.
    sustainSound("vase.spin", intensity * SPIN_SOUND_GAIN * std::abs(_spinModel.vel));
}

void VaseHandler::customRender(const ThreeDeeTransform& transform) {
    // Rotates a copy, leaving the caller's transform as it was. The anchor is located with it
    // before the two parts that hang from it are rendered.
    _vaseTransform = ThreeDeeTransform(transform).insertRotation(rote3dAboutZ(_spinModel.pos));
    _spinAnchor->customLocate(_vaseTransform);
    _vaseForm->locateAndRender(_vaseTransform);
    _vasePattern->locateAndRender(_vaseTransform);
}

} // namespace quillory::letter_v
