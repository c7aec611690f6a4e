#pragma once

#include "display/shape.h"
#include "letters/l/lizard/lizard_foot.h"

namespace quillory::letter_l {

/// Where a thigh meets the body, on screen: its front edge, its rear edge and its middle.
using HipJoins = std::array<Point2d, 3>;

/// One leg with its foot. The thigh and the calf are three-sided prisms that meet in a triangle at the knee.
/// They lie just in front of the body or just behind it, and darken as they turn away.
class LizardLeg {
public:
    /// Also the way that the knee points: backward on a front leg, forward on a back one.
    enum Pair { FRONT = -1, BACK = 1 };

    struct Colors {
        int lit = 0;
        int shade = 0;
        int behind = 0; ///< For a leg that must stand out from its neighbour.
    };

    /// How the body stands to the viewer where the leg joins it.
    struct Surroundings {
        HipJoins joins;
        FloatPair bodyDepths;
        double yFacing = 0;
        double behindness = 0;    ///< How far the leg shades into its `behind` colour on the way down.
        double pixelsPerUnit = 1; ///< The scale of its space on screen.
    };

    LizardLeg(const Ref<ThreeDeePoint>& anchor, const BandWalker& walker, LizardFoot foot, Pair pair,
              int side, const Colors& colors);

    /// The leg grows from 0 to 1.
    void setGrowth(double growth);

    void update(Point3d hip, Point3d foot, double tip, const ThreeDeeTransform& view);
    void render(const Surroundings& around);

    /// Foot, calf and thigh.
    std::array<Ref<DepthShape>, 3> getShapes() const { return {_footShape, _calfShape, _thighShape}; }

private:
    enum KneeCorner { AHEAD, ASTERN, INNER };

    void renderShaded(const Surroundings& around, bool isNear, int color);

    /// `beginFace` opens the fill of each face.
    template <class BeginFace>
    void drawThigh(Graphics& graphics, const HipJoins& joins, bool isNear, BeginFace beginFace) const;
    template <class BeginFace>
    void drawCalf(Graphics& graphics, BeginFace beginFace) const;

    Point2d knee(KneeCorner corner) const { return _knee[corner]->vPoint(); }

    const BandWalker& _walker;
    LizardFoot _foot;
    Pair _pair = FRONT;
    int _side = 0;
    Colors _colors;
    double _segLength = 0;
    Ref<ThreeDeePoint> _hip;
    ThreeDeePointSet _knee;
    Ref<DepthShape> _footShape = make<DepthShape>();
    Ref<DepthShape> _calfShape = make<DepthShape>();
    Ref<DepthShape> _thighShape = make<DepthShape>();
    IntArray _gradientColors{0, 0};
};

} // namespace quillory::letter_l
