#pragma once

#include "display/sprite.h"
#include "letters/z/zoom/zoom_pane_disc.h"
#include "threedee/three_dee_element.h"

namespace quillory::letter_z {

/// A range of hills, one drawing repeated along the horizon, with a soft line along its top.
class ZoomForestHills : public Sprite {
public:
    ZoomForestHills(int fillColor, int otherColor);

    /// The range with its foot at (x, y), drawn from `left` to `right` and filled down to `bottom`.
    void renderAtPos(double x, double y, double left, double right, double bottom);
    double unitLength() const { return _unitLength; }

private:
    int _fillColor = 0;
    Ref<PointSet> _hillPoints;
    double _unitLength = 0;
    int _pointsPerSeg = 0;
    const Ref<Shape> _fillShape = make<Shape>();
    const Ref<Shape> _blurShape = make<Shape>();
    int _blurColor = 0;
};

/// A pointed tree standing in the forest, drawn flat with its base at the origin and its tip up.
class ZoomTree : public ThreeDeeElement {
public:
    static constexpr double HALO_WIDTH = 12.5;

    ZoomTree(const Ref<ThreeDeePoint>& anchor, double baseRad, double length);
    void setColor(int color);
    void render();

private:
    double _baseRad = 0;
    double _length = 0;
    int _fillColor = 0;
};

/// The outer ring of the eye: a sky strip, hills and a wood of trees in depth, framed by round petals. It
/// has no disc of its own: the stripes' hole in front of it and its border frame it.
class ZoomPaneForest : public ZoomPaneDisc {
public:
    static constexpr double HORIZON_HEIGHT = 250;

    struct Colors {
        int sky = 0, skyLight = 0, hills = 0, treeLight = 0, treeDark = 0, border = 0;
    };

    explicit ZoomPaneForest(const Colors& colors);
    void configDisc(double discRad, double eyeRad) override;
    void updateRender(const ThreeDeeTransform& transform) override;

    const Array<Ref<ZoomTree>>& trees() const { return _trees; }
    const Ref<ZoomForestHills>& hills() const { return _hills; }

protected:
    void buildObjects() override;

private:
    Ref<ZoomTree> makeTree(const ObjPosData& object);

    int _perspex = 1000;
    Array<Ref<ZoomTree>> _trees;
    Ref<ZoomForestHills> _hills;
    Ref<ThreeDeePoint> _hillPoint;
    Ref<ZoomPanePetalsRound> _petals;
    int _treeColorLight = 0, _treeColorDark = 0;
    ThreeDeeTransform _workTrans;
    int _flapColor = 0;
    int _gradientBgColor = 0;
    const Ref<Shape> _gradientForm = make<Shape>();
    double _horizonH = HORIZON_HEIGHT;
};

} // namespace quillory::letter_z
