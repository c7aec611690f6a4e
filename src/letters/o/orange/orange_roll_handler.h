#pragma once

#include "letters/o/orange/orange_roll_model.h"
#include "runtime/object.h"
#include "threedee/three_dee_transform.h"

#include <string_view>

namespace quillory {
class DepthContainer;
class ThreeDeeDisc;
class ThreeDeePoint;
class TouchHandler;
class TouchTracker;
} // namespace quillory

namespace quillory::letter_o {

class Orange;

/// Where an orange starts, and how it is seen and touched.
struct OrangeRollSetup {
    Ref<ThreeDeePoint> anchor; ///< The scene's.
    double dragPlaneDepth = 0; ///< Where the finger's plane lies, in depth from the anchor.
    DepthContainer* dragSpace; ///< Holds the orange and its shadow, and takes the touches.
    Point2d startPos;          ///< Across and up.
    double radius = 0;
    double floorY = 0;
    int shadowColor = 0;
    std::string_view touchName; ///< What a script calls the orange.
};

/// A touchable orange that falls, bounces and rolls on a floor, and is dragged after a finger. It puts the
/// orange and a round shadow under it into the container it is given.
class OrangeRollHandler : public Object {
public:
    OrangeRollHandler(Ref<Orange> orange, const OrangeRollSetup& setup);
    ~OrangeRollHandler() override;

    virtual bool hitTestOrange(double x, double y, bool shapeFlag);
    virtual void setViz(bool visible);
    virtual void setTouchActive(bool active);
    void setPhysicsActive(bool active) { _runPhysics = active; }
    bool isRunningPhysics() const { return _runPhysics; }

    /// The orange's place in the scene, as last drawn.
    Point3d getPos() const;
    Point2d getVel() const { return _rollModel.getVel(); }
    /// The finger's place on the drag plane, across and up.
    Point2d getDragCoords(const ThreeDeeTransform& transform) const;

    /// The signals scale the sounds of rolling and bouncing.
    void step(const ThreeDeeTransform& transform, double rollSignal, double bounceSignal);
    virtual void customRender(const ThreeDeeTransform& transform);
    /// It shrinks to nothing as the orange rises 75 above the floor.
    virtual double getShadowRad() const;

    const Ref<Orange>& getOrange() const { return _orange; }
    const OrangeRollModel& getRollModel() const { return _rollModel; }
    OrangeRollModel& getRollModel() { return _rollModel; }
    const Ref<TouchHandler>& getTouchHandler() const { return _touchHandler; }

protected:
    virtual void onTouch(const Ref<TouchTracker>& tracker);
    virtual void onRelease(const Ref<TouchTracker>& tracker);
    virtual const Array<CollisionCircle>& getCollisionPoints() const;
    virtual double getGrav() const;
    virtual std::optional<Bounds> getBounds() const { return std::nullopt; }

    Ref<Orange> _orange;
    Ref<ThreeDeeDisc> _orangeShadow;
    double _r;
    bool _runPhysics = false;
    OrangeRollModel _rollModel;
    DepthContainer& _dragSpace;
    Ref<TouchHandler> _touchHandler;
    Ref<ThreeDeePoint> _dragAnchor;
    double _shadowScale = 1;
    double _squashLimit = 0;
    double _gravScale = 1;
    double _ovalFrac = 1;
};

} // namespace quillory::letter_o
