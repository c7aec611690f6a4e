#pragma once

#include "letters/o/orange/orange_roll_handler.h"
#include "motion/springs/view_trackers.h"

namespace quillory {
class BezierDisplayData;
class CoordTranslator3DRoteZPlane;
class Palette;
class ThreeDeeFloorSpecklesSlideXY;
} // namespace quillory

namespace quillory::letter_o {

class OstrichModel;
class OstrichRender3d;

/// What the ostrich scene is made from.
struct OstrichSetup {
    Ref<Palette> palette;
    int shadowColor = 0;
    Ref<BezierDisplayData> letter; ///< The body's shape.
    double letterThickness = 0;
};

/// The O as the body of an ostrich that walks after a rolling orange and pokes it with its beak, while the
/// view slides along with the orange and specks on the ground show it moving.
class OstrichHandler : public OrangeRollHandler {
public:
    OstrichHandler(Ref<ThreeDeePoint> root, Ref<DepthContainer> contentClip, Ref<Orange> orange,
                   Point2d startPos, double radius, const OstrichSetup& setup);
    ~OstrichHandler() override;

    void stepOstrichHandler(const ThreeDeeTransform& transform);
    void customRender(const ThreeDeeTransform& transform) override;
    /// A touch near the orange takes it, even outside its outline.
    bool hitTestOrange(double x, double y, bool shapeFlag) override;
    double getShadowRad() const override;
    void setViz(bool visible) override;
    void setTouchActive(bool active) override;
    void setVel(Point2d vel) { _rollModel.setVel(vel); }
    void followBall();
    void allowPoke();

    const OstrichModel& model() const { return *_ostrichModel; }
    const OstrichRender3d& render() const { return *_ostrichRender; }
    double cameraX() const { return _scroller.getPos(); }

protected:
    const Array<CollisionCircle>& getCollisionPoints() const override;

private:
    Ref<OstrichModel> _ostrichModel;
    Ref<OstrichRender3d> _ostrichRender;
    OneDeeTracker _scroller;
    Ref<ThreeDeePoint> _trackingSlidePoint;
    Ref<ThreeDeePoint> _aPt;
    Ref<DepthContainer> _contentClip;
    Ref<ThreeDeeFloorSpecklesSlideXY> _floorSpeckles;
    Ref<CoordTranslator3DRoteZPlane> _touchTranslator;
    mutable Array<CollisionCircle> _collisions;
};

} // namespace quillory::letter_o
