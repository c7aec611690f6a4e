/*
 * Grows hair from drawn paths rooted on the letter's outline. Both classes load a set of paths,
 * move them to the top of an arm and hand each to addStrand, which joins a model, a renderer and
 * an attachment point in one FuzzGroup. In a frame, onFormUpdate moves the roots, step advances
 * the motion and customRender draws, in that order. The tufts also have a depth each, which
 * decides their colour, their layer and their offset from the letter's middle.
 */
#include "letters/u/face/hair.h"

#include "data/data_manager.h"
#include "data/palette.h"
#include "display/color_tools.h"
#include "display/sprite.h"
#include "geometry/bezier/bezier_group.h"
#include "parts/fur/fuzz_attachment_point.h"
#include "parts/fur/fuzz_group.h"
#include "parts/fur/fuzz_model.h"
#include "parts/fur/fuzz_render.h"
#include "runtime/random.h"
#include "runtime/sorter.h"
#include "runtime/system_config.h"

namespace quillory::letter_u {
namespace {

constexpr double TUFT_RADIUS = 25;
constexpr double STRAND_RADIUS = 3;
constexpr double ROOT_INSET = 3; ///< How far into the arm a root sits.

/// Roots a strand at its first point on the letter's outline, and gives it its own slight stiffness.
Ref<FuzzAttachmentPoint> addStrand(FuzzGroup& group, BezierPath& strand, Ref<FuzzRender> render,
                                   const Ref<ThreeDeePoint>& anchor, const BezierPath& letterPath) {
    // The root is read first, because zeroPoints then changes the path that the model is built
    // from.
    const Point2d root = strand.getFirstPoint()->toPoint();
    strand.zeroPoints();
    const auto model = make<FuzzModel>(strand);
    const auto attachment = make<FuzzAttachmentPoint>();
    attachment->init3dPerimeterAttach(root, anchor, letterPath, nullptr, 0);
    // The first value falls between 1/50 and 1/30 and the second between 0.93 and 0.97, so
    // neighbouring strands don't swing in step.
    model->setCustomPhysics(1 / (30 + 20 * randomFraction()), 0.93 + 0.04 * randomFraction(), false);
    model->initTrackMotion(0.1);
    // Each model is fully grown by itself; setGrow drives the growth through the group.
    model->setGrowProg(1);
    group.addFuzz(model, std::move(render), attachment);
    return attachment;
}

Ref<FuzzRenderSimple> makeRender(double radius, int color, bool withBase) {
    const auto render = make<FuzzRenderSimple>(radius, color, withBase, withBase);
    if (SystemConfig::iPadEquivalent > 5) render->graphics().setNumCurvePoints(9);
    return render;
}

} // namespace

// U_HairTufts

U_HairTufts::U_HairTufts(const Ref<ThreeDeePoint>& anchor, const BezierPath& letterPath,
                         const Palette& palette)
    : U_Part(anchor), foreClip(make<Sprite>()), aftClip(make<Sprite>()), _fuzzGroup(make<FuzzGroup>()) {
    const int light = palette.getColor("light");
    const int dark = palette.getColor("dark");
    const Point2d armTop = letterPath.getPointBetween("upperRightInner", "upperRight", 0.5);
    Sorter<Ref<BezierPath>> byDepth;
    const Ref<BezierGroup> tufts = DataManager::getBezierGroup("U_tufts");
    for (const Ref<BezierPath>& tuft : tufts->getPaths())
        byDepth.addObject(tuft, tuft->getFirstPoint()->y);
    byDepth.sort();
    for (const Ref<BezierPath>& tuft : byDepth.getAllObjects()) {
        const double y = tuft->getFirstPoint()->y;
        // The drawn height stands for depth, as a share of the thickness. A tuft drawn at y = 50
        // gets -0.5, the front face, and a colour blend of 0, fully light; one at y = -50 gets
        // 0.5, the back, and fully dark.
        const double depth = -0.01 * y;
        _yVals.push(depth);
        // Subtracting y brings each root to the same height, ROOT_INSET below the arm's top, since
        // y now counts only as depth.
        tuft->shiftPoints(armTop.x, armTop.y + ROOT_INSET - y);
        const int color = blendColors(light, dark, clampToUnit(depth + 0.5));
        _colors.push(color);
        const Ref<FuzzRenderSimple> render = makeRender(TUFT_RADIUS, color, true);
        (depth >= 0 ? aftClip : foreClip)->addChild(render);
        // Pushed once per tuft, as _yVals is, because setThickness pairs the two by index.
        _roots.push(addStrand(*_fuzzGroup, *tuft, render, anchorPoint, letterPath));
    }
}

void U_HairTufts::setGrow(double grow) {
    _fuzzGroup->setGrowProg(grow);
}

void U_HairTufts::step() {
    U_Part::step();
    _fuzzGroup->step();
}

void U_HairTufts::onFormUpdate(const BezierPath& letterPath, const ThreeDeeTransform& transform,
                               double rotation) {
    _fuzzGroup->setGlobalRoteOffset(rotation);
    _fuzzGroup->arrange3dPerimeterAttach(letterPath, transform);
}

// Spreads the roots about the middle: a depth of 0.3 at a thickness of 40 puts the root 12 behind
// it.
void U_HairTufts::setThickness(double thickness) {
    for (int i = 0; i < _roots.count(); ++i)
        _roots[i]->setY(_yVals[i] * thickness);
}

// Needs no transform, because onFormUpdate has already used it to place the roots for this frame.
void U_HairTufts::customRender(const ThreeDeeTransform&) {
    _fuzzGroup->render();
}

// U_HairStrands

U_HairStrands::U_HairStrands(const Ref<ThreeDeePoint>& anchor, const BezierPath& letterPath, int color)
    : U_Part(anchor), _fuzzGroup(make<FuzzGroup>()) {
    const Point2d armTop = letterPath.getPointBetween("upperLeft", "upperLeftInner", 0.5);
    const Ref<BezierGroup> strands = DataManager::getBezierGroup("U_hairStrands");
    for (const Ref<BezierPath>& strand : strands->getPaths()) {
        // The whole path moves by the same amount, so the strands keep the spacing they were drawn
        // with; unlike the tufts they take no depth from it.
        strand->shiftPoints(armTop);
        addStrand(*_fuzzGroup, *strand, addChild(makeRender(STRAND_RADIUS, color, false)), anchorPoint,
                  letterPath);
    }
}

void U_HairStrands::setGrow(double grow) {
    _fuzzGroup->setGrowProg(grow);
}

void U_HairStrands::step() {
    U_Part::step();
    _fuzzGroup->step();
}

void U_HairStrands::onFormUpdate(const BezierPath& letterPath, const ThreeDeeTransform& transform,
                                 double rotation) {
    _fuzzGroup->setGlobalRoteOffset(rotation);
    _fuzzGroup->arrange3dPerimeterAttach(letterPath, transform);
}

void U_HairStrands::customRender(const ThreeDeeTransform&) {
    _fuzzGroup->render();
}

} // namespace quillory::letter_u
