#pragma once

#include "data/obj_pos_set.h"
#include "geometry/pairs.h"
#include "geometry/points/point_set.h"
#include "threedee/three_dee_point_set.h"

namespace quillory {
class Graphics;
class Palette;
} // namespace quillory

namespace quillory::letter_z {

class ZeeModel;

/// Where a mark sits on a Z's face: how far along the zipper line, and how far across from it to the outline.
/// A positive across lies on the top strip, a negative one on the bottom strip.
struct ZeeProgs {
    double along = 0;
    double across = 0;
};

/// Marks laid on the face of a Z in the Z's own terms, so that they ride the strips as it opens.
class ZeeDecoration : public Object {
public:
    ZeeDecoration(Ref<ThreeDeePoint> anchor, Ref<ZeeModel> model, double thickness, Ref<Palette> palette);
    ~ZeeDecoration() override = default;

    virtual void step() {}
    virtual void customRender(const ThreeDeeTransform&) {}
    virtual void setIntro(double) {}

    void setObjPosSet(std::string_view key, double xMax, double yMax);
    double getRad(std::string_view object) const;
    ZeeProgs getPositionProgs(std::string_view object) const;
    ZeeProgs getPositionProgsForPoint(Point2d point) const;
    Point2d getPointFromProgs(ZeeProgs progs) const;
    PointAnglePair getPointAngleFromProgs(ZeeProgs progs) const;

protected:
    double REG_X_MAX = 1;
    double REG_Y_MAX = 1;
    Ref<ObjPosSet> _objPosSet;
    Ref<ThreeDeePoint> _aPoint;
    Ref<ZeeModel> _zeeHandler;
    double _thickness = 0;
    Ref<Palette> _palette;
};

/// Round spots on a Z. One lying across the zipper line is cut in two along it, a piece on each strip, so
/// that it splits as the zipper opens.
class SpotDecorations : public ZeeDecoration {
public:
    static int NUM_ZEE_SPOT_POINTS;
    /// The outline points of a spot for the device.
    static int spotPointCount();

    SpotDecorations(Ref<ThreeDeePoint> anchor, Ref<ZeeModel> model, double thickness, Ref<Palette> palette);

    void updateRender(Graphics& graphics, const ThreeDeeTransform& transform);
    /// The part of the object's outline lying between the two across values, or nothing.
    Ref<PointSet> getSpotPointPosFracs(const ObjPosData& object, double low, double high) const;
    /// Flattens the first run of points on the outer side of the edge onto it. Points are (along, across).
    static void trimAlongEdge(PointSet& outline, double edge, int insideSign);
    const Array<Ref<PointSet>>& spots() const { return _spots; }

private:
    Array<Ref<PointSet>> _spots;
    ThreeDeePointSet _renderPoints;
    int _frontSpotColor = 0;
};

} // namespace quillory::letter_z
