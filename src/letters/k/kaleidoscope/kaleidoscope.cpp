/*
 * Runs the whole view: a finger or a swing turns it, the spin stirs the layers of pieces, and the
 * tiles show those pieces many times over. step changes the turn, the spin and the pieces.
 * updateRender then clips the pieces to the mirrors and redraws the tiles, so it has to follow
 * step for the movement to show. config supplies the view radius by which outer tiles leave pieces
 * out.
 */
#include "letters/k/kaleidoscope/kaleidoscope.h"

#include "data/palette.h"
#include "display/display_short_cuts.h"
#include "runtime/short_cuts.h"
#include "sound/sound_shortcuts.h"

namespace quillory::letter_k {
namespace {

using ImageNames = std::array<std::string_view, 4>;
constexpr ImageNames SLIM_ORNAMENTS{"bullseye", "curvestar", "spindle", "flower"};
constexpr ImageNames STOUT_ORNAMENTS{"octocross", "fatflower", "pentagon", "reel"};

struct LayerRecipe {
    double viscosity = 1;
    double pulseRate = 0;
    FloatPair radii;
    ImageNames images;
    std::string_view palette;
};
// Layers are filled in this order, so the largest pieces lie lowest. A lower viscosity ties pieces
// more closely to the spin: the first layer takes 0.2 of its velocity from it at each step, the
// last 0.03.
constexpr LayerRecipe LAYERS[] = {
    {.viscosity = 0.8, .pulseRate = 0.5, .radii = {20, 100}, .images = SLIM_ORNAMENTS, .palette = "clutter1"},
    {.viscosity = 0.93,
     .pulseRate = 0.75,
     .radii = {30, 70},
     .images = STOUT_ORNAMENTS,
     .palette = "clutter2"},
    {.viscosity = 0.97, .pulseRate = 1, .radii = {15, 40}, .images = SLIM_ORNAMENTS, .palette = "clutter3"},
};

constexpr double FINGER_PULL = 0.1;
constexpr double HELD_DRAG = 0.8;
constexpr double FREE_DRAG = 0.99;
constexpr int TICKS_PER_TURN = 10;
constexpr int RIM_POINTS = 100;

/// Under the view it need not be a ring, which would leave hairlines between the two.
void drawRim(Graphics& graphics, double radius) {
    for (int i = 0; i < RIM_POINTS; ++i)
        graphics.moveOrLineTo(polarToPoint(radius, TWO_PI * ratio(i, RIM_POINTS)), i == 0);
}

} // namespace

Kaleidoscope::Kaleidoscope(const Palette& palette) {
    _spinFrame->setTextureMask(_mask.get());
    _touchHandler.setReserve(false);
    addTiles();
    fillChamber(palette);
}

/// The middle pane is seen directly. Through each of its sides the same branch of reflections spreads out.
void Kaleidoscope::addTiles() {
    using enum KaleidoTile::Place;
    const auto addTile = [this](const IntArray& sides, KaleidoTile::Place place) {
        _tiles.push(_spinFrame->addChild(make<KaleidoTile>(sides, place)));
    };
    addTile({}, Inner);
    // The first side picks the branch, and later ones count on from the side before. A later 0
    // would lead back through the same mirror, so just 1 and 2 appear there. This loop makes 12
    // panes, and the next makes 9.
    for (const int side : {0, 1, 2})
        for (const IntArray& sides : {IntArray{side}, {side, 1}, {side, 2}, {side, 2, 2}})
            addTile(sides, Inner);
    for (const int side : {0, 1, 2})
        for (const IntArray& sides : {IntArray{side, 1, 2}, {side, 2, 1}, {side, 2, 1, 1}})
            addTile(sides, Outer);
}

void Kaleidoscope::fillChamber(const Palette& palette) {
    for (const LayerRecipe& recipe : LAYERS) {
        Array<KaleidoElement>& pieces = _layers.push({recipe.viscosity, recipe.pulseRate}).elements;
        const IntArray colors =
            ShortCuts::getScrambledArray(palette.getPalette(recipe.palette)->getAllColorsWithin(true));
        pieces.reserve(std::ssize(recipe.images)); // The renders refer to the pieces where they lie.
        for (int i = 0; i < std::ssize(recipe.images); ++i) {
            // The corners of this square are about 170 from the centre, within the chamber's 180.
            // A piece whose edge still sticks out is brought in by the wall in its first step.
            const Point2d place{randomPlusMinus(MirrorTriangle::RADIUS),
                                randomPlusMinus(MirrorTriangle::RADIUS)};
            // The index wraps, so a palette with fewer colours than there are images uses some of
            // them again.
            _renders.push(
                {pieces.push({place, recipe.radii}), recipe.images[i], colors[wrapIndex(i, colors.count())]});
        }
    }
}

void Kaleidoscope::config(double viewRadius, double rimRadius, int rimColor, int bgColor) {
    _viewRadius = viewRadius;
    drawRim(_rimShape->graphics().clearAndFill(rimColor), rimRadius);
    // This disc is also the touch area, so its radius limits where a drag can begin.
    _bgShape->graphics().clearAndFill(bgColor).drawCircle(viewRadius);
    _mask->graphics().clearAndFill(0x000000).drawCircle(viewRadius);
}

void Kaleidoscope::setFade(int color, double amount) {
    if (amount == 0)
        clearTintOf(*_spinFrame);
    else
        tintBy(*_spinFrame, color, amount);
}

void Kaleidoscope::onTouchBegin(const Ref<TouchTracker>& tracker) {
    _dragTouch = tracker;
    // getFingerAngle reads _dragTouch, which must be set by now. Keeping the difference stops the
    // pattern from jumping to the finger, since the lag starts at nothing.
    _grabAngleOffset = _turn - getFingerAngle();
}

void Kaleidoscope::step(double tilt, double gravityAngle, double swing) {
    stepSpin(swing);
    if (_tick.update(floorToInt(_turn * TICKS_PER_TURN / TWO_PI))) fireSound("kaleidoscope.tick");
    for (KaleidoLayer& layer : _layers) {
        // The view matrix turns the chamber by -_turn, so gravity is turned by _turn here to keep
        // its direction on the screen.
        layer.setGrav(tilt, gravityAngle - HALF_PI + _turn);
        layer.step(_spinVel);
    }
}

void Kaleidoscope::stepSpin(double swing) {
    _turn += swing;
    if (_turn > PI) _turn -= TWO_PI;
    if (_turn < PI) _turn += TWO_PI;

    if (isDragging()) {
        const double lag = angleDifference(getFingerAngle() + _grabAngleOffset, _turn);
        // From rest, a lag of 1 radian gives a spin of 0.1, while one of 3 is cut from 0.3 to 0.2.
        // getSpinFactor relies on this limit for its range.
        _spinVel = ShortCuts::absLimit(HELD_DRAG * _spinVel + FINGER_PULL * lag, MAX_SPIN_VEL);
    } else {
        _spinVel *= FREE_DRAG;
    }
    _turn += _spinVel;
}

void Kaleidoscope::updateRender() {
    const MirrorTriangle mirrors(_turn);
    // The pieces are clipped once, in the chamber, and the result serves all the tiles.
    for (KaleidoElementRender& render : _renders)
        render.clipToBounds(mirrors);
    const Matrix2d viewMatrix = mirrors.getViewMatrix();
    for (const Ref<KaleidoTile>& tile : _tiles)
        tile->draw(_renders, viewMatrix, _viewRadius);
}

double Kaleidoscope::getTotalMotionFactor() const {
    double total = 0;
    for (const KaleidoLayer& layer : _layers)
        for (const KaleidoElement& piece : layer.elements)
            total += pointLength(piece.vel);
    return total;
}

} // namespace quillory::letter_k
