/*
 * Builds the bars and mallets from the drawn paths and then runs the playing of the xylophone.
 * Touches enter a queue of bar indices; in each frame dispatchMallets may hand the first one to
 * the mallet whose turn it is, and stepStrikes turns a landing into a dip, a sound and a count. A
 * bar's index is its place along the spine, and the queue, the targets and the sound names all
 * rely on it.
 */
#include "letters/x/model/x_model.h"

#include "data/palette.h"
#include "geometry/bezier/bezier_group.h"
#include "geometry/bezier/bezier_path.h"
#include "runtime/random.h"
#include "sound/sound_shortcuts.h"

#include <cmath>
#include <string>

namespace quillory::letter_x {
namespace {

/// Widths and thicknesses from the small end of the spine to the large one.
constexpr FloatPair BAR_WIDTHS{0.9, 1.5};
constexpr FloatPair BAR_SIZES{0.9, 1.21};

constexpr double MALLET_REST_X = 210;
constexpr double MALLET_REST_Z = -100;

/// The colours of a sub-palette in the order of their names; with none, the colour that says so.
IntArray colorsWithin(const Palette& palette, std::string_view path) {
    const Ref<Palette> colors = palette.getPalette(path);
    IntArray found = colors ? colors->getAllColorsWithin(true) : IntArray();
    // The list is never empty, so the wrapped index in buildBars has an entry to land on even when
    // the palette lacks the path.
    if (found.isEmpty()) found.push(Palette::MISSING_COLOR);
    return found;
}

} // namespace

XModel::XModel(const BezierGroup& bones, const Palette& palette) {
    buildBars(bones, palette);
    buildMallets(bones, palette);
    initXylophone();
}

/// Small at the start of the spine and large at its end; the colours run from the end.
void XModel::buildBars(const BezierGroup& bones, const Palette& palette) {
    const Ref<BezierPath> spine = bones.getPath("spine");
    // Without a spine there are no bars, and the mallets are still built.
    if (!spine) return;
    const IntArray light = colorsWithin(palette, "bars.light");
    const IntArray dark = colorsWithin(palette, "bars.dark");
    const int count = spine->totalDistroPoints();
    for (int i = 0; i < count; ++i) {
        // A single bar takes the small end, which also avoids dividing by zero. Five bars get the
        // width factors 0.9, 1.05, 1.2, 1.35 and 1.5.
        const double f = count < 2 ? 0 : i / (count - 1.0);
        const Point2d place = spine->getPointAtDistroIndex(i);
        const int colorIndex = count - 1 - i;
        auto bar = make<BarModel>(
            blendNumbers(BAR_WIDTHS.a, BAR_WIDTHS.b, f), blendNumbers(BAR_SIZES.a, BAR_SIZES.b, f),
            light[wrapIndex(colorIndex, light.count())], dark[wrapIndex(colorIndex, dark.count())]);
        // The model's y runs opposite to the drawing's, hence the minus sign here and in
        // buildMallets.
        bar->configStates(place.x, -place.y);
        bar->setBoneFormProg(0, 0);
        barModels.push(std::move(bar));
    }
}

void XModel::buildMallets(const BezierGroup& bones, const Palette& palette) {
    // The mallets rest level with the middle of the spine: ends at -400 and -100 give 250. A
    // missing or empty spine gives 0.
    const Ref<BezierPath> spine = bones.getPath("spine");
    const double restY = spine && !spine->getPoints().isEmpty()
                             ? std::abs((spine->getFirstPoint()->y + spine->getLastPoint()->y) / 2)
                             : 0;
    for (int i = 0; i < 2; ++i) {
        const int side = i == 0 ? -1 : 1;
        const Ref<BezierPath> path = bones.getPath("mallet" + std::to_string(i));
        // A path without points puts the bone at the origin, and one with a single point gives it
        // no length.
        const Point2d grip = path && path->getPoints().count() > 0 ? path->getPoint(0)->toPoint() : Point2d();
        const Point2d head = path && path->getPoints().count() > 1 ? path->getPoint(1)->toPoint() : grip;
        const Point2d d = head - grip;
        // The angle is negated to match the turned y: a bone drawn 100 to the right and 100
        // towards negative y gets plus 45 degrees.
        auto mallet = make<MalletModel>(side, -std::atan2(d.y, d.x), pointLength(d),
                                        palette.getColor("mallet.stem"), palette.getColor("mallet.tip"));
        // The rest turns mirror each other: the left mallet gets 60 degrees, the right one -240,
        // which is the same as 120.
        mallet->configStates(grip.x + d.x / 2, -(grip.y + d.y / 2),
                             {MALLET_REST_X * side, restY, MALLET_REST_Z}, -5 * PI / 6 * side - HALF_PI);
        mallet->setBoneFormProg(0, 0);
        malletModels.push(std::move(mallet));
    }
}

void XModel::stepBones() {
    for (const auto& mallet : malletModels)
        mallet->stepBones();
    for (const auto& bar : barModels)
        bar->stepBones();
}

void XModel::initXylophone() {
    touchedBarsQueue.clear();
    deployMalletCounter = ProgCounter(DEPLOY_GAP);
    malletIndex = 0;
}

void XModel::addXylophoneTouch(int barIndex) {
    // A bar already waiting is not queued twice, but it may be queued again as soon as a mallet
    // has been sent to it.
    if (!touchedBarsQueue.contains(barIndex)) touchedBarsQueue.push(barIndex);
}

bool XModel::stepXylophone() {
    deployMalletCounter.step();
    // Strikes come before sending, so a mallet that lands in this frame is free to be sent again
    // at once. The bars step last and so start their dip in the frame of the hit.
    const bool hit = stepStrikes();
    dispatchMallets();
    for (const auto& bar : barModels)
        bar->stepXylophone();
    return hit;
}

/// The highest note is the smallest bar's, whatever the number of bars.
bool XModel::stepStrikes() {
    bool hit = false;
    for (const auto& mallet : malletModels) {
        mallet->stepXylophone();
        if (!mallet->hitFlag) continue;
        // Cleared here so that one landing is counted and heard once.
        mallet->hitFlag = false;
        ++_hitCount;
        if (mallet->targetIndex >= 0 && mallet->targetIndex < barModels.count())
            barModels[mallet->targetIndex]->onHit();
        // Bar 0 plays number 12 and bar 11 number 1.
        fireSoundAtVolume("xylophone.hit." + std::to_string(MALLET_COUNT_MAX - mallet->targetIndex), 1);
        hit = true;
    }
    return hit;
}

/// The mallets take turns, and one that is still on its way holds the queue.
void XModel::dispatchMallets() {
    for (int i = 0; i < malletModels.count(); ++i) {
        MalletModel& mallet = *malletModels[i];
        if (i != malletIndex || !deployMalletCounter.isComplete() || touchedBarsQueue.isEmpty() ||
            mallet.hasTarget)
            continue;
        // The reset also keeps the second mallet from leaving in the same pass, although the turn
        // has just passed to it.
        deployMalletCounter.reset();
        malletIndex = 1 - malletIndex;
        const int bar = touchedBarsQueue.first();
        touchedBarsQueue.remove(0);
        mallet.setTarget(barModels[bar]->getState().pos, bar);
    }
}

// The parameter hides the member of the same name, so the turn, the gap and the queue stay as they
// were. The index must be 0 or 1; with 8 bars a fraction of 0.55 picks bar 4.
void XModel::strikeRandomBar(int malletIndex) {
    if (barModels.isEmpty()) return;
    const int bar = floorToInt(randomFraction() * barModels.count());
    malletModels[malletIndex]->setTarget(barModels[bar]->getState().pos, bar);
}

} // namespace quillory::letter_x
