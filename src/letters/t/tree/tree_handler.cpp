/*
 * Builds the tree from a map of labelled curves, colours its branches, hangs five danglers on them
 * and runs the whole. The model holds the branches and their nodes, the render draws them, and a
 * label ties together a branch, its drawn segment and its dangler. In each step the model moves
 * first, then the danglers read their tips and report their growth back here, where it reshapes
 * and shades their branches. A press on a branch hands one of its end nodes to the finger until
 * release.
 */
#include "letters/t/tree/tree_handler.h"

#include "data/data_manager.h"
#include "data/palette.h"
#include "display/has_depth.h"
#include "geometry/bezier/bezier_group.h"
#include "geometry/bezier/bezier_path.h"
#include "letters/t/danglers/tambourine_dangler.h"
#include "letters/t/danglers/tassel_dangler.h"
#include "letters/t/danglers/telescope_dangler.h"
#include "letters/t/danglers/tongue_dangler.h"
#include "letters/t/table/table_dangler.h"
#include "letters/t/tree/tree_dangler.h"
#include "letters/t/tree/tree_model.h"
#include "letters/t/tree/tree_render.h"
#include "runtime/system_config.h"
#include "timing/curves.h"
#include "touch/touch_handler.h"

#include <algorithm>

namespace quillory::letter_t {
namespace {

constexpr double MAP_SCALE = 3.5;
constexpr double BASE_THICKNESS = 42;

/// How the shadow under the tongue reaches back along the branch beneath it.
constexpr FloatPair UNDER_TONGUE_REACH{0.65, 1};
constexpr double TABLE_SHADE_START = 0.85;
constexpr double TELESCOPE_SHADE_START = 0.8;
constexpr double TONGUE_TIP_WIDTH = 30;
constexpr double TASSEL_TIP_WIDTH = 10;

/// Connectors that only join branches: they take no time to grow and are not drawn.
const Array<std::string> CONNECTORS{"v", "x", "y"};

} // namespace

TreeHandler::TreeHandler(Ref<Palette> palette, int bgColor, BranchActivate onBranchActivate)
    : _branchDepth(make<DepthAlias>(0)), _palette(std::move(palette)),
      _onBranchActivate(std::move(onBranchActivate)), _bgColor(bgColor),
      _hdTree(SystemConfig::iPadEquivalent > 5) {
    // The order matters: the render is built on the model, the danglers take their tip colours
    // from the coloured segments, and stackLayers puts two branches into dangler layers, which
    // postBranchesAdded then sorts.
    buildModel();
    _bulbColor = _palette->getColor("bulb");
    _light = _palette->getColor("tree.light");
    _med = _palette->getColor("tree.med");
    _medDark = _palette->getColor("tree.medDark");
    _dark = _palette->getColor("tree.dark");
    _render = std::make_unique<TreeRender>(*_model, CONNECTORS);
    colorBranches();
    addDanglers();
    stackLayers();
    for (const auto& dangler : _danglers)
        dangler->postBranchesAdded();

    _touchHandler = make<TouchHandler>(
        *this, TouchInterface(bind(&TreeHandler::customHitTest), TouchDepthHandler::minDepth),
        bind(&TreeHandler::onPress), bind(&TreeHandler::onRelease), "branches");
    _touchHandler->setReserve(false);
}

// Defined here because the owning pointers need the full TreeModel and TreeRender types to delete
// them.
TreeHandler::~TreeHandler() = default;

void TreeHandler::buildModel() {
    const Ref<BezierGroup> map = DataManager::getWeightedBezierGroup("T_treeMap");
    // A stable sort, so paths that share a label keep their order from the map.
    std::ranges::stable_sort(map->getPaths(), {}, &BezierPath::label);
    map->scalePoints(MAP_SCALE);
    if (_hdTree) map->roundDistroToScale(2);
    const Point2d root = DataManager::getBezierRegPoint("T_treeMap", "root");

    _model = std::make_unique<TreeModel>(*map, root, BASE_THICKNESS);
    _model->connectBranchTips("aaa", "i");
    _model->connectBranchTips("aaa", "tongue");
    for (const auto& label : CONNECTORS)
        _model->getBranchWithLabel(label)->overrideLength(0);
    for (const auto label : {"bbb", "kk", "aa"})
        _model->pinTipOfBranch(label);
    _model->configGrowth();
}

/// Light wood by default; the branches further back are darker, and shade where others cross them.
void TreeHandler::colorBranches() {
    TreeRender& render = *_render;
    render.setColor(_light);
    render.setSegColors("d", {_medDark, _med, _med});
    render.setSegColor("aa", _medDark);
    render.setSegColor("kk", _dark);
    render.setSegColor("bbb", _dark);
    render.setSegColors("i", {_light, _medDark});
    render.setSegColors("table", {_dark, _med, _light});
    render.setSegColors("aaa", {_med, _light, _med});
    render.setSegColors("tongue", {_medDark, _light, _light});
    render.setSegColors("tambourine", {_light, _med});

    render.addShadedSection(
        "aaa", {.progRange = {0.94, 1}, .squish = -0.8, .fillColor = _dark, .fadeRange = {0, 0.1}});
    render.addShadedSection(
        "d", {.progRange = {0.57, 0.75}, .squish = -0.8, .fillColor = _dark, .fadeRange = {0, 0.1}});
    render.overrideSegColorsInRange("d", {0.7, 1}, {_dark, _medDark});

    _leftOverlapSeg = render.getSegByLabel("i");
    _leftOverlapShader = render.addShadedSection("i", {.progRange = {0.775, 0.825},
                                                       .squish = -0.8,
                                                       .fillColor = _dark,
                                                       .fadeRange = {0.45, 0.55},
                                                       .snapToPoint = true});
    render.overrideSegColorsInRange("i", {_hdTree ? 0.825 : 0.8, 1}, {_dark, _medDark});
    // Holds back the dark end of "i" set just above; setGrowth then feeds it the overlap shadow's
    // alpha, so that colour and shadow come in together.
    _leftOverlapSeg->setSegOverrideProg(0);

    // These show only as their danglers grow.
    const FloatPair never{2, 3};
    // The other fade ranges here lie within 0 to 1, so one from 2 to 3 stays out of reach, and the
    // alpha comes from forceAlpha in onDanglerGrowProg.
    _telescopeTipShader = render.addShadedSection(
        "telescope", {.progRange = {0.8, 1}, .squish = 0.35, .fillColor = _dark, .fadeRange = never});
    _telescopeTipShader->lengthwiseRibbing = true;
    _tableTipShader = render.addShadedSection(
        "table", {.progRange = {0.7, 1}, .squish = 0.35, .fillColor = _dark, .fadeRange = never});
    _underTongueShader = render.addShadedSection(
        "tassels",
        {.progRange = UNDER_TONGUE_REACH, .squish = 0.35, .fillColor = _medDark, .fadeRange = never});
    _underTongueShader->lengthwiseRibbing = true;
}

void TreeHandler::addDanglers() {
    addDangler("tassels", make<TasselDangler>(), {"tassels"}, _tasselClip);
    addDangler("tongue", make<TongueDangler>(), {"tongue"}, _tongueClip);
    // The table has two layers, the aft one given to its constructor and the fore one to initForm,
    // so that stackLayers can put branches between them.
    addDangler("table", make<TableDangler>(_tableClipAft), {"table"}, _tableClipFore);
    addDangler("telescope", make<TelescopeDangler>(), {"telescope"}, _telescopeClip);
    addDangler("tambourine", make<TambourineDangler>(), {"tambourine", "q"}, _tambourineClip);
}

// The label must name a branch, its segment and a palette alike, and it also forms the sound's
// name. The branch, callback and colours go in before initForm, which reads the branch's label and
// the shine colour at once. The tip is tapered to the bulb's radius, the width from which widenTip
// later starts.
void TreeHandler::addDangler(const std::string& label, Ref<TreeDangler> dangler,
                             const Array<std::string>& touchLabels, const Ref<DepthContainer>& layer) {
    const Ref<BranchModel> branch = _model->getBranchWithLabel(label);
    const Ref<BranchRender> segment = _render->getSegByLabel(label);
    _model->taperTip(label, TreeDangler::BULB_RAD);

    dangler->configDangle(branch);
    dangler->setActivationCallback(bind(&TreeHandler::onDanglerGrowProg));
    dangler->setSoundEventName(label);
    dangler->setPalette({.palette = _palette->getPalette(label),
                         .bulbShine = _bulbColor,
                         .branchTip = segment->getTipColor(),
                         .background = _bgColor});
    Array<Ref<BranchRender>> touchSegments;
    for (const auto& touchLabel : touchLabels)
        touchSegments.push(_render->getSegByLabel(touchLabel));
    dangler->initForm(layer, std::move(touchSegments));
    _danglers.push(std::move(dangler));
}

/// Back to front. The telescope and the tassels sort their parts about their own branches.
void TreeHandler::stackLayers() {
    const auto branch = [this](std::string_view label) { return _render->getSegByLabel(label); };
    for (const auto label : {"i", "aaa", "bbb", "d", "h", "c", "z", "kk", "aa", "q", "tambourine"})
        addBgClip(branch(label));
    addBgClip(_tableClipAft);
    addBgClip(branch("table"));
    addBgClip(branch("tongue"));
    // The branch goes inside the dangler's layer at the shared depth of 0, so the dangler's parts
    // can fall behind it or in front of it.
    _telescopeClip->addPart(branch("telescope"), _branchDepth.get());
    addBgClip(_telescopeClip);
    _tasselClip->addPart(branch("tassels"), _branchDepth.get());
    addBgClip(_tasselClip);
    addBgClip(_tongueClip);
    addBgClip(_tableClipFore);
    addBgClip(_tambourineClip);
}

void TreeHandler::setGrowth(double growth) {
    _model->setGrowth(growth);
    // Runs on each call, so a finished branch has its touches switched on again and again; the
    // check in beginGrow keeps a dangler that has started from starting over.
    for (const auto& dangler : _danglers)
        if (dangler->branchIsComplete()) dangler->setTouchActive(true);
    _leftOverlapSeg->setSegOverrideProg(_leftOverlapShader->getAlpha());
}

// Covers dragging the branches; the danglers' own touches are switched on by setGrowth.
void TreeHandler::setTouchActive(bool active) {
    _touchHandler->setActive(active);
}

void TreeHandler::step() {
    // The model goes first, so the danglers see this step's tip positions; the weight and pull
    // they add come too late for this step and count from the next.
    _model->step();
    for (const auto& dangler : _danglers)
        dangler->step();
    const Point2d tongueTip = _model->getBranchWithLabel("tongue")->getTipNode()->toPoint();
    const double drift = clampToUnit(_tongueDriftRange.getProgBetween(tongueTip.x));
    // The shadow's start slides with the tongue's tip: a drift of 0 gives 0.65, 0.5 gives 0.825,
    // and 1 gives 1, where the section has no length left.
    _underTongueShader->progRange.a = UNDER_TONGUE_REACH.getBlend(drift);
}

void TreeHandler::render() {
    _render->render();
    for (const auto& dangler : _danglers)
        dangler->render();
}

bool TreeHandler::allDanglersInteractedWith() const {
    // A dangler still growing does not count yet, as isGrown turns true when the growth has ended.
    return std::ranges::all_of(_danglers, &TreeDangler::isGrown);
}

// Answers null when no dangler hangs on a branch of that label.
Ref<TreeDangler> TreeHandler::getDangler(std::string_view label) const {
    const auto found =
        std::ranges::find_if(_danglers, [label](const auto& d) { return d->getLabel() == label; });
    return found == _danglers.end() ? nullptr : *found;
}

/// Each dangler, from the frame it starts to grow, shades or reshapes its own branch.
void TreeHandler::onDanglerGrowProg(const std::string& label, double prog) {
    // Called in each step from the start of growth and on after its end, so the receiver must bear
    // repeats for the same label.
    _onBranchActivate(label);
    const double eased = curveEaseOut(prog);
    if (label == "tongue") {
        // The tip goes from the bulb's radius of 16 to 30, passing 23 when the curve is at one
        // half; the tassels below narrow theirs from 16 to 10 in the same way.
        widenTip(label, blendNumbers(TreeDangler::BULB_RAD, TONGUE_TIP_WIDTH, curveScurve(eased)));
        _underTongueShader->forceAlpha(prog);
    } else if (label == "table") {
        // The shaded section opens backward from its far end: with that end at 1, the start is 1
        // at first, 0.925 when eased is one half, and 0.85 when grown.
        _tableTipShader->progRange.a = blendNumbers(_tableTipShader->progRange.b, TABLE_SHADE_START, eased);
        _tableTipShader->forceAlpha(prog);
    } else if (label == "telescope") {
        _telescopeTipShader->progRange.a =
            blendNumbers(_telescopeTipShader->progRange.b, TELESCOPE_SHADE_START, eased);
        _telescopeTipShader->forceAlpha(prog);
    } else if (label == "tassels") {
        widenTip(label, blendNumbers(TreeDangler::BULB_RAD, TASSEL_TIP_WIDTH, curveScurve(eased)));
    }
}

void TreeHandler::widenTip(std::string_view label, double width) {
    _model->getBranchWithLabel(label)->setTipRad(width);
    // The drawn segment has widths of its own to refresh, so this must follow the change to the
    // model.
    _render->getSegByLabel(label)->updateWidths(1);
}

// Also remembers the branch it hit, which onPress relies on, so a press must come after a
// successful test. Where branches overlap, the first in the render's list wins.
bool TreeHandler::customHitTest(double x, double y, bool shapeFlag) {
    for (const auto& branch : _render->getAllBranches()) {
        if (!branch->hitTestPoint(x, y, shapeFlag)) continue;
        _lastHitBranchModel = branch->getModel();
        return true;
    }
    return false;
}

/// The nearer free end of the branch follows the finger; a pinned base never does.
void TreeHandler::onPress(const Ref<TouchTracker>& tracker) {
    const BranchModel& branch = *_lastHitBranchModel;
    const Point2d touch = tracker->getCoords();
    const Ref<Node>& base = branch.getBaseNode();
    const Ref<Node>& tip = branch.getTipNode();
    // The comparison is strict, so a touch equally far from both ends takes the tip.
    const bool baseNearer = pointDistance(touch, *base) < pointDistance(touch, *tip);
    _model->addNodeTouch(tracker, baseNearer && !base->isPinned ? base : tip);
}

void TreeHandler::onRelease(const Ref<TouchTracker>& tracker) {
    // Must get the same tracker as onPress, since that is what tells the model which hold to let
    // go.
    _model->releaseNodeTouch(tracker);
}

} // namespace quillory::letter_t
