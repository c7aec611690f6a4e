/*
 * Reads placements off display objects, puts them back, blends them and carries them between
 * coordinate spaces. A record travels by matrices, from the object to the screen and from there to
 * the stage; a single point goes through the objects' own conversions. Both routes measure against
 * one shared stage object, and use the screen when none is set.
 */
#include "data/obj_pos_data.h"

#include "display/display_object.h"

namespace quillory {
namespace {

Watch<DisplayObject> stageSpace;

/// An object that no frame has placed yet counts as lying on the screen itself.
Matrix2d toScreen(const DisplayObject* object) {
    const bool isPlaced = object && object->screenRenderTransform() != DisplayParameters().displayMatrix;
    return isPlaced ? object->screenRenderTransform() : Matrix2d();
}

Matrix2d localToStage(const DisplayObject& space) {
    return toScreen(&space).followedBy(toScreen(stageSpace.get()).inverted());
}

ObjPosData transformed(const ObjPosData& data, const Matrix2d& matrix) {
    const Point2d at = matrix.transformPoint(data.toPoint());
    return {.x = at.x,
            .y = at.y,
            .width = data.width,
            .height = data.height,
            .scaleX = matrix.a * data.scaleX,
            .scaleY = matrix.d * data.scaleY,
            .rote = data.rote + std::atan2(matrix.b, matrix.a)};
}

} // namespace

ObjPosData ObjPosData::makeFromObject(DisplayObject& object) {
    const double rotation = object.rotation();
    // Turning changes the bounds, so the size is measured upright. A width of 60 at scale 2 is
    // recorded as 30.
    object.setRotation(0);
    const Point2d size{object.width() / object.scaleX(), object.height() / object.scaleY()};
    // The rotation has to be back before the next line reads it.
    object.setRotation(rotation);
    return {object.x(), object.y(), size.x, size.y, object.scaleX(), object.scaleY(), object.radRote()};
}

void ObjPosData::orientClip(DisplayObject& object) const {
    object.setPosition(toPoint());
    object.setScaleX(scaleX);
    object.setScaleY(scaleY);
    object.setRadRote(rote);
}

void ObjPosData::blend(const ObjPosData& a, const ObjPosData& b, double t) {
    // Each number is read from both records before it is written, which is why either may be this
    // one.
    for (const auto number : {&ObjPosData::x, &ObjPosData::y, &ObjPosData::width, &ObjPosData::height,
                              &ObjPosData::scaleX, &ObjPosData::scaleY})
        this->*number = a.*number * (1 - t) + b.*number * t;
    // An angle needs its own blend: from 170 to -170 degrees the way leads through 180, not 0.
    rote = blendAngle(a.rote, b.rote, t);
}

void ObjPosData::scale(double factor) {
    scaleXDir(factor);
    scaleYDir(factor);
}

void ObjPosData::scaleXDir(double factor) {
    // With factor 2, an x of 10 at scale 1 becomes 20 at scale 2. The width stays, since
    // getActualWidth multiplies it by the scale.
    x *= factor;
    scaleX *= factor;
}

void ObjPosData::scaleYDir(double factor) {
    y *= factor;
    scaleY *= factor;
}

void ObjPosData::setStageSpace(DisplayObject* stage) {
    stageSpace = stage;
}

ObjPosData ObjPosData::frameSpaceToLocal(DisplayObject& space) const {
    return transformed(*this, localToStage(space).inverted());
}

ObjPosData ObjPosData::localToFrameSpace(DisplayObject& space) const {
    return transformed(*this, localToStage(space));
}

Point2d ObjPosData::localToFrameSpace(DisplayObject& space, Point2d point) {
    const Point2d global = space.localToGlobal(point);
    return stageSpace ? stageSpace->globalToLocal(global) : global;
}

// The base is built before the members, so the first record is read before it is moved. Neither
// may be null.
ObjPosDataBlended::ObjPosDataBlended(Ref<ObjPosData> a, Ref<ObjPosData> b)
    : ObjPosData{a->x, a->y, a->width, a->height, a->scaleX, a->scaleY, a->rote}, _objA(std::move(a)),
      _objB(std::move(b)) {}

} // namespace quillory
