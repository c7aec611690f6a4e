#pragma once

#include "letters/n/neighbors/neighbor_figure.h"
#include "letters/n/neighbors/neighbor_shadow.h"
#include "letters/n/neighbors/window.h"
#include "timing/prog_counter.h"

namespace quillory {
class Palette;
}

namespace quillory::letter_n {

/// A place to look at. It is shared: a neighbour who looks at another is handed that one's point, and so
/// keeps following the head as it moves.
struct LookPoint : Object {
    explicit LookPoint(Point3d at = {}) : at(at) {}
    Point3d at;
};

/// One window place on the N: the window, the neighbour who leans out of it, and on the face the neighbour's
/// shadow. It times the opening, shutter first, then the figure, and turns the figure's head toward whatever
/// it looks at.
class NeighborSlot : public ThreeDeePart {
public:
    using GazeComplete = Invoker<void(NeighborSlot&, const Ref<LookPoint>&)>;
    using FigureDrag = Invoker<void(NeighborSlot&, bool)>;

    /// Layers shared by the slots of one kind: what is seen inside the openings and its mask, and the windows
    /// with what leans out of them and theirs.
    struct Layers {
        Ref<DepthContainer> inner;
        Ref<Sprite> innerMask;
        Ref<DepthContainer> emerge;
        Ref<Sprite> emergeMask;
        Ref<DepthContainer> outside;
    };

    /// The Y axis for a window on the face, the Z axis for one on a top edge.
    NeighborSlot(const Ref<ThreeDeePoint>& anchor, Vector3D orientation, double width, double height,
                 Sprite& shadowHolder, GazeComplete onGazeComplete, FigureDrag onFigureDrag,
                 const Layers& layers);

    void emerge();
    bool isActive() const { return _emerging; }
    bool isEmerging() const { return _emerging; }
    bool isEmergedToProg(double prog) const { return _emergeCounter.getProg() > prog; }
    bool isFullyWithdrawn() const { return !_emerging && _emergeCounter.getCount() == 0; }
    bool isVertical() const { return _emergeIsVertical; }

    void setLookTarget(const Ref<LookPoint>& target);
    bool targetIs(const Ref<LookPoint>& target) const { return _lookTarget == target; }
    bool hasLookMatch() const { return _hasLookTarget; }
    bool inTransition() const { return !lookTransitionComplete(); }
    bool lookTransitionComplete() const { return _lookTransitionCounter.isComplete(); }
    void resetLook();
    const Ref<LookPoint>& getLookSourceCoords() const { return _lookTargetSourceCoords; }

    /// On screen: the head once the neighbour is coming out, else the window.
    Point2d getHeadCoords() const;

    void setWindowPalette(const Palette& palette);
    void setColors(int skin, int hair, int body);
    int getSkinColor() const { return _skinColor; }
    int getHairColor() const { return _hairColor; }
    int getBodyColor() const { return _bodyColor; }
    void setHairType(int type);
    int getHairType() const { return _hairType; }
    void updateRotation(double angle) { _windowRote = angle; }
    void setTouchName(std::string_view name) { _figure->setTouchName(name); }

    void step();
    using ThreeDeePart::customRender;
    void customRender(const ThreeDeeTransform& transform, double angle);

    double lookAngleH = 0;
    double lookAngleV = 0;

    double openProg() const { return _openCounter.getProg(); }
    double emergeProg() const { return _emergeCounter.getProg(); }

private:
    static ThreeDeePointList getShadowPoints(const Ref<ThreeDeePoint>& anchor, double across, double up);
    static double getLookTargetTimeOutLength();

    void onFigureHeadDrag(bool down) { _onFigureDragCallback(*this, down); }
    void stepLook();
    void stepLookTowardsTarget();
    void placeShadow(double emergence);
    void updateLookSourceCoords() { _lookTargetSourceCoords->at = _figure->getHeadCoords(); }

    bool _emergeIsVertical = false;
    Ref<Window> _window;
    Ref<NeighborFigure> _figure;
    Ref<NeighborShadow> _shadow;
    ProgCounter _openCounter{60};
    ProgCounter _emergeCounter{90};
    bool _emerging = false;
    double _windowRote = 0;
    GazeComplete _onGazeComplete;
    FigureDrag _onFigureDragCallback;

    Ref<LookPoint> _lookTarget = make<LookPoint>();
    bool _hasLookTarget = false;
    ProgCounter _lookTargetTimeout;
    Ref<LookPoint> _lookTargetSourceCoords = make<LookPoint>();
    ProgCounter _lookTransitionCounter{45};

    int _skinColor = 0;
    int _hairColor = 0;
    int _bodyColor = 0;
    int _hairType = 0;
};

} // namespace quillory::letter_n
