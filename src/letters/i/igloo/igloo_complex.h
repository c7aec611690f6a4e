#pragma once

#include "letters/i/igloo/igloo_dome_bricks.h"
#include "letters/i/igloo/igloo_entrance.h"
#include "letters/i/igloo/igloo_model.h"
#include "letters/i/igloo/igloo_transform_hinged_side.h"
#include "motion/springs/simple_angle_oscillator.h"
#include "touch/touch_handler.h"

namespace quillory::letter_i {

/// The large igloo. A drag to the right swings its front open; let go, that springs wide open or shut.
class IglooComplex : public ThreeDeePart {
public:
    IglooComplex(const Ref<ThreeDeePoint>& anchor, Invoker<void()> onShut);

    /// The palette holds the two palettes "brick" and "entrance". The tint shades the bricks.
    void setPaletteWithTint(const Palette& palette, int tint);
    void setHingedSectionFade(double amount, int color);
    /// Puts something inside, among the bricks.
    void addContent(Ref<DisplayObject> part) { _dome->addPart(std::move(part)); }
    void setTouchActive(bool active) { _touchHandler->setActive(active); }

    void step();
    void customRender(const ThreeDeeTransform& transform) override;
    /// 0 when shut and 1 when open; it may swing a little beyond that.
    double getTransformProg() const { return openAngle() / IglooTransformHingedSide::MAX_OPEN_ANG; }

private:
    double openAngle() const { return _hingeModel.getPos(); }
    void onTouch() { _initDragAngle = _maxOpenOnDrag = openAngle(); }
    void onRelease(const Ref<TouchTracker>& tracker);
    void followFinger();
    void swingFreely();

    IglooModel _frame;
    Ref<IglooDomeBricks> _dome = make<IglooDomeBricks>(anchorPoint, _frame);
    Ref<IglooEntranceSimple> _entrance = make<IglooEntranceSimple>(anchorPoint, _frame);
    IglooTransformHingedSide _hingedTransform{*_dome};

    SimpleAngleOscillator _hingeModel{SpringTuning{.k = 0.01, .drag = 0.9}};
    Invoker<void()> _onShut;

    Ref<TouchHandler> _touchHandler;
    double _initDragAngle = 0;
    double _maxOpenOnDrag = 0;
};

} // namespace quillory::letter_i
