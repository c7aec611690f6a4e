#pragma once

#include "letters/l/lizard/lizard_depth_sampler.h"
#include "letters/l/lizard/lizard_model.h"
#include "threedee/forms/three_dee_disc.h"
#include "threedee/sleeves/three_dee_quad_sleeve.h"

namespace quillory::letter_l {

struct LizardColors {
    int back = 0; ///< And the belly.
    int flank = 0;
    int shade = 0; ///< A leg on the far side.
    int frontLegBehind = 0;
    int rearLegBehind = 0;
    int eye = 0;
    int fade = 0;       ///< The background, into which it fades with distance.
    int underneath = 0; ///< The shade that it takes on where it hangs on the far side of the logs.
};

/// A lizard from nose to tail, with its eyes. No one depth could sort it among the rungs of a twisted loop,
/// so it is cut into chunks, each of which takes its depth from the samplers at its two ends.
class LizardBody {
public:
    // Points of the spine.
    static constexpr int SHOULDERS = 5;
    static constexpr int BELLY = 6;
    static constexpr int HIPS = 7;

    /// The nose's chunk first.
    using Chunks = Array<Ref<DepthContainer>>;

    LizardBody(const Ref<ThreeDeePoint>& anchor, const BandWalker& walker, const LizardModel& model,
               const LizardColors& colors);

    /// Follows a change of the model's outline. The eyes grow from 0 to 1.
    void updateEyes(double size);

    /// `offset` shifts the body along the screen's axes.
    void render(const ThreeDeeTransform& view, Point3d offset);

    /// Where a share of the way along the belly's edge is on screen; side 1 is the +y side.
    Point2d getBellyEdgePoint(double frac, int side) const;

    /// The depths of the farthest and the nearest of the chunks from the neck to a point of the spine.
    FloatPair getDepthRangeUpTo(int spinePoint) const;

    /// There is one at each of the three points named above.
    const LizardDepthSampler& getSamplerAt(int spinePoint) const;

    const Chunks& getChunks() const { return _chunks; }

private:
    void buildChunks();
    void placeOnBand();

    const BandWalker& _walker;
    const LizardModel& _model;
    Ref<ThreeDeePoint> _center;
    Ref<ThreeDeeQuadSleeve> _form;
    std::array<Ref<ThreeDeeDisc>, 2> _eyes;
    ThreeDeePointList _headPoints; ///< As far back as the shoulders, the lizard does not bend.
    Array<LizardDepthSampler> _samplers;
    Chunks _chunks;
    Array<ThreeDeeSleeve::Facet> _facets; ///< In drawing order.
};

} // namespace quillory::letter_l
