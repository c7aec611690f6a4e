#pragma once

#include "runtime/array.h"
#include "threedee/forms/three_dee_disc.h"
#include "threedee/solids/three_dee_dome.h"
#include "threedee/three_dee_part.h"
#include "threedee/three_dee_point_set.h"
#include "timing/change_trackers.h"

namespace quillory {
class DisplayLetterSection;
class Palette;
class TouchTracker;
} // namespace quillory

namespace quillory::letter_x {

/// Four points of the letter, filled flat.
struct MaskPlane {
    ThreeDeePointList sourcePoints;

    void renderBg(Graphics& graphics, int color) const;
};

/// The X-ray lens: a thick ring on a cord whose window shows the picture inside the letter. It is dragged in
/// its own plane and springs back to its rest when let go. A small dome on its rim holds the cord, and its
/// shadow falls on the letter's face.
class XRayLens : public ThreeDeePart {
public:
    static constexpr double RING_DEPTH = 36;
    static constexpr double RIM_WIDTH = 24;

    XRayLens(const Ref<ThreeDeePoint>& anchor, Ref<DisplayLetterSection> section, double thickness,
             Point2d restPos, const Palette& palette, int shadowColor);

    /// A face of the letter, by the outline's point numbers.
    void addFacePlane(int a, int b, int c, int d);

    /// The side strip between two neighbouring points of the outline.
    void addSidePlane(int a, int b);

    void onTouch(const Ref<TouchTracker>& tracker);
    void onRelease(const Ref<TouchTracker>& tracker);
    void stepMask();

    /// Places the lens and draws it, and the letter's planes into the picture's silhouette and into the
    /// shadow's mask.
    void updateRender(const ThreeDeeTransform& lensTransform, const ThreeDeeTransform& renderTransform,
                      const ThreeDeeTransform& view, Graphics& silhouette, Graphics& shadowMask,
                      int silhouetteColor);

    /// The window's radius, which grows as the lens swings in.
    double getRad() const;
    bool pointIsWithin(Point2d stagePoint) const;
    Point2d getOffsetFromCenter() const { return maskCoords - _centerPoint; }

    void setCentering(double centering) { _centeringProg = centering; }
    void setIntroProg(double prog);
    void setOutroProg(double prog);
    void setOpenProg(double prog) { _openProg = prog; }

    const Ref<Shape> frontShape = make<Shape>();
    const Ref<Shape> backShape = make<Shape>();
    const Ref<Shape> rimShape = make<Shape>();
    const Ref<Shape> maskShape = make<Shape>();
    const Ref<Shape> contentBackground = make<Shape>();
    const Ref<Shape> waveyLines = make<Shape>();
    Ref<ThreeDeeDome> attachBase;
    Ref<ThreeDeeDisc> shadow;
    Ref<ThreeDeePoint> attachBasePoint;
    Ref<ThreeDeePoint> attachCurvePoint;
    Ref<ThreeDeePoint> maskPoint;

    Point2d maskCoords; ///< The lens's centre in its plane: x across, y up.
    Point2d maskVel;

private:
    void drawWaveyLines(int color);
    void placeRings();
    void placeShadow(double radius, const ThreeDeeTransform& view);
    void drawFace();
    void drawWall(const ThreeDeePointSet& front, const ThreeDeePointSet& back, int color);

    const int NUM_DISC_POINTS;
    Array<MaskPlane> _planes;
    Array<MaskPlane> _frontPlanes;
    Ref<DisplayLetterSection> _letterSection;
    Ref<TouchTracker> _activeTouch;
    double _zoomScale = 1;
    double _centeringProg = 0;
    Point2d _centerPoint;
    double _thickness = 0;

    ThreeDeePointSet outerPointsFront;
    ThreeDeePointSet innerPointsFront;
    ThreeDeePointSet innerPointsBack;
    ThreeDeePointSet outerPointsBack;

    double waveOsc = 0;
    double maskTravelDist = 0;
    double _introProg = 0;
    double _openProg = 0;

    int _bgColor = 0;
    int _lensInnerColor = 0;
    int _lensRimColor = 0;
    int _lensBackColor = 0;
    int _lensFaceColor = 0;
};

} // namespace quillory::letter_x
