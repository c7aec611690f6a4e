/*
 * Builds one tuft of fur strands at construction and then runs it frame by frame. Each accepted
 * strand adds a piece to the fuzz group and an entry to both the hide flags and the alphas, and
 * render() pairs the three by index. step() seats the strands on the slab's live outline before
 * moving them, and render() then decides from each strand's angle whether it is shown, faded or
 * tinted.
 */
#include "letters/m/monster/monster_fuzz_handler.h"

#include "display/sprite.h"
#include "geometry/bezier/bezier_group.h"
#include "geometry/points/point_set.h"
#include "parts/fur/fuzz_attachment_point.h"
#include "parts/fur/fuzz_model.h"
#include "parts/fur/fuzz_render.h"
#include "runtime/random.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_m {
namespace {

/// The strands start growing here, and reach out from it.
constexpr Point2d GROW_LOCUS{0, -200};

/// The whole first "_"-separated word of a label: "oak_2" is not an outer strand.
std::string_view kindOf(std::string_view label) {
    return label.substr(0, label.find('_'));
}

/// The strand's tip turned about its base by a little, differently each time.
Ref<BezierPath> randomizePath(const BezierPath& strand) {
    Ref<BezierPath> copy = strand.clone();
    const Point2d base = *copy->getPoint(0);
    const Point2d tip = *copy->getPoint(1);
    // The turn is centred on zero: a random fraction of 0.5 gives none, 0 gives about -0.131
    // radians and 1 about +0.131.
    copy->getPoint(1)->fromPoint(
        base + rotatePoint(tip - base, 0.2617993877991494 * randomFraction() - 0.1308996938995747));
    copy->rebuild();
    return copy;
}

} // namespace

MonsterFuzzHandler::MonsterFuzzHandler(const FuzzTuftConfig& config)
    : _renderPointSet(config.outline), _trans(config.transform), _isFront(config.isFront),
      _bgColor(config.bgColor) {
    const PointArray region = config.region->getOutlinePoints(BezierPath::OUTLINE_DENSITY);
    // Only the root is tested, so a strand whose tip hangs out of the region still belongs here.
    for (const Ref<BezierPath>& strand : config.strands->getPaths())
        if (pointIsInPointArray(region, *strand->getPoint(0))) addStrand(*strand, config);
}

void MonsterFuzzHandler::addStrand(const BezierPath& strand, const FuzzTuftConfig& config) {
    const std::string_view kind = kindOf(strand.label);
    const bool inner = kind == "i" || kind == "ip";
    const bool based = kind == "p" || kind == "ip";
    const bool outer = kind == "o";

    const Ref<FuzzModel> model = make<FuzzModel>(*randomizePath(strand));
    model->setCustomPhysics(1 / (30 + 20 * randomFraction()), 0.93 + 0.04 * randomFraction(), false);
    model->initTrackMotion(0.1);

    const int color = inner && !config.isFront ? config.sideColor : config.faceColor;
    const Ref<FuzzRenderSimple> render = make<FuzzRenderSimple>(STRAND_RADIUS, color, based);

    const double halfThickness = config.thickness / 2;
    // Inner and based strands sit at the full half thickness, the rest anywhere from half of that
    // up to it. A thickness of 40 gives 20 against 10 to 20.
    const double depth = inner || based ? halfThickness : halfThickness * (0.5 + 0.5 * randomFraction());
    const Ref<FuzzAttachmentPoint> attachment = make<FuzzAttachmentPoint>();
    attachment->init3dPerimeterAttach(*strand.getPoint(0), config.anchor, *config.region, config.distro.get(),
                                      config.isFront ? -depth : depth);

    _fuzzGroup->addFuzz(model, render, attachment);
    if (config.isFront)
        config.foreLayer->addChild(render);
    else
        config.aftLayer->addChildAt(render, 0);
    // One flag and one alpha go with each addFuzz() call, in the same order, or render() would
    // read another strand's entry.
    _dontHideFlags.push(inner || (outer && config.isFront));
    _fuzzAlphas.push(1);
}

void MonsterFuzzHandler::doAutoGrow() {
    _fuzzGroup->configAutoGrow(GROW_RANGE, GROW_RATE);
    _fuzzGroup->beginAutoGrow(GROW_LOCUS);
}

void MonsterFuzzHandler::setManualGrow(double prog) {
    _fuzzGroup->cancelAutoGrow();
    _fuzzGroup->setGrowProg(prog);
}

void MonsterFuzzHandler::stepFuzzRetract(double distance) {
    for (const FuzzEntry& piece : _fuzzGroup->getFuzzPieces()) {
        const double angle = piece.getTotalBaseRotation();
        // Set outright, not added up, so a distance of 0 puts the strand back.
        piece.render->setPosition({-distance * std::cos(angle), -distance * std::sin(angle)});
    }
}

/// The strands are placed on the slab's outline, which is drawn upside down from the fur's drawing.
void MonsterFuzzHandler::step() {
    // The outline is shared, so the flip must be undone once the strands are seated; a second
    // scaling by -1 restores it.
    _renderPointSet->scaleY(-1);
    _fuzzGroup->arrange3dPerimeterAttachFromPointSet(*_renderPointSet, *_trans);
    _renderPointSet->scaleY(-1);
    _fuzzGroup->step();
}

void MonsterFuzzHandler::render(bool transforming) {
    const Array<FuzzEntry>& pieces = _fuzzGroup->getFuzzPieces();
    if (transforming) {
        _fuzzGroup->render();
        return;
    }
    for (int i = 0; i < pieces.count(); ++i) {
        const FuzzEntry& piece = pieces[i];
        if (_dontHideFlags[i]) {
            piece.updateRender();
            continue;
        }
        const double facing = std::cos(piece.getTotalBaseRotation());
        if (_isFront) {
            double& alpha = _fuzzAlphas[i];
            // Within about 26 degrees of angle 0 a front strand loses 0.1 per frame, vanishing
            // over some ten frames, and it returns at the same rate.
            alpha = facing >= 0.9 ? std::max(alpha - 0.1, 0.0) : std::min(alpha + 0.1, 1.0);
            piece.render->setVisible(alpha > 0);
            if (alpha > 0) {
                piece.render->setAlpha(alpha);
                piece.updateRender();
            }
        } else if (facing < -0.8) {
            piece.render->setVisible(false);
        } else {
            piece.render->setVisible(true);
            // The tint sets in without a jump: the curve's input is 0 at a facing of 0.8, about
            // 0.47 at 0 and about 0.94 at -0.8, below which the strand is hidden.
            if (facing >= 0.8)
                piece.render->clearTint();
            else
                piece.render->setTint(_bgColor, curveEaseIn((0.8 - facing) / 1.7));
            piece.updateRender();
        }
    }
}

} // namespace quillory::letter_m
