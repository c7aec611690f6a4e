#pragma once

#include "threedee/forms/three_dee_loose_shape.h"
#include "threedee/forms/three_dee_shape.h"
#include "threedee/three_dee_part.h"

namespace quillory {
class Palette;
}

namespace quillory::letter_n {

/// The panel that closes a window: it sinks into the opening, then rolls up (on the face) or slides aside
/// (on a top edge), darkening as it goes.
class WindowShutter : public ThreeDeePart {
public:
    WindowShutter(const Ref<ThreeDeePoint>& anchor, Vector3D orientation, double width, double height,
                  double retractDist);

    /// Answers whether the panel has finished sinking in.
    bool setOpenProg(double prog);
    void customRender(const ThreeDeeTransform& transform) override;

    /// The panel starts in the light colour and is dark once it has sunk in.
    void setPalette(int light, int dark);

private:
    Ref<ThreeDeeShape> _panel;
    double _retractDist = 0;
    double _slideDist = 0;
    int _colorLight = 0xFFFFFF;
    int _colorDark = 0x666666;
    bool _emergeIsVertical = false;
};

/// An opening cut into the letter: a dark floor and four jambs, seen through a mask of the opening, and the
/// shutter that closes it. A window on the face looks along the Y axis, one on a top edge along Z.
class Window : public ThreeDeePart {
public:
    /// The floor and jambs live in `innerLayer`; the opening is drawn into `innerMask`, and the rim above it,
    /// which lets what leans out show, into `outerMask`.
    Window(const Ref<ThreeDeePoint>& anchor, Vector3D orientation, double width, double height,
           DepthContainer& innerLayer, Sprite& innerMask, Sprite& outerMask);

    /// The corners of an opening of this size, or none for an axis other than Y or Z.
    static Array<Point3d> getWindowPts(double width, double height, Vector3D orientation);

    void setOpenProg(double prog);
    void customRender(const ThreeDeeTransform& transform) override;
    void clearDrawing();
    void setPalette(const Palette& palette);

    const Ref<DepthContainer>& outerClip() const { return _outerClip; }

private:
    ThreeDeePointList makeCorners(const Array<Point3d>& corners) const;

    double _thickness = 0;
    ThreeDeePointList _windowPtsOuter;
    ThreeDeePointList _windowPtsInner;
    ThreeDeePointList _windowPtsOuterMask;
    Ref<ThreeDeeLooseShape> _windowFrameInnerMask;
    Ref<ThreeDeeLooseShape> _windowFrameInnerFill;
    Array<Ref<ThreeDeeLooseShape>> _windowEdges;
    Ref<ThreeDeeLooseShape> _windowFrameOuterMask;
    Ref<DepthContainer> _windowContent = make<DepthContainer>();
    Ref<DepthContainer> _innerClip = make<DepthContainer>();
    Ref<DepthContainer> _outerClip = make<DepthContainer>();
    Ref<WindowShutter> _shutter;
    bool _shutterFullyOpen = false;
};

} // namespace quillory::letter_n
