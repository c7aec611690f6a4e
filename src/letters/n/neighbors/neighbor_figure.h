#pragma once

#include "motion/springs/simple_oscillator.h"
#include "threedee/forms/three_dee_disc.h"
#include "threedee/three_dee_part.h"
#include "timing/bounce_counter.h"
#include "touch/touch_handler.h"

namespace quillory {
class KidHead;
}

namespace quillory::letter_n {

/// The shoulders of a neighbour at a face window: the upper half of the oval.
class ThreeDeeNeighborBody : public ThreeDeeOval {
public:
    using ThreeDeeOval::ThreeDeeOval;
    void buildShape(int color) override;
};

/// A child who leans out of a window: a head on a body that slide out as the window's emergence runs, from
/// the masked inside of the letter to the window's rim and, once fully out, into the open. The head turns to
/// look, and can be tugged once it is out.
class NeighborFigure : public ThreeDeePart {
public:
    /// `onHeadDrag` hears true when the head is grabbed and false when it is let go.
    NeighborFigure(const Ref<ThreeDeePoint>& anchor, Vector3D orientation, DepthContainer& innerLayer,
                   DepthContainer& outerClip, DepthContainer& outsideLayer, Invoker<void(bool)> onHeadDrag);

    void setEmerge(double prog);
    void step();
    using ThreeDeePart::customRender;
    void customRender(const ThreeDeeTransform& transform, double lookH, double lookV);

    /// Where the head stands, tug included.
    Point3d getHeadCoords() const;
    Point2d getHeadVizCoords() const;
    double getHeadX() const;
    double getHeadZ() const;

    void setColors(int skin, int hair, int body);
    void setHairType(int type);
    void setTintColor(int color) { _tintColor = color; }
    void setTouchName(std::string_view name) { _headTouchHandler->setName(name); }

    bool isBeingDragged() const { return _headTouchHandler->isEngaged(); }

private:
    static void swapClip(const Ref<DisplayObject>& object, DepthContainer& container);

    bool headHitTest(double x, double y, bool shapeFlag);
    void onHeadTouch(const Ref<TouchTracker>& tracker);
    void onHeadRelease(const Ref<TouchTracker>& tracker);
    void setHeadScale(double scale);
    void placeInLayers(double eased);

    bool _emergeIsVertical = false;
    Ref<ThreeDeePoint> _slidePoint;
    Ref<ThreeDeePoint> _headFulcrum;
    Ref<KidHead> _headShell;
    ThreeDeeTransform _headTrans;
    Ref<ThreeDeeOval> _body;
    Watch<DepthContainer> _innerClip;
    Watch<DepthContainer> _outerClip;
    Watch<DepthContainer> _externalClip;
    bool _isVisible = false;
    int _tintColor = 0;
    Ref<TouchHandler> _headTouchHandler;
    BounceCounter _headSwellCounter{0.1, 0.6};
    SimpleOscillator2d _headTugOffset{{0, 0}, {0, 0}, 0.1, 0.9};
    Invoker<void(bool)> _onHeadDrag;
};

} // namespace quillory::letter_n
