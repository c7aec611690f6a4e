#pragma once

#include "display/depth_container.h"
#include "runtime/invoker.h"
#include "threedee/input/plane_translators.h"
#include "threedee/solids/three_dee_thick_shape.h"
#include "touch/touch_handler.h"

namespace quillory {
class PointSet;
} // namespace quillory

namespace quillory::letter_z {

class ZeeUnit;

/// Told which unit was touched and where; answers whether the touch was taken.
using ZeeTouchCallback = Invoker<bool(ZeeUnit*, Point2d)>;

/// One member of the nested stack of Zs. The base does nothing at all, which is what closes the queue.
class ZeeUnit : public DepthContainer {
public:
    virtual void setTouchCallback(ZeeTouchCallback) {}
    virtual void setShadowTint(double) {}
    virtual void addNestedMidLayers(DepthContainer&) {}
    virtual void addNestedForeLayers(DepthContainer&) {}
    virtual void initStaticState() {}
    virtual void removedFromNestedParent() {}
    virtual void step() {}
    virtual void updateRender(const ThreeDeeTransform&) {}
    virtual Point2d getZipperDragTug() const { return {}; }
};

/// The unit behind the last one, so that the last always has a next.
class ZeeUnitEmpty : public ZeeUnit {};

/// A plain thick Z in two layers, so that it can be slid between the layers of the Z around it.
class StaticZee : public Object {
public:
    StaticZee(const Ref<ThreeDeePoint>& anchor, const PointSet& shape, double thickness, int sideColor,
              int faceColor);

    void setVisible(bool visible);
    void updateRender(const ThreeDeeTransform& transform);
    const Ref<DepthContainer> foreLayer = make<DepthContainer>();
    const Ref<DepthContainer> backLayer = make<DepthContainer>();

private:
    Ref<ThreeDeeThickShape> form;
};

/// A Z-shaped unit: a plain Z while it waits inside the one around it, and its own active form once it is
/// the outer one.
class ZeeUnitLetter : public ZeeUnit {
public:
    ZeeUnitLetter(const Ref<ThreeDeePoint>& anchor, double thickness, const PointSet& shape, int faceColor,
                  int sideColor, int shadowColor, std::string_view touchName);

    void setTouchCallback(ZeeTouchCallback callback) override { _firstTouchCallback = std::move(callback); }
    void setShadowTint(double tint) override;
    void addNestedMidLayers(DepthContainer& container) override;
    void addNestedForeLayers(DepthContainer& container) override;
    void initStaticState() override;
    void step() override;
    void updateRender(const ThreeDeeTransform& transform) override;

    virtual bool customHitTest(double x, double y, bool shapeFlag) const;
    bool isActiveMode() const { return !_staticMode; }
    virtual void setActiveMode() { _staticMode = false; }
    virtual void stepActive() {}
    virtual void stepStatic() {}
    virtual void renderActive(const ThreeDeeTransform&) {}
    virtual void renderStatic(const ThreeDeeTransform& transform) { _staticForm->updateRender(transform); }
    virtual bool isFullyUnzipped() const { return false; }
    virtual void setZipperTouchActive(bool) {}
    virtual void insertNestedZee(ZeeUnit& unit);
    virtual void removeNestedZee(ZeeUnit& unit) { unit.removedFromNestedParent(); }
    virtual void setBlowAway(double) {}
    virtual double getUnzipProg() const { return 0; }
    virtual bool getBeingTugged() const { return false; }

    const TouchHandler& firstTouchHandler() const { return *_firstTouchHandler; }
    const StaticZee& staticForm() const { return *_staticForm; }

protected:
    void onFormTouch(const Ref<TouchTracker>& tracker);

    ZeeTouchCallback _firstTouchCallback;
    Ref<ThreeDeePoint> _touchOffsetPoint;
    Ref<CoordTranslator3DRoteZPlane> _touchTranslator;
    Ref<StaticZee> _staticForm;
    bool _staticMode = true;
    int _shadowColor = 0;
    Ref<TouchHandler> _firstTouchHandler;
};

} // namespace quillory::letter_z
