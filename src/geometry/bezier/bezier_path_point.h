#pragma once

#include "geometry/vector2d.h"
#include "runtime/array.h"

#include <string>

namespace quillory {

class Pen;

/// A point of a path with its two handles, which are offsets from it: 0 comes in, 1 goes out.
class BezierPathPoint : public Vector2d {
public:
    /// The incoming handle lies at the angle and the outgoing one opposite.
    explicit BezierPathPoint(double x = 0, double y = 0, double length = 0, double angle = 0);
    explicit BezierPathPoint(Point2d position, Point2d handleIn = {}, Point2d handleOut = {});

    /// Handles blend by length and angle unless `linearHandles`. An angle mode of 0 turns them the short
    /// way round; otherwise they turn in the direction of its sign.
    static void blendPoints(const BezierPathPoint& a, const BezierPathPoint& b, BezierPathPoint& result,
                            double t, bool linearHandles = false, int angleMode = 0);

    void initHandles(double length0, double angle0, double length1, double angle1);

    Vector2d& getHandle(int index) { return _handles[index]; }
    const Vector2d& getHandle(int index) const { return _handles[index]; }
    Point2d getHandleCoords(int index) const { return _handles[index]; }
    Point2d getHandlePos(int index) const { return toPoint() + _handles[index]; }
    double getHandleLength(int index) const { return _handles[index].getMag(); }
    double getHandleAngle(int index) const { return _handles[index].getAngle(); }

    void setHandleCoords(int index, double dx, double dy) { _handles[index].setCoords(dx, dy); }
    void setHandleLength(int index, double length) { _handles[index].setMag(length); }
    void setHandleAngle(int index, double angle) { _handles[index].setAngle(angle); }
    void setHandleAngleAndLengthByIndex(int index, double angle, double length);
    void setHandleLengths(double length0, double length1);
    void setHandleAngles(double angle0, double angle1);
    void setBezierLength(double length) { setHandleLengths(length, length); }

    /// The curve passes through heading along the angle.
    void setBezierAngle(double angle) { setHandleAngles(angle + PI, angle); }
    void setHandleAngleAndLength(double angle, double length);

    /// The curve passes through heading against the angle.
    void setStraightHandleAngles(double angle) { setHandleAngles(angle, angle + PI); }

    /// These work about the origin and carry the handles along.
    BezierPathPoint& scale(double factor) override;
    BezierPathPoint& rotate(double angle) override;
    void scaleX(double factor);
    void scaleY(double factor);

    /// Swaps the handles, for a path that runs the other way.
    void reverse();

    /// A copy drops the label; a clone keeps it.
    Ref<Vector2d> copy() const override;
    Ref<BezierPathPoint> clone() const;
    void matchState(const BezierPathPoint& other);

    /// Shows the handles, for inspection.
    void render(Pen& pen) const;

    std::string label; ///< Empty when the point has no name.

private:
    std::array<Vector2d, 2> _handles;
};

using BezierPathPoints = Array<Ref<BezierPathPoint>>;

} // namespace quillory
