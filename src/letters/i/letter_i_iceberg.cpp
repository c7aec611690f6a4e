// At sea: the iceberg, the small igloo on its top, and the zoom in on that.
#include "letters/i/letter_i.h"

#include "display/color_tools.h"
#include "letters/i/iceberg/iceberg.h"
#include "letters/i/igloo/igloo_brick.h"
#include "letters/i/igloo/igloo_submerged.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

namespace quillory::letter_i {

namespace {

constexpr double WATER_LEVEL = 170;
/// Letting go of the iceberg brings the igloo only after it has floated for this many frames.
constexpr int ICEBERG_PLAY_TIME = 150;
/// Back and to the right of the top's middle, to leave room for the tunnel.
constexpr Point3d SMALL_IGLOO_PLACE{0, 10, -10};
/// The iceberg is gone after this share of the zoom.
constexpr double MELT_SHARE = 0.75;

// Levels the whole curve: every point gets the same height and a flat handle. The points are
// changed in place, so the path must be rebuilt afterwards.
void straighten(BezierPath& graph, double y) {
    for (const auto& point : graph.getPoints()) {
        point->y = y;
        point->setHandleAngleAndLength(0, 1);
    }
    graph.rebuild();
}

// Changes the palette in place, so callers hand in a copy when the original is still needed.
void tintPalette(Palette& palette, int tint, double amount) {
    for (const std::string& path : palette.getAllPathsWithin())
        palette.replaceColor(path, blendColors(palette.getColor(path), tint, amount));
}

} // namespace

void LetterI::makeIceberg() {
    const Point2d topRight = *_letterBezierGroup->getFirstPath()->getPoint(1);
    const Ref<BezierGroup> crags = getBezierGroup("I_iceberg");
    // Straightening changes points, so the column is a clone and the crags keep their shape. Its
    // two paths become level lines, at half the letter's default thickness and at its corner's
    // distance from the middle, both negative.
    const Ref<BezierGroup> column = crags->clone();
    straighten(*column->getPath("yPath"), -getPose("default").thickness / 2);
    straighten(*column->getPath("zPath"), -std::abs(topRight.x));

    _iceberg = _defaultContent->addFgClip(make<Iceberg>(_contentAnchorPoint, crags, column, -topRight.y,
                                                        bind(&LetterI::onIcebergTouchRelease)));
    _iceberg->setVisible(false);
    setIcebergFade(0);
}

void LetterI::makeSmallIgloo() {
    // This must be a copy, because meltIcebergAway writes each blend into it while reading the
    // start colours from the palette it came from. The underwater colours are copied off before
    // that, and the melt leaves them as they are.
    _smallIglooPalette = getPalette("igloo.small")->copy();
    const Ref<Palette> underwater = _smallIglooPalette->copy();
    tintPalette(*underwater, _bgColor, UNDERWATER_FADE);
    _largeIglooOutside = getPalette("igloo.large")->copy();
    tintPalette(*_largeIglooOutside->getPalette("brick"), IGLOO_TINT, IglooBrickUnit::OUTER_IGLOO_TINT_FRAC);

    // The iceberg's surface anchor carries the igloo along, so its coordinates are relative to the
    // top of the iceberg.
    _smallIgloo = _defaultContent->addFgClip(make<IglooSubmerged>(_iceberg->surfaceAnchor()));
    _smallIgloo->setPalette(*_smallIglooPalette);
    _smallIgloo->setAntiPalette(*underwater);
    _smallIgloo->setCoords(SMALL_IGLOO_PLACE);
    _smallIgloo->setVisible(false);

    _smallIglooTouchHandler =
        make<TouchHandler>(*_defaultContent, TouchInterface::makeFromDispObjWithTopDepth(*_smallIgloo),
                           bind(&LetterI::onSmallIglooTouch), nullptr, "smallIgloo");
    _smallIglooTouchHandler->setReserve(false);
}

// At amount 0 the iceberg has the letter's own colours, and at 1 those of the background.
void LetterI::setIcebergFade(double amount) {
    _iceberg->setColors(blendColors(getColor("letter.face"), _bgColor, amount),
                        blendColors(getColor("letter.side"), _bgColor, amount), _bgColor, UNDERWATER_FADE);
}

void LetterI::initIcebergIntro() {
    hideLetter();
    _iceberg->setVisible(true);
    _iceberg->setTouchActive(true);
    fireSound("iceberg.transform");
}

void LetterI::stepIcebergIntro(double prog) {
    // The water level goes from 0 to 170, where the later phases hold it.
    stepIceberg(curveScurve(prog) * WATER_LEVEL);
}

void LetterI::stepIcebergWait() {
    stepIceberg(WATER_LEVEL);
}

void LetterI::onIcebergTouchRelease() {
    // The age must be more than 150 frames, so letting go at exactly 150 still does nothing.
    if (isPhase("icebergWait") && getPhaseAge() > ICEBERG_PLAY_TIME) advancePhase();
}

void LetterI::initIcebergZoom() {
    _smallIgloo->setVisible(true);
    _smallIglooTouchHandler->activate();
    fireSound("igloo.appear");
}

void LetterI::stepIcebergZoom(double prog) {
    setPoseBlend(curveScurve(prog), "default", "icebergZoom");
    // The counter is stepped before it is read, so the first scale is already above 0, a value
    // from which IglooModel could not come back. The pop takes 20 steps of a zoom that lasts 1200.
    _iglooPopCounter.step();
    _smallIgloo->setScale(curveEaseOut(_iglooPopCounter.getProg()));
    stepIcebergPause();
}

void LetterI::stepIcebergPause() {
    stepIceberg(WATER_LEVEL);
    stepSubmergibleIgloo();
}

void LetterI::onSmallIglooTouch() {
    // A touch during the zoom needs two advances, first to "iceberg" and then to "iglooZoom". From
    // "iceberg" the second alone is enough.
    if (isPhase("icebergZoom")) advancePhase({.force = true});
    advancePhase({.force = true});
}

void LetterI::initIglooZoom() {
    // A touch can cut the first zoom short, so this one starts from the pose as it is now and not
    // from a named one.
    _initZoomPose = _poseData;
    _iceberg->setTouchActive(false);
    _smallIglooTouchHandler->deactivate();
    fireSound("igloo.zoom");
}

void LetterI::stepIglooZoom(double prog) {
    const double closeness = curveScurve(prog);
    setPoseBlend(closeness, _initZoomPose, getPose("iglooZoom"));
    // At the end the iceberg stands at (0, -10, 10), which cancels the igloo's place (0, 10, -10)
    // on it.
    _iceberg->setCoords(SMALL_IGLOO_PLACE * -closeness);
    if (prog < MELT_SHARE) {
        // The share is stretched to a full run: at 0.6 of the zoom, the melt is at 0.6 / 0.75 =
        // 0.8.
        meltIcebergAway(curveEaseOut(prog / MELT_SHARE));
    } else {
        _iceberg->setVisible(false);
        // The melt stops just short of 1, so the stiffness is brought to 0 here. The iceberg is no
        // longer drawn, but the igloo still stands on its surface, so its place and spine must be
        // kept up to date.
        _iceberg->setStiffness(0);
        _iceberg->locate();
        _iceberg->updateSpine(_finalViewTransform);
    }
    stepSubmergibleIgloo();
    setHingeOffsetToPointWithOffset(*_smallIgloo->anchorPoint, curveEaseOut(prog));
}

/// The iceberg comes to rest as it fades, and the small igloo takes on the large one's colours.
void LetterI::meltIcebergAway(double prog) {
    setIcebergFade(prog);
    _iceberg->setStiffness(1 - prog);
    stepIceberg(WATER_LEVEL);
    // Each frame blends afresh from the start colours. Blending from the last result would add up
    // and run ahead of the progress.
    Palette::blendPalettes(*getPalette("igloo.small"), *_largeIglooOutside, *_smallIglooPalette, prog);
    _smallIgloo->setPalette(*_smallIglooPalette);
}

// The water level goes in before the step, and the iceberg is drawn after it. The facing is read
// last, so that the order of the two clips fits what was just drawn.
void LetterI::stepIceberg(double waterLevel) {
    _iceberg->setWaterLevel(waterLevel);
    _iceberg->step();
    _iceberg->locate();
    _iceberg->customRender(_finalViewTransform);

    // The igloo is in front while the top that it stands on shows.
    const int icebergIndex = _defaultContent->getChildIndex(*_iceberg);
    const int iglooIndex = _defaultContent->getChildIndex(*_smallIgloo);
    // Moves the iceberg only when the order is wrong. Taking the igloo's index puts it on the
    // igloo's other side: from 3 and 4, the iceberg goes to 4 and the igloo drops to 3.
    if ((_iceberg->getSurfaceFacing() == 1) != (iglooIndex > icebergIndex))
        _defaultContent->setChildIndex(*_iceberg, iglooIndex);
}

// Call this after the iceberg has been updated for the frame, since it reads the surface's
// transform. The tunnel's turn goes into a copy of that.
void LetterI::stepSubmergibleIgloo() {
    _smallIgloo->setSurfaceZ(_contentAnchorPoint->pz + WATER_LEVEL);
    _smallIgloo->locateAndRender(
        ThreeDeeTransform(_iceberg->surfaceTransform()).insertTransform(getIglooTransform()));
}

} // namespace quillory::letter_i
