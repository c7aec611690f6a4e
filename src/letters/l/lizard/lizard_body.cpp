/*
 * Builds the lizard as one four-sided sleeve, drawn in chunks that can be sorted separately. A
 * render takes the sections from the model, lays them on the band, and projects them along with
 * the samplers. The chunks then get their depths and the facets are redrawn into them. The head,
 * eyes included, moves as one stiff piece, while the rest follows the band.
 */
#include "letters/l/lizard/lizard_body.h"

#include "runtime/short_cuts.h"

namespace quillory::letter_l {
namespace {

// These values are passed to the sleeve as side numbers, so their order matters.
enum Side { FAR_FLANK, BACK, NEAR_FLANK, UNDERSIDE };

/// The points of the spine at which one chunk ends and the next begins.
constexpr std::array BREAKS{0, 3, 5, 6, 7, 8, 12};
// Seven breaks make six chunks, the first from point 0 to 3 and the last from 8 to 12. The model
// therefore needs at least 13 sections.
constexpr int NUM_CHUNKS = BREAKS.size() - 1;

/// The raised head must stay in front of the rungs that it reaches over.
constexpr double NOSE_BOOST = 0.05;
constexpr double NECK_BOOST = 0.025;

constexpr double EYE_RADIUS = 16;
constexpr int EYE_SIDES[] = {-1, 1};

// Point 6 gives index 3. A point that is not a break would give 7, one past the last sampler, so
// callers must pass a break.
int breakIndexOf(int spinePoint) {
    return static_cast<int>(std::ranges::find(BREAKS, spinePoint) - BREAKS.begin());
}

} // namespace

LizardBody::LizardBody(const Ref<ThreeDeePoint>& anchor, const BandWalker& walker, const LizardModel& model,
                       const LizardColors& colors)
    : _walker(walker), _model(model), _center(make<ThreeDeePoint>(anchor)),
      _form(make<ThreeDeeQuadSleeve>(_center, model.numSections() - 1, 0, SleeveFacets::Triangles)) {
    _form->setColor(colors.flank);
    for (const Side side : {BACK, UNDERSIDE})
        _form->setSideColor(side, colors.back);
    // The shoulders' own section is included, so the stiff head meets the bending body there.
    for (int i = 0; i <= SHOULDERS; ++i)
        _headPoints.concat(_form->getSegmentPoints(i));
    buildChunks();

    for (Ref<ThreeDeeDisc>& eye : _eyes) {
        eye = _chunks.first()->addFgClip(make<ThreeDeeDisc>(_center, EYE_RADIUS));
        eye->setOneSided(true);
        eye->setColor(colors.eye);
        _headPoints.push(eye->anchorPoint);
    }
}

void LizardBody::buildChunks() {
    using enum LizardDepthSampler::Probes;
    // Just the shoulders and the belly get a sideways probe, so getYDir may be asked of these two
    // samplers but not of the others.
    for (const int spinePoint : BREAKS)
        _samplers.push({_center, _walker, spinePoint == SHOULDERS || spinePoint == BELLY ? UpAndAcross : Up});
    _samplers[0].zBoost = NOSE_BOOST;
    _samplers[1].zBoost = NECK_BOOST;

    for (int i = 0; i < NUM_CHUNKS; ++i) {
        Graphics& surface = _chunks.push(make<DepthContainer>())->graphics();
        // Facets are drawn in the order they are listed here, so within a chunk the back is
        // painted last, over the flanks and the underside.
        for (const Side side : {FAR_FLANK, NEAR_FLANK, UNDERSIDE, BACK})
            for (int segment = BREAKS[i]; segment < BREAKS[i + 1]; ++segment)
                for (const int half : {0, 1})
                    _facets.push(_form->getSide(segment, side, half))->setDrawTarget(surface);
    }
}

void LizardBody::updateEyes(double size) {
    for (const int i : {0, 1}) {
        _eyes[i]->setR(EYE_RADIUS * size);
        _eyes[i]->setOrientData(_model.getEyeNormal(EYE_SIDES[i]));
    }
}

void LizardBody::placeOnBand() {
    for (int i = 0; i < _model.numSections(); ++i) {
        const std::array<Point3d, 4> corners = _model.section(i).corners();
        for (int corner = 0; corner < ThreeDeeQuadSleeve::NUM_SIDES; ++corner) {
            ThreeDeePoint& point = *_form->getSegmentPoints(i)[corner];
            point.setRestPose(corners[corner]);
            // Sections behind the shoulders bend point by point. Those up to the shoulders wait
            // for placeRigidly below, which must come after the eyes have their rest poses, as
            // they are among the head's points.
            if (i > SHOULDERS) _walker.bend(point);
        }
    }
    for (const int i : {0, 1})
        _eyes[i]->anchorPoint->setRestPose(_model.getEyeCoords(EYE_SIDES[i]));
    _walker.placeRigidly(_model.section(SHOULDERS).rest.x, _headPoints);

    for (int i = 0; i < _samplers.count(); ++i) {
        const Point2d spine = _model.section(BREAKS[i]).spine();
        _samplers[i].setCoords(spine);
        _walker.placeRigidly(spine.x, _samplers[i].getPoints());
    }
}

void LizardBody::render(const ThreeDeeTransform& view, Point3d offset) {
    placeOnBand();
    _center->setPos(offset);
    _center->locate();
    _form->customLocate(view);
    _form->customLocateLattice(view);
    // The samplers must be projected before the chunks ask for depths, since the way the lizard
    // faces is read from their projected points.
    for (const LizardDepthSampler& sampler : _samplers)
        customLocatePoints(sampler.getPoints(), view);

    for (int i = 0; i < NUM_CHUNKS; ++i) {
        _chunks[i]->graphics().clear();
        _chunks[i]->setDepth(_samplers[i].getDepthOfSpanTo(_samplers[i + 1]));
    }
    for (const ThreeDeeSleeve::Facet& facet : _facets)
        facet->drawShape(false);

    // The eyes turn with the band's frame at the shoulders, the same place that the stiff head was
    // set by.
    const ThreeDeeTransform head = _walker.frameAt(_model.section(SHOULDERS).rest.x).turn.pushTransform(view);
    for (const Ref<ThreeDeeDisc>& eye : _eyes) {
        eye->customLocate(view);
        eye->customRender(head);
    }
}

Point2d LizardBody::getBellyEdgePoint(double frac, int side) const {
    const auto [along, ring] =
        ShortCuts::getIndexAndRemainderForProgAndCountBetweenPoints(frac, _model.numSections(), false);
    const int corner = side > 0 ? 0 : 3;
    // Blends points already projected, so the answer is that of the last render.
    return blendPoint2d(_form->getSegmentPoints(ring)[corner]->vPoint(),
                        _form->getSegmentPoints(ring + 1)[corner]->vPoint(), along);
}

FloatPair LizardBody::getDepthRangeUpTo(int spinePoint) const {
    // Starts from an empty range and passes over chunk 0, the nose.
    FloatPair range = FloatPair::cleared();
    for (int i = 1; i <= breakIndexOf(spinePoint); ++i)
        range.integrate(_chunks[i]->depth());
    return range;
}

const LizardDepthSampler& LizardBody::getSamplerAt(int spinePoint) const {
    return _samplers[breakIndexOf(spinePoint)];
}

} // namespace quillory::letter_l
