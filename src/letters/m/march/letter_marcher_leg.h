#pragma once

#include "display/shape.h"
#include "geometry/bezier/bezier_path.h"
#include "threedee/forms/three_dee_loose_shape.h"
#include "threedee/sleeves/three_dee_quad_sleeve.h"
#include "threedee/three_dee_part.h"
#include "timing/curves.h"

#include <array>

namespace quillory::letter_m {

/// A stem of the M as a leg: a bent tube that follows a pose from above the hip down to the foot, as wide at
/// each height as the stem's outline, with a flat shadow under its sole.
class LetterMarcherLeg : public ThreeDeePart {
public:
    LetterMarcherLeg(const Ref<ThreeDeePoint>& anchor, int faceColor, int sideColor, int heelColor);

    /// Fits the tube to a stem outline that spans about y = -hipLength to y = legLength.
    void updateForm(double hipLength, double legLength, const Ref<BezierPath>& outline);
    void setThickness(double thickness);

    /// The leg's angle in the side plane (π/2 straight down) and the body's lean (π/2 upright).
    void setLegAngle(double angle, double lean);

    /// The shadow lies `groundZ` below the anchor.
    void customRender(const ThreeDeeTransform& transform, double groundZ);

    const Ref<ThreeDeeLooseShape>& getShadow() const { return _shadow; }
    void doDrawShadow(bool on);

    /// Rings crowd toward the top, where the leg bends.
    static double extendDistroFunc(double frac) { return curveEaseIn(curveEaseIn(frac)); }

    int numSegs() const { return legSleeve->numSegs(); }
    double getRingDepth(int ring) const { return _ringDepths[ring]; }
    double getRingOffset(int ring) const { return xOffsets[ring]; }
    /// The front and the back face as drawn; only the one turned to the viewer holds a drawing.
    const Graphics& getFaceDrawing(int face) const { return _faces[face]->graphics(); }

private:
    static int segmentsForDevice();
    void fitRing(int ring, const PointArray& outline);
    void buildFaces(int faceColor);
    void traceEdge(const ThreeDeePointList& edge, PointArray& curve);
    int roundCrease(Point2d crease, const PointArray& curve, int next);
    void drawFaces();

    Ref<BezierPathPoint> topPoint = make<BezierPathPoint>();
    Ref<BezierPathPoint> hipCurvePoint = make<BezierPathPoint>();
    Ref<BezierPathPoint> footPoint = make<BezierPathPoint>();
    Ref<BezierPath> walkPose;
    double legLength = 0;
    double hipLength = 0;
    double hipCurveDist = 0; ///< From the hip to the bend, and the bend's handle length.
    FloatArray xOffsets;     ///< For each ring, the middle of the stem across the letter.
    FloatArray _ringDepths;
    Ref<ThreeDeeQuadSleeve> legSleeve;
    Ref<ThreeDeeLooseShape> _shadow;
    Ref<BezierPath> _skinPath;
    bool _drawShadows = false;
    int _faceColor = 0;
    std::array<Ref<Shape>, 2> _faces;
    std::array<ThreeDeeSleeve::Facet, 2> _faceProbes;
    std::array<std::array<ThreeDeePointList, 2>, 2> _faceEdges; ///< The two edges that bound each face.
    PointArray _edgeA;
    PointArray _edgeB;
    PointArray _edgeWork;
};

} // namespace quillory::letter_m
