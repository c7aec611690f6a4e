#pragma once

#include "letters/n/nose/nose_form.h"
#include "threedee/three_dee_point.h"
#include "timing/bounce_counter.h"
#include "touch/touch_handler.h"

namespace quillory::letter_n {

/// The nose that slides out of the N's right side. It stands on the edge between two of the letter's points,
/// is clipped to the side face while it comes out, and swells its bulb while a finger holds it.
class NoseHandler : public Object {
public:
    struct Config {
        DisplayObject* touchSpace = nullptr;
        Ref<ThreeDeePoint> baseAlignment; ///< The bottom of the edge the nose stands on.
        Ref<ThreeDeePoint> topAlignment;  ///< Its top.
        double depthOffset = 0;           ///< From the face to the middle of the side.
        Ref<Palette> palette;
        ThreeDeePointList maskBase;   ///< The side face: front top, front bottom, back bottom, back top.
        Invoker<void(int)> onInflate; ///< +1 each frame it swells below half, -1 as it shrinks above half.
        DisplayObject* letterFace = nullptr; ///< Touches on it never reach the nose.
    };

    explicit NoseHandler(const Config& config);

    void setEmerge(double prog);
    void step();
    void updateRender(const ThreeDeeTransform& transform);

    void setTouchActive(bool active) { _touchHandler->setActive(active); }
    bool isInflating() const { return _isInflating; }
    const Ref<Nose_PointVersion>& getForm() const { return _form; }
    const Ref<Shape>& getMask() const { return _noseMask; }
    const Ref<Shape>& getOuterShape() const { return _form->getOuterShape(); }
    Point3d getLookCoords() const { return _lookTargetPoint->pPoint(); }

    /// The view's turn against the nose's side, and how far it looks down on the nose, from where the guides
    /// show on screen. A strongly turned view cannot push the turn out of range.
    static Point2d viewTurn(Point2d anchor, Point2d guideY, Point2d guideZ, double depth);

private:
    bool hitTestNose(double x, double y, bool shapeFlag);
    void onTouchBegin(const Ref<TouchTracker>& tracker);
    void onTouchEnd(const Ref<TouchTracker>& tracker);
    void drawMask();
    void placeForm();

    Ref<Nose_PointVersion> _form;
    Ref<ThreeDeePoint> _baseAlignmentPoint;
    Ref<ThreeDeePoint> _topAlignmentPoint;
    Ref<ThreeDeePoint> _anchorPoint;
    Ref<ThreeDeePoint> _maskGuidePoint;
    Ref<ThreeDeePoint> _lookTargetPoint;
    Ref<ThreeDeePoint> _matrixGuidePointY;
    Ref<ThreeDeePoint> _matrixGuidePointZ;
    Ref<Shape> _noseMask = make<Shape>();
    ThreeDeePointList _maskBasePoints;
    bool _drawMask = true;
    double _prog = 0;
    BounceCounter _inflateCounter{0.08, 0.75};
    Ref<TouchHandler> _touchHandler;
    bool _isInflating = false;
    Invoker<void(int)> _onNoseInflate;
    Watch<DisplayObject> _letterFace;
};

} // namespace quillory::letter_n
