/*
 * Blends four stored drawings of the nose into one for the current view and paints it in flat
 * colours. The constructor loads them into a two by two matrix. Each render sets the matrix's
 * blend first, then reads the form, shade, shadow and bulb outlines from it. Shadow and bulb are
 * blended a second time, by emergence and inflation, into point sets that are overwritten from
 * call to call.
 */
#include "letters/n/nose/nose_form.h"

#include "data/data_manager.h"
#include "data/palette.h"
#include "geometry/bezier/bezier_group.h"
#include "runtime/numbers.h"

#include <cmath>

namespace quillory::letter_n {
namespace {

/// Beyond this share of the view's turn the turned drawing shows whole, and the blend runs on past it.
constexpr double FULL_TURN = 0.7;
constexpr double FULL_LIFT = 0.49;

/// The shadow starts to recede once the nose is this far out.
constexpr double SHADOW_START = 0.38;
constexpr double BULB_SHOWS = 0.001;

/// The stages of the receding shadow, and where each begins.
constexpr const char* SHADOW_STAGES[] = {"shadowInit", "shadowInitA", "shadowInitB", "shadowInitC", "shadow"};
// Each start belongs to the stage at the same index. They must keep rising, since blendShadow
// divides by the gap between neighbours.
constexpr double SHADOW_STARTS[] = {0, 0.125, 0.25, 0.5, 1};

} // namespace

Nose_PointVersion::Nose_PointVersion(const Palette& palette, double formOffset)
    : _lightColor(palette.getColor("light")), _mediumColor(palette.getColor("medium")),
      _darkColor(palette.getColor("dark")), _formOffset(formOffset) {
    const Ref<BezierGroup> weighted = DataManager::getWeightedBezierGroup("NoseMatrix_00");
    PointGroups states;
    // The first digit changes fastest, so the turn picks the column and the lift the row.
    for (const char* name : {"NoseMatrix_00", "NoseMatrix_10", "NoseMatrix_01", "NoseMatrix_11"}) {
        const Ref<BezierGroup> group = DataManager::getBezierGroup(name);
        group->matchDistroData(*weighted);
        states.push(PointGroup::makeFromWeightedBezierGroup(*group, false, true));
    }
    // The sizes must be read here, before the states are moved into the matrix.
    _shadowBez = PointSet::make(states.first()->getSet("shadow")->numPoints());
    _inflateBez = PointSet::make(states.first()->getSet("bulbDeflated")->numPoints());
    _matrixGroup = make<PointGroupMatrix>(2, 2, std::move(states));
}

// A turn of 0 gives a column of 1 / 0.7, about 1.43, and a quarter turn gives 0. The row is
// clamped: a lift of 0.245 gives 0.5, and anything from 0.49 up gives 1.
Point2d Nose_PointVersion::blendForView(double turn, double lift) {
    return {std::abs(std::cos(turn)) / FULL_TURN, clampToUnit(lift / FULL_LIFT)};
}

void Nose_PointVersion::render(double turn, double lift, double emergence, double inflation) {
    const Point2d blend = blendForView(turn, lift);
    _matrixGroup->setBlend(blend.x, blend.y);
    _matrixGroup->shift(0, _formOffset);

    // An emergence of 0.38 or less gives 0, 0.69 gives 0.5 and 1 gives 1.
    const double shadowProg = clampToUnit((emergence - SHADOW_START) / (1 - SHADOW_START));
    blendShadow(shadowProg);

    // Still inside the letter, all of it lies in shade.
    const bool inShade = shadowProg == 0;
    Graphics& drawing = _drawShape->graphics();
    drawing.clear();
    drawing.beginFill(inShade ? _darkColor : _lightColor);
    _matrixGroup->getSet("form")->drawToGraphics(drawing, true);
    drawing.beginFill(inShade ? _darkColor : _mediumColor);
    _matrixGroup->getSet("shade")->drawToGraphics(drawing, true);
    drawing.beginFill(_darkColor);
    _shadowBez->drawToGraphics(drawing, true);
    drawing.endFill();

    Graphics& bulb = _outerShape->graphics();
    bulb.clear();
    // The bulb was cleared just above, so leaving here shows none.
    if (inflation <= BULB_SHOWS) return;
    PointSet::blendSets(*_matrixGroup->getSet("bulbDeflated"), *_matrixGroup->getSet("bulbInflated"),
                        *_inflateBez, inflation);
    bulb.beginFill(_lightColor);
    _inflateBez->drawToGraphics(bulb, true);
    bulb.endFill();
}

// Finds the two stages around the progress and blends between them. A progress of 0.3 lies between
// 0.25 and 0.5, so shadowInitB goes a fifth of the way to shadowInitC. Returning early at 1 keeps
// the search from running past the last start.
void Nose_PointVersion::blendShadow(double shadowProg) {
    if (shadowProg >= 1) {
        _shadowBez->match(*_matrixGroup->getSet("shadow"));
        return;
    }
    if (shadowProg <= 0) {
        _shadowBez->match(*_matrixGroup->getSet("shadowInit"));
        return;
    }
    int stage = 0;
    while (shadowProg >= SHADOW_STARTS[stage + 1])
        ++stage;
    const double share =
        (shadowProg - SHADOW_STARTS[stage]) / (SHADOW_STARTS[stage + 1] - SHADOW_STARTS[stage]);
    PointSet::blendSets(*_matrixGroup->getSet(SHADOW_STAGES[stage]),
                        *_matrixGroup->getSet(SHADOW_STAGES[stage + 1]), *_shadowBez, share);
}

} // namespace quillory::letter_n
