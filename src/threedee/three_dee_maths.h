#pragma once

#include "geometry/pairs.h"
#include "threedee/three_dee_point.h"

namespace quillory {

/// A ball as last placed. Anything with an `anchorPoint`, an `r` and a `depth()` converts to one.
struct CircleForm {
    template <class Form>
    requires requires(const Form& form) { form.anchorPoint->depth() * form.r* form.depth(); }
    CircleForm(const Form& form)
        : center(form.anchorPoint->vPoint()), radius(form.r * form.depth()),
          anchorRadius(form.r * form.anchorPoint->depth()) {}

    Point2d center;
    double radius = 0;       ///< On screen, at the form's depth.
    double anchorRadius = 0; ///< On screen, at its anchor's depth.
};

/// A disc as last rendered: a circle form that also has a `squish` and a `rote`.
struct DiscForm : CircleForm {
    template <std::convertible_to<CircleForm> Form>
    requires requires(const Form& form) { form.squish + form.rote; }
    DiscForm(const Form& form) : CircleForm(form), squish(form.squish), rote(form.rote) {}

    double squish = 0;
    double rote = 0;
};

/// Tangents between projected forms, and ways back from the screen. A side, 1 or -1, picks one of two
/// tangents.
namespace ThreeDeeMaths {

Point2d getTangentPointToCircle(Point2d from, Point2d center, double radius, int side);
Point2d getTangentPointToCircleThreeDee(const ThreeDeePoint& from, const CircleForm& circle, int side);

/// The disc is a circle squashed by `squish` along the screen direction `rote`.
Point2d getTangentPointToDisc(Point2d from, Point2d center, double radius, double squish, double rote,
                              int side);
Point2d getTangentPointToDiscThreeDee(const ThreeDeePoint& from, const DiscForm& disc, int side);

/// Side -1, then side 1.
PointPair getTangentPointsToDisc(Point2d from, Point2d center, double radius, double squish, double rote);
PointPair getTangentsPointToDiscThreeDee(const ThreeDeePoint& from, const DiscForm& disc);

/// An outer tangent: point A is on the first circle and point B on the second.
PointPair getTangentCircleToCircle(Point2d center1, double radius1, Point2d center2, double radius2,
                                   int side);
PointPair getTangentCircleToCircleThreeDee(const CircleForm& circle1, const CircleForm& circle2, int side);
double getTangentAngleCircleToCircle(Point2d center1, double radius1, Point2d center2, double radius2,
                                     int side);

PointPair getApproxTangentDiscToDiscThreeDee(const DiscForm& disc1, const DiscForm& disc2, int side);

/// The tangent mirrored to the other side of the line through both centres.
PointPair getComplementaryTangentDiscToDiscThreeDee(const CircleForm& disc1, const CircleForm& disc2,
                                                    const PointPair& tangent);

/// Pair A is the tangent on side 1. Pair B is diametrically opposite: a true tangent only for equal radii.
void configTangentPairsCircleToCircle(Point2d center1, double radius1, Point2d center2, double radius2,
                                      PointPair& pairA, PointPair& pairB);
void configTangentPairsCircleToCircleThreeDee(const CircleForm& circle1, const CircleForm& circle2,
                                              PointPair& pairA, PointPair& pairB);

/// Mirrors a point in the line through `origin` with the direction (cosine, sine).
Point2d reflectPoint(Point2d origin, Point2d point, double cosine, double sine);

/// Mirrors both points in the line through the centres, and swaps them.
PointPair reflectTangentPair(Point2d center1, Point2d center2, const PointPair& pair);

/// 1 for points that run anticlockwise on screen, else -1.
int getWindingDir(const ThreeDeePointList& points);

/// Twice the area that an edge adds to a polygon on screen, positive going anticlockwise.
inline double windingOfEdge(const ThreeDeePoint& from, const ThreeDeePoint& to) {
    return (from.vy - to.vy) * (from.vx + to.vx);
}
inline double windingOfTrio(const ThreeDeePoint& a, const ThreeDeePoint& b, const ThreeDeePoint& c) {
    return windingOfEdge(a, b) + windingOfEdge(b, c) + windingOfEdge(c, a);
}

Point3d getAverageLocalCoords(const ThreeDeePointList& points);

/// The place at depth `py` that shows at a point of the screen.
Point3d getThreeDeeFromTwoDeeWithPy(double perspex, Point2d screen, double py);

/// The place at height `pz` that shows at a point of the screen; far away if the ray never gets to that
/// height.
Point3d getThreeDeeFromTwoDeeWithPz(double perspex, Point2d screen, double pz);

} // namespace ThreeDeeMaths
} // namespace quillory
