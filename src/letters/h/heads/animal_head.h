#pragma once

#include "display/sprite.h"
#include "geometry/morph/bezier_sequence.h"
#include "letters/h/heads/bridge_shape.h"
#include "sound/fired_sounds.h"
#include "timing/prog_counter.h"

namespace quillory {
class Palette;
} // namespace quillory

namespace quillory::letter_h {

class Hand;

/// What all heads of a hand are given.
struct HeadSetting {
    const Palette& palette;
    Ref<Hand> hand;
    Invoker<void(AnimalHead&)> onAnimate; ///< A head is about to call, and wants `setAnimationSounds`.
};

/// How one animal's drawings sit on its finger.
struct HeadFit {
    std::string_view animal; ///< The key of its drawings, its word and its call.
    int finger = 0;
    double scale = 1;
    double rotation = 0;
    double maxTilt = 0;      ///< How far a call turns the frame in which a drag is measured.
    double spineFrac = 0.95; ///< Where on the finger's centre line it is anchored.
    double leftSkin = 0.2;   ///< Where the neck meets the finger: shares of each side, down from the tip.
    double rightSkin = 0.25;
    SpringTuning spring{.k = 0.01, .drag = 0.975};
};

/// A head that grows out of a fingertip, swings there on a neck, and opens its mouth for as long as it calls.
/// Each animal adds its own pieces, which are placed in the hand's space; the head itself never moves.
class AnimalHead : public Sprite {
public:
    std::string_view animal() const { return _fit.animal; }

    /// An active head is seen, can be touched, and grows until it is full size.
    void setActive(bool active);
    bool isActive() const { return _active; }
    bool isAnimating() const { return _isAnimating; }

    void update();

    /// Times the mouth by one of the call's sounds. Without any, the call is over at once.
    virtual void setAnimationSounds(const FiredSounds& sounds) { _animationSound = sounds.first(); }

    // For a floppy piece that is held: the point is where it wants its pivot.
    void beginDragFromChild(Point2d point);
    void dragTo(Point2d point) { _dragCoordsFromChild = point; }
    void endDragFromChild();

    /// Only the fixed pieces count.
    bool hitTestPoint(double x, double y, bool shapeFlag = false) const override;

protected:
    /// How a piece is drawn.
    struct Look {
        int steps = 8;       ///< For each segment of a piece, or each side of a bridge.
        bool atBack = false; ///< Behind all that was added before it, the neck too.
        bool inCall = false; ///< Seen only while the animal calls.
    };

    AnimalHead(const HeadSetting& setting, const HeadFit& fit);

    // Pieces are named by the labels of their paths, and colours by the palette.
    void addStaticPart(std::string_view name, std::string_view color) { addStaticPart(name, color, Look()); }
    void addStaticPart(std::string_view name, std::string_view color, Look look);
    Ref<WobblePartHandler> addWobblePart(std::string_view name, std::string_view color, SpringTuning spring,
                                         Look look);
    void addBridge(Ref<WobblePartHandler> part, std::string_view anchorPath, const BridgeSpan& span,
                   Look look);

    /// How far the mouth is open. It runs from 0 to 2 over a call, and is widest at 1.
    virtual double animationCurve(double x) const;

    PivotPieceHandler _swing;
    SoundHandle _animationSound;

private:
    static constexpr double GROW_LENGTH = 30;

    Ref<BezierGroup> loadPose(std::string_view suffix) const;
    void addPiece(Ref<DisplayObject> piece, Look look);

    void grow();
    void beginAnimation();
    void stepAnimation();
    void turnTowardDrag();
    void followFinger();

    void beginTouch(const Ref<TouchTracker>& touch);
    void endTouch();
    void beginDrag(Point2d point);
    bool isDragging() const { return _isDraggingFromTouch || _isDraggingFromChild; }
    Point2d getDragCoords() const;

    /// The frame that the pieces are drawn in.
    PointAnglePair drawnFrame() const { return {_anchor.pt, _anchor.ang + _animTilt}; }
    bool shows(const StaticPartHandler& part) const { return _isAnimating || !part.animationPhaseOnly; }
    void render();
    void redrawParts();
    void drawNeck();

    HeadFit _fit;
    Ref<Palette> _palette;
    Ref<Hand> _hand;
    Invoker<void(AnimalHead&)> _onAnimate;

    Ref<BezierGroup> _retracted = loadPose("_retracted");
    Ref<BezierGroup> _full = loadPose("");
    Ref<BezierGroup> _animated = loadPose("_animated");
    Ref<BezierGroupBlended> _callBlend = make<BezierGroupBlended>(_full, _animated);
    Ref<BezierGroupBlended> _shape = make<BezierGroupBlended>(_retracted, _callBlend);

    Ref<Shape> _neck = addChild(make<Shape>());
    int _neckColor = 0;
    Array<Ref<StaticPartHandler>> _staticParts;
    Array<Ref<WobblePartHandler>> _wobbleParts;
    Array<Ref<BridgeShape>> _bridges;
    Ref<TouchHandler> _touchHandler;

    PointAnglePair _anchor; ///< On the finger, turned by the swing and back by the call's tilt.
    ProgCounter _growCounter{GROW_LENGTH};
    double _growth = 0;
    double _animTilt = 0;
    Point2d _dragCoordsFromChild;
    bool _active = false;
    bool _redrawFlag = false;
    bool _isAnimating = false;
    bool _isDraggingFromTouch = false;
    bool _isDraggingFromChild = false;
};

} // namespace quillory::letter_h
