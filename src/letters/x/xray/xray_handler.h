#pragma once

#include "geometry/bezier/bezier_path.h"
#include "letters/x/xray/xray_lens.h"
#include "threedee/input/plane_translators.h"
#include "timing/prog_counter.h"
#include "touch/touch_handler.h"

namespace quillory {
class DisplayLetter;
} // namespace quillory

namespace quillory::letter_x {

class XRayBones;

/// Everything of the X-ray but the bones: the lens on its cord, the picture seen through it (a dark ground,
/// the letter's silhouette, drifting waves and the bones), the points of the X that it has passed over, and
/// the zoom that carries it up to the eye.
class XRayHandler : public ThreeDeePart {
public:
    /// The lens rests just left of the crossing, in the plane of the letter's face.
    static constexpr Point2d LENS_REST{-30, 200};

    XRayHandler(DepthContainer& parentClip, const Ref<ThreeDeePoint>& anchor, DisplayLetter& letter,
                double thickness, const Palette& lensPalette, int silhouetteColor, int shadowColor);

    void setTouchActive(bool active) { _touchHandler.setActive(active); }
    void setIntroProg(double prog);
    void setMaskZoomProg(double prog);
    void setMaskCentering(double centering) { _maskHandler->setCentering(centering); }

    void step();
    void updateRender(const ThreeDeeTransform& view);

    /// The bones are the last thing in the picture.
    void insertBones(Ref<XRayBones> bones);
    void cleanUp();

    /// Marks the points of the X that the window lies over now, and answers whether all have been seen.
    bool checkAllPointsCovered();
    bool maskIsCentered() const;
    bool isBeingDragged() const { return _touchHandler.isEngaged(); }
    bool lensIsOpen() const { return _openCounter.isComplete(); }
    int numTouches() const { return _numTouches; }
    bool justReleased() const { return _justReleased; }
    const XRayLens& lens() const { return *_maskHandler; }

private:
    static constexpr double OPEN_LENGTH = 30;

    void onTouch(const Ref<TouchTracker>& tracker);
    void onRelease(const Ref<TouchTracker>& tracker);
    void stepOpening();
    void stepZoomAnchor();
    void drawCord();
    Point2d checkPointOnStage(Point2d checkPoint) const;

    Ref<Sprite> _innerShell = make<Sprite>();
    Ref<Shape> _letterSilhouette = make<Shape>();
    Ref<ThreeDeePoint> _zoomAnchor;
    Ref<ThreeDeePoint> _touchPoint;
    Ref<XRayLens> _maskHandler;
    Ref<CoordTranslator3DRoteZPlane> _touchTranslator;
    TouchHandler _touchHandler;
    int _silhouetteColor = 0;
    Ref<XRayBones> _bones;
    PointArray checkPts;
    BoolArray checkBoos;
    Point2d midCheckPoint{0, -200};

    ThreeDeeTransform _lensTransform;
    ThreeDeeTransform _lensRenderTransform;
    Ref<Shape> _shadowMask = make<Shape>();
    Ref<BezierPath> bezierPath;
    Ref<Shape> connectorFore = make<Shape>();
    Ref<Shape> connectorAft = make<Shape>();
    Ref<ThreeDeePoint> connectorBasePoint;
    Ref<ThreeDeePoint> connectorCurvePoint;
    int _connectorColor = 0;
    Watch<DepthContainer> _parentClip;

    double _introProg = 0;
    bool _opened = false;
    ProgCounter _openCounter{OPEN_LENGTH};
    double _lensIntroRote = 0;
    double _zoomProg = 0;
    int _numTouches = 0;
    bool _justReleased = false;
};

} // namespace quillory::letter_x
