/*
 * Creates a duck for each path and passes the herd's orders on to them. Activation puts the ducks
 * on stage and lets them be touched; gathering and dispersing set their targets, which the steps
 * then carry out. Rendering locates the shared ground anchor before the ducks that stand on it.
 */
#include "letters/q/ducks/duck_herd.h"

#include "data/palette.h"
#include "display/display_short_cuts.h"
#include "geometry/bezier/bezier_group.h"
#include "runtime/random.h"

#include <fmt/format.h>

#include <algorithm>

namespace quillory::letter_q {

DuckHerd::DuckHerd(const Ref<ThreeDeePoint>& anchor, const BezierGroup& paths, const Options& options)
    : _anchorPoint(make<ThreeDeePoint>(anchor, 0, 0, options.groundHeight)), _doTinting(options.doTinting) {
    // Scaled and flipped as a copy, which leaves the caller's paths as they were.
    const Ref<BezierGroup> group = paths.clone();
    group->scalePoints(PATH_SCALE);
    group->scalePointsY(-1);
    group->initNormalize();
    // The order fixes each duck's index, and with it the odd duck, the numbered touch names and
    // the turn in which they answer.
    std::ranges::stable_sort(group->getPaths(),
                             [](const auto& a, const auto& b) { return a->label < b->label; });
    const Palette& palette = *options.palette;
    _tintColor = palette.getColor("tint");

    const int count = group->numPaths();
    for (int i = 0; i < count; ++i) {
        const Ref<BezierPath>& path = group->getPaths()[i];
        const bool odd = i == options.oddIndex;
        const std::string name =
            count == 1 ? std::string(options.name) : fmt::format("{}{}", options.name, i);
        auto duck = make<Duck>(_anchorPoint,
                               Duck::Options{.scale = options.scale,
                                             .path = path,
                                             .palette = palette.getPalette(odd ? "odd" : "regular").get(),
                                             .shadowColor = palette.getColor("shadow"),
                                             .isLoneDuck = count == 1,
                                             .name = name});
        duck->setIsOdd(odd);
        _ducks.push(duck);
        // Each path needs a point labelled "stop". The range starts inverted at infinity, so the
        // first duck sets both ends.
        const double stopY = path->getPointByLabel("stop")->y;
        _yRange.a = std::max(_yRange.a, stopY);
        _yRange.b = std::min(_yRange.b, stopY);
    }
}

void DuckHerd::activate(DepthContainer& container) {
    for (const auto& duck : _ducks) {
        container.addPart(duck);
        duck->setTouchActive(true);
    }
}

void DuckHerd::deactivate() {
    for (const auto& duck : _ducks) {
        // A duck that is not on stage has no parent, so the herd can be deactivated without having
        // been activated.
        if (Sprite* parent = duck->parent()) parent->removeChild(*duck);
        duck->setTouchActive(false);
    }
}

void DuckHerd::gather() {
    for (const auto& duck : _ducks)
        duck->gather();
}

void DuckHerd::disperse() {
    for (const auto& duck : _ducks)
        duck->disperse();
}

void DuckHerd::respondToQuack() {
    // Duck 0 waits 30 to 35 frames and duck 1 waits 40 to 45; the random part is smaller than the
    // gap, so they keep their order. They answer without a hop.
    for (int i = 0; i < _ducks.count(); ++i)
        _ducks[i]->promptQuack(30 + 10 * i + 5 * randomFraction(), false);
}

void DuckHerd::step(Point3d lookTarget) {
    for (const auto& duck : _ducks)
        duck->step(lookTarget);
}

void DuckHerd::updateRender(const ThreeDeeTransform& transform) {
    _anchorPoint->locate();
    for (const auto& duck : _ducks) {
        duck->locateAndRender(transform);
        if (!_doTinting || duck->isOdd()) continue;
        // With stops at 100 and 300, a duck at 200 has depth 0.5 and takes half of MAX_TINT. The
        // clamp covers ducks outside that range; the stops must differ, as their spread is the
        // divisor.
        const double depth = clampToUnit((duck->aY() - _yRange.b) / (_yRange.a - _yRange.b));
        tintBy(*duck, _tintColor, MAX_TINT * depth);
    }
}

int DuckHerd::getNumQuacks() const {
    // Counts touched and prompted quacks alike.
    int total = 0;
    for (const auto& duck : _ducks)
        total += duck->numQuacks();
    return total;
}

bool DuckHerd::allAtEndOfPaths() const {
    // Exact equality works because DuckNav snaps onto its target, and the end of the path divided
    // by itself is 1. An empty herd counts as arrived.
    return std::ranges::all_of(_ducks, [](const auto& duck) { return duck->getNav().getProg() == 1; });
}

} // namespace quillory::letter_q
