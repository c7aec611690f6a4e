#pragma once

#include "runtime/object.h"
#include "runtime/points.h"

#include <string>

namespace quillory {

class DisplayObject;

/// Where a thing stands: `ObjPosData{x, y, width, height, scaleX, scaleY, rote}`, cut short anywhere.
/// It is a value; sets hold their records as `Ref<ObjPosData>`.
struct ObjPosData {
    double x = 0;
    double y = 0;
    double width = 0; ///< Before scaling.
    double height = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rote = 0; ///< In radians.
    double depth = 0;
    std::string label;
    std::string type;

    static ObjPosData makeWithScale(double x, double y, double scale, double rote = 0) {
        return {x, y, 0, 0, scale, scale, rote};
    }

    /// An object's placement, with the size it has when it is not turned.
    static ObjPosData makeFromObject(DisplayObject& object);

    Ref<ObjPosData> clone() const { return make<ObjPosData>(*this); }
    void match(const ObjPosData& other) { *this = other; }

    double getActualWidth() const { return width * scaleX; }
    double getActualHeight() const { return height * scaleY; }
    Point2d toPoint() const { return {x, y}; }

    /// Gives an object this position, scale and rotation.
    void orientClip(DisplayObject& object) const;

    /// Turns the short way round, and leaves depth, label and type alone. Either record may be this one.
    void blend(const ObjPosData& a, const ObjPosData& b, double t);
    static void blendObjects(const ObjPosData& a, const ObjPosData& b, ObjPosData& target, double t) {
        target.blend(a, b, t);
    }

    /// These scale the position and the scales, not the size.
    void scale(double factor);
    void scaleXDir(double factor);
    void scaleYDir(double factor);

    /// Names the object whose coordinates are the stage's, for the conversions below. It is not kept alive.
    static void setStageSpace(DisplayObject* stage);

    /// The placement that looks the same in the other space; it has no depth, label or type.
    ObjPosData frameSpaceToLocal(DisplayObject& space) const;
    ObjPosData localToFrameSpace(DisplayObject& space) const;
    static Point2d localToFrameSpace(DisplayObject& space, Point2d point);
};

/// A placement between two others. It starts as the first.
class ObjPosDataBlended : public ObjPosData {
public:
    ObjPosDataBlended(Ref<ObjPosData> a, Ref<ObjPosData> b);

    void setProg(double t) { blend(*_objA, *_objB, t); }

private:
    Ref<ObjPosData> _objA;
    Ref<ObjPosData> _objB;
};

} // namespace quillory
