#pragma once

#include "display/sprite.h"
#include "letters/k/kaleidoscope/kaleido_tile.h"
#include "timing/change_trackers.h"
#include "touch/touch_handler.h"

namespace quillory {
class Palette;
} // namespace quillory

namespace quillory::letter_k {

/// The round view down a kaleidoscope, centred on the origin. Dragging round the centre turns it, and the
/// coloured pieces tumble behind the mirrors.
class Kaleidoscope : public Sprite {
public:
    explicit Kaleidoscope(const Palette& palette);

    void addTouchResponses() { _touchHandler.activate(); }
    void config(double viewRadius, double rimRadius, int rimColor, int bgColor);
    /// These change the pattern and leave the rim alone.
    void setScale(double scale) { _spinFrame->setScaleXY(scale); }
    void setFade(int color, double amount);

    /// `tilt` runs from 0 for a device lying flat to 1 for an upright one; `swing` turns it by so much.
    void step(double tilt, double gravityAngle, double swing);
    void updateRender();

    /// From -1 to 1, as a share of the fastest spin.
    double getSpinFactor() const { return _spinVel / MAX_SPIN_VEL; }
    /// The sum of the pieces' speeds.
    double getTotalMotionFactor() const;
    bool isDragging() const { return _dragTouch != nullptr; }

private:
    static constexpr double MAX_SPIN_VEL = 0.2;

    void addTiles();
    void fillChamber(const Palette& palette);
    void stepSpin(double swing);
    void onTouchBegin(const Ref<TouchTracker>& tracker);
    void onTouchEnd() { _dragTouch = nullptr; }
    double getFingerAngle() const { return vectorAngle(_dragTouch->getLocalCoords(*this)); }

    Ref<Shape> _rimShape = addChild(make<Shape>());
    Ref<Shape> _bgShape = addChild(make<Shape>());
    Ref<Sprite> _spinFrame = addChild(make<Sprite>());
    Ref<Shape> _mask = addChild(make<Shape>());
    Array<Ref<KaleidoTile>> _tiles;
    Array<KaleidoLayer> _layers;
    Array<KaleidoElementRender> _renders; ///< The lowest first.
    double _viewRadius = 0;

    TouchHandler _touchHandler{*this, TouchInterface::fromDispObj(*_bgShape),
                               bind(&Kaleidoscope::onTouchBegin), bind(&Kaleidoscope::onTouchEnd),
                               "kaleidoscope"};
    Ref<TouchTracker> _dragTouch;
    double _grabAngleOffset = 0;
    double _turn = 0;
    double _spinVel = 0;
    IntTracker _tick;
};

} // namespace quillory::letter_k
