#pragma once

#include "geometry/point_array.h"
#include "runtime/invoker.h"
#include "runtime/object.h"
#include "threedee/three_dee_transform.h"
#include "timing/bounce_counter.h"

#include <string_view>

namespace quillory {
class DepthContainer;
class DisplayObject;
class ThreeDeeCircle;
class ThreeDeeDisc;
class ThreeDeePoint;
class TouchHandler;
class TouchTracker;
} // namespace quillory

namespace quillory::letter_o {

class PlanetForm;
class PlanetModel;

/// One body of the solar system as it is seen and touched: its form follows its model, a finger drags it
/// through the scene, it grows in with a springy overshoot, and its orbit shows as a ring of white dots
/// that bends to meet it when it is pulled off its way.
class Orbiter : public Object {
public:
    Orbiter(DisplayObject& touchSpace, Ref<ThreeDeePoint> systemAnchor, Ref<PlanetModel> model,
            Ref<PlanetForm> form, double shadowZ, Invoker<void(bool)> onTouch, std::string_view name);
    ~Orbiter() override;

    void step(const ThreeDeeTransform& transform);
    void updateRender(const ThreeDeeTransform& transform, int shadowColor, double sunAngle);
    void generatePathDots(DepthContainer& container, double dotRadius, double density, double stretch);
    /// `planeVisibility` is 0 while the orbit's plane is seen edge on.
    void updateRenderPathDots(const ThreeDeeTransform& transform, double planeVisibility);
    void stepPathFade(double target);
    double getPathFade() const { return _pathFade; }

    void setGrowth(double growth);
    void forceGrowth(double growth);
    void setRad(double radius);
    void setShadowRad(double radius);
    double getFormRadius() const { return _formRadius; }

    void setViz(bool visible);
    void setTouchActive(bool active);
    bool isDragging() const;
    Point2d getTouchCoords() const;
    double getTimeOffsetVelFrac() const;
    const Ref<PlanetForm>& getForm() const { return _form; }
    const Ref<PlanetModel>& getModel() const { return _model; }
    const Array<Ref<ThreeDeeCircle>>& pathDots() const { return _pathDots; }

    /// An eclipse by a body of radius `casterRadius`, offset by (a, b) across the sun's direction as seen
    /// from the sun, drawn on this body's sunlit face.
    void renderProjectedShadow(const ThreeDeeTransform& shadeTransform, double a, double b,
                               double casterRadius);

private:
    struct OutlinePoint {
        Point2d screen;
        bool rim = false;
    };

    void onDragBegin(const Ref<TouchTracker>& tracker);
    void onDragEnd(const Ref<TouchTracker>& tracker);
    Point3d getPointUnder(Point2d screen, const ThreeDeeTransform& transform) const;
    void placeOnSurface(int index, double y, double z, double radius);
    void placeOnRim(int index, double angle, double radius);
    bool outlinePartialShadow(double a, double b, double casterRadius, double radius);
    void clipToNearHalf(const ThreeDeeTransform& shadeTransform, double radius);
    void traceShadowPolygon(double radius);

    Ref<PlanetForm> _form;
    Ref<PlanetModel> _model;
    Ref<TouchHandler> _touchHandler;
    Ref<ThreeDeePoint> _systemAnchor;
    DepthContainer* _container = nullptr;
    Array<Ref<ThreeDeeCircle>> _pathDots;
    FloatArray _dotRads;
    bool _hasDots = false;
    double _pathFade = 0;
    double _dotStretchFrac = 0;
    BounceCounter _growCounter{0.01, 0.9};
    double _currGrowProg = 0;
    double _formRadius = 0;
    ThreeDeeTransform _currTrans;
    Point3d _dragOffset;
    Invoker<void(bool)> _onTouchCallback;
    /// Placed and sized under the body like a floor shadow, but never shown.
    Ref<ThreeDeeDisc> _shadow;
    double _shadowZ;

    /// The eclipse's outline on the sphere, its crossing of the body's middle, and its screen polygon.
    Array<Ref<ThreeDeePoint>> _outline;
    Ref<ThreeDeePoint> _crossing;
    Array<OutlinePoint> _kept;
    PointArray _polygon;
};

} // namespace quillory::letter_o
