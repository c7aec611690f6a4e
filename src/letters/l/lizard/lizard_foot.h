#pragma once

#include "geometry/points/point_set.h"
#include "letters/l/lizard/lizard_depth_sampler.h"
#include "threedee/three_dee_point_set.h"

#include <algorithm>

namespace quillory::letter_l {

/// A flat, three-toed foot, curled so that it grips a rung.
class LizardFoot {
public:
    /// How far ahead of the foot's origin the top of the rung lies.
    static constexpr double GRIP_X = 40;

    /// Side 1 is the lizard's +y side.
    LizardFoot(const Ref<ThreeDeePoint>& anchor, const BandWalker& walker, Ref<PointSet> outline, int side,
               double rungRadius);

    static Ref<PointSet> loadOutline();

    /// The foot grows from 0 to 1.
    void setScale(double scale);

    /// `tip` points the toes down, as in mid-swing.
    void update(Point3d position, double tip, const ThreeDeeTransform& view);

    /// `pixelsPerUnit` is the scale of its space on screen: a small foot is drawn through fewer points.
    void render(Graphics& graphics, int color, double pixelsPerUnit) const;

    /// Never behind the rung that it grips, so that a foot is drawn over its rung whichever face of the band
    /// the lizard walks on.
    double getDepth(double bias) const;
    /// A depth for a piece that lies over the rung under the foot, as of its last update: never behind the
    /// rung, and this share of its depth in front of it.
    double getDepthOverRung(double depth, double share) const {
        return std::max(depth, _rungDepth * (1 + share));
    }

    /// On screen: the two corners of the heel, and the instep.
    std::array<Point2d, 3> getAnkle() const;
    const ThreeDeePoint& getTipPoint() const { return *_outlinePoints[3]; }

private:
    /// The toes and the sole through every point of the drawing, or through fewer.
    struct Detail {
        double straying = 0;              ///< The farthest that the drawing lies off it, at full size.
        Array<ThreeDeePointList> patches; ///< Filled one by one, since the curled foot overlaps itself.
    };

    Detail buildToesAndSole(double tolerance) const;
    Point3d curl(Point2d flat) const;
    void curlOutline();

    const BandWalker& _walker;
    Ref<PointSet> _outline;
    int _side = 0;
    double _curlRadius = 0;
    double _scale = 1;
    double _rungDepth = 0;
    Point3dArray _curled; ///< The outline and then the instep, curled round the rung at this scale.
    ThreeDeePointSet _outlinePoints;
    Ref<ThreeDeePoint> _instep;
    LizardDepthSampler _toeSampler;
    LizardDepthSampler _heelSampler;
    ThreeDeePointList _allPoints;
    IntArray _drawingPoints; ///< Where each point of the drawing is in the outline.
    Array<Detail> _details;  ///< Finest first.
};

} // namespace quillory::letter_l
