/*
 * Shapes one slab of the letter from three flat paths: a spine and a skin on either side of it.
 * Each setter blends a sequence of drawn poses, then samples the three paths at the same number of
 * points and turns every sample into a four-cornered ring of the sleeve. The snore blend is shared
 * state: the outro copies it as its first pose, so the snore setter must have run before the outro
 * begins.
 */
#include "letters/l/lazy/lazy_piece.h"

#include "data/data_manager.h"
#include "display/color_tools.h"
#include "runtime/system_config.h"

namespace quillory::letter_l {
namespace {

// These are the sleeve's side numbers, and they follow the corners set in shapeRing(): side 1
// joins corners 1 and 2, both on the aft skin. Change the two together.
enum Side { FAR_FACE, AFT_SKIN, NEAR_FACE, FORE_SKIN };

constexpr BlendStyle BENDING{.polarSegments = true};

int numSegments() {
    return SystemConfig::iPadEquivalentAtLeast(4) ? 40 : 15;
}

/// A piece's three paths out of a drawing of the whole letter, with y running up.
Ref<BezierGroup> loadPose(std::string_view drawing, std::string_view piece) {
    constexpr std::pair<const char*, const char*> PATHS[] = {
        {"Spine", "spine"}, {"SkinFore", "fore"}, {"SkinAft", "aft"}};
    const auto pose = make<BezierGroup>();
    for (const auto& [suffix, label] : PATHS) {
        const Ref<BezierPath> path = DataManager::getBezierPath(drawing, std::string(piece) + suffix);
        // The piece's name is dropped from the label, so updateForm() can find the paths by the
        // same three labels in any pose.
        path->label = label;
        pose->addPath(path);
    }
    pose->scalePointsY(-1);
    return pose;
}

Ref<BezierGroupSequence> loadSequence(std::initializer_list<std::string_view> drawings,
                                      std::string_view piece) {
    BezierGroups poses;
    for (const std::string_view drawing : drawings)
        poses.push(loadPose(drawing, piece));
    return make<BezierGroupSequence>(std::move(poses));
}

} // namespace

// Initialisation follows the order of declaration. The sample batches call numPoints(), which
// reads _form, and _snoreDepressBlend takes _snoreSequence, so both must stay declared ahead of
// their users.
LazyPiece::LazyPiece(const Ref<ThreeDeePoint>& anchor, std::string_view name, double thickness,
                     const Colors& colors)
    : _thickness(thickness), _colors(colors),
      _form(make<ThreeDeeQuadSleeve>(anchor, numSegments(), 0, SleeveFacets::Triangles)),
      _emitSequence(loadSequence({"L_emitA", "L_emitB"}, name)),
      _collapseSequence(loadSequence({"L_lazyA", "L_lazyB", "L_lazyC"}, name)),
      _snoreSequence(loadSequence({"L_lazyC", "L_lazyD"}, name)),
      _outroSequence(loadSequence({"L_lazyD", "L_lazyE"}, name)),
      _snoreDepressBlend(make<BezierGroupBlended>(_snoreSequence, loadPose("L_lazyDepress", name))) {
    _form->makeBaseCap();
    _form->makeEndCap();
    _form->setSideFacing(-1);
    _form->setColor(colors.face);
    _form->setSideColor(AFT_SKIN, colors.aft);
    _form->setSideColor(FORE_SKIN, colors.fore);
    _form->baseCap->setColor(colors.cap);
    _form->endCap->setColor(colors.cap);
    // Fills the sample batches and rings, so that the tip and the skins can be read before the
    // first pose is asked for.
    setTransformProg(0);
}

void LazyPiece::addToContainer(DepthContainer& container) {
    for (const Side face : {FAR_FACE, NEAR_FACE})
        container.addFgClips(_form->getShapesForSide(face));
    for (const Side skin : {AFT_SKIN, FORE_SKIN})
        container.addBgClips(_form->getShapesForSide(skin));
    container.addBgClip(_form->baseCap);
    container.addBgClip(_form->endCap);
}

void LazyPiece::setSnoreProg(double breath, double press) {
    _snoreSequence->setProg(breath, BENDING);
    // The blend is built on the snore sequence, so the breath is set first; the other way round,
    // the press would act on the previous breath.
    _snoreDepressBlend->setProg(press);
    updateForm(*_snoreDepressBlend);
}

void LazyPiece::setOutroProg(double prog) {
    // Overwrites the pose loaded from L_lazyD with the slab's present shape. This must come before
    // the blend, or the outro would jump to the drawn pose.
    _outroSequence->getGroup(0)->matchState(*_snoreDepressBlend);
    poseFrom(*_outroSequence, prog);
}

void LazyPiece::setOutroColorBlend(double t) {
    // Blends from the stored colours, so repeated calls do not build on one another.
    const int color = blendColors(_colors.fore, _colors.aft, t);
    _form->setSideColor(FORE_SKIN, color);
}

void LazyPiece::poseFrom(BezierGroupSequence& sequence, double prog) {
    sequence.setProg(prog, BENDING);
    updateForm(sequence);
}

void LazyPiece::updateForm(const BezierGroup& pose) {
    _spine.processPointsAndAngles(*pose.getPath("spine"));
    _fore.processPoints(*pose.getPath("fore"));
    _aft.processPoints(*pose.getPath("aft"));
    for (int i = 0; i < numPoints(); ++i)
        shapeRing(i);
}

void LazyPiece::shapeRing(int index) {
    const Point2d spine = _spine.getPointAngle(index).pt;
    // Skins are taken relative to the spine, as the ring hangs on its spine point. With spine
    // (100, 50), fore (110, 50) and thickness 40, corners 0 and 3 share the offset (10, 0), at 20
    // and -20 across the slab.
    const Point2d fore = _fore.getPoint(index) - spine;
    const Point2d aft = _aft.getPoint(index) - spine;
    const double reach = _thickness / 2;

    _form->getSpinePoint(index)->setCoords(standUpright(spine));
    const ThreeDeePointList& ring = _form->getSegmentPoints(index);
    ring[0]->setCoords(standUpright(fore, reach));
    ring[1]->setCoords(standUpright(aft, reach));
    ring[2]->setCoords(standUpright(aft, -reach));
    ring[3]->setCoords(standUpright(fore, -reach));
}

} // namespace quillory::letter_l
