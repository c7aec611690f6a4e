#pragma once

#include "display/depth_container.h"
#include "geometry/points/point_set.h"
#include "threedee/three_dee_point.h"

namespace quillory::letter_z {

/// One layer of the tunnel behind the zebra's eye: a depth container hung on a root point of its own, which
/// the zoom carries toward the viewer.
class ZoomPane : public DepthContainer {
public:
    ZoomPane();

    /// Takes the pane's depth and its depth extent from a list of depths, one for each pane and one past
    /// the last, and then builds what the pane shows.
    void configZoomAndBuild(const FloatArray& depths, int index, double totalZoomDist, double perspective);
    virtual void setZoom(double zoom);
    virtual void updateRender(const ThreeDeeTransform&) {}
    /// The screen's box, centred on the eye.
    void updateScreenBounds(double xMin, double yMin, double xMax, double yMax);

    const Ref<ThreeDeePoint>& anchor() const { return _anchorPoint; }
    double paneLength() const { return _paneLength; }
    double initY() const { return _initY; }

protected:
    virtual void buildObjects() {}

    const Ref<ThreeDeePoint> _anchorPoint = make<ThreeDeePoint>();
    double _initY = 0;
    double _paneLength = 0;
    double _totalZoomDist = 0;
    double _zoomProg = 0;
    double _xMin = 0, _yMin = 0, _xMax = 0, _yMax = 0;
    bool _boundsUpdateFlag = false;
};

/// The zebra's face round the eye: its stripes, drawn once and flat with a round hole where the eye is,
/// and then only scaled as the zoom comes near.
class ZoomPaneStripes : public ZoomPane {
public:
    struct Colors {
        int faceWhite = 0, faceBlack = 0, sideWhite = 0, sideBlack = 0, background = 0;
    };

    /// The borders of the stripes round the eye, in order; the border at `midIndex` runs through the hole.
    void setStripePointSets(PointSets sets, int midIndex, double holeRad, Point2d holeCenter,
                            const Colors& colors);
    double getCurrScale() const { return _anchorPoint->depth(); }
    bool holeFillsScreen() const;
    void updateRender(const ThreeDeeTransform& transform) override;

    const PointSets& workPointSets() const { return _workPointSets; }
    const PointSets& collarPointSets() const { return _collarPointSets; }
    /// Whether the border through the eye was parted round the hole.
    bool holeIsCut() const { return _holeIsCut; }

private:
    /// Bends `a` round the side of the hole where `besideA` lies, and `b`, a copy of it, round the other,
    /// so that the band between them is the hole. A border that does not cross the hole cleanly stays as
    /// it is.
    void pushOutAroundEye(PointSet& a, PointSet& b, Point2d center, double radius, Point2d besideA,
                          double endPad1, double endPad2);
    void renderStripes();
    void renderWideScreenPatches(Graphics& g);

    PointSets _pathPointSets;
    PointSets _workPointSets;
    int NUM_PATHS = 6;
    int POINTS_PER_PATH = 0;
    int _midIndex = 0;
    IntArray _fillColors;
    int _shadeColorA = 0, _shadeColorB = 0;
    int _bgColor = 0;
    PointSets _collarPointSets;
    double _holeRad = 0;
    double _lastRenderedScale = 1;
    bool _holeIsCut = false;
};

} // namespace quillory::letter_z
