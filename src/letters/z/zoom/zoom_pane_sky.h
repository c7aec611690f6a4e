#pragma once

#include "display/sprite.h"
#include "geometry/bounds.h"
#include "letters/z/zoom/zoom_pane_disc.h"
#include "threedee/three_dee_element.h"

#include <array>

namespace quillory::letter_z {

/// One puff of a cloud.
class ZoomCloudNode : public Object {
public:
    ZoomCloudNode(Point3d pos, int fillColor, double rad) : pos(pos), fillColor(fillColor), rad(rad) {}

    void setPoint(Ref<ThreeDeePoint> p);
    void fixDepth() { sortDepth = point->depth(); }
    void draw(Graphics& g) const;

    Point3d pos;
    int fillColor = 0;
    double rad = 0;
    Ref<ThreeDeePoint> point;
    double sortDepth = 0;
};

/// Where a puff can be seen: within the frame's box and the circle that holds the sky, and not wholly within
/// a circle that something in front hides.
struct PuffView {
    Bounds box;
    EyeCircle sky{{}, INF};
    std::array<EyeCircle, 2> hidden;
};

/// A cloud of many overlapping round puffs, heaped in a rough ellipsoid.
class ZoomCloud : public ThreeDeeElement {
public:
    ZoomCloud(const Ref<ThreeDeePoint>& anchor, int countX, int countY, int countZ, int lightColor,
              int darkColor);

    /// Draws the puffs that can be seen.
    void customRender(const ThreeDeeTransform& transform, const PuffView& view);
    const Array<Ref<ZoomCloudNode>>& nodes() const { return nodeObjects; }

private:
    ThreeDeePointBatch nodePoints;
    Array<Ref<ZoomCloudNode>> nodeObjects;
    bool _depthsSet = false;
};

/// The middle ring of the eye: a disc of sky with clouds standing in depth inside it, and a ring of
/// shadowed petals round its rim.
class ZoomPaneSky : public ZoomPaneDisc {
public:
    struct Colors {
        int disc = 0, gradient = 0, cloudLight = 0, cloudDark = 0, petal = 0;
    };

    explicit ZoomPaneSky(const Colors& colors);
    void configDisc(double discRad, double eyeRad) override;
    void updateRender(const ThreeDeeTransform& transform) override;
    /// The pane drawn over this one, whose disc hides the clouds behind it.
    void setFrontPane(const ZoomPaneDisc* front) { _frontPane = front; }
    /// A circle that something over the whole tunnel hides, for the next drawing; of radius 0 for none.
    void setCoveredCircle(const EyeCircle& covered) { _covered = covered; }
    const Ref<ZoomPanePetalsFlap>& getPetals() const { return _petals; }
    const Array<Ref<ZoomCloud>>& clouds() const { return _clouds; }
    const Ref<Shape>& maskDisc() const { return _maskDisc; }
    const Ref<Sprite>& cloudShell() const { return _cloudShell; }

protected:
    void buildObjects() override;

private:
    Ref<ZoomCloud> makeCloud(const ObjPosData& object);
    /// The circle that the front pane's disc covers on this pane, of radius 0 while nothing covers it.
    EyeCircle hiddenCircle() const;

    double _perspex = 1000;
    Array<Ref<ZoomCloud>> _clouds;
    const Ref<Shape> _maskDisc = make<Shape>();
    const Ref<Sprite> _cloudShell = make<Sprite>();
    Ref<ZoomPanePetalsFlap> _petals;
    int _cloudColorLight = 0, _cloudColorDark = 0;
    ThreeDeeTransform _cloudTrans;
    ThreeDeeTransform _baseTrans;
    int _petalColor = 0;
    Bounds _discBounds = Bounds::cleared();
    const ZoomPaneDisc* _frontPane = nullptr;
    EyeCircle _covered;
};

} // namespace quillory::letter_z
