#pragma once

#include "letters/j/juggle/juggle_ball.h"
#include "letters/j/striped_form.h"
#include "timing/prog_counter.h"
#include "touch/touch_handler.h"

namespace quillory {
class Palette;
} // namespace quillory

namespace quillory::letter_j {

class JuggleArmThreeDee;

/// A striped ball.
class JuggleBallFormStripes : public StripedForm {
public:
    JuggleBallFormStripes(const Ref<ThreeDeePoint>& anchor, double radius);

    void setPalette(const Palette& palette);
    void customRender(const ThreeDeeTransform& transform) override;
};

/// Shows one ball: spinning as it flies, turning with the hand that holds it, and swelling toward the child
/// who picks it up.
class JuggleBallThreeDee : public ThreeDeePart {
public:
    /// The translator brings a touch into the juggler's plane, still at this view's scale. A script finds
    /// the ball by its touch name.
    JuggleBallThreeDee(const Ref<ThreeDeePoint>& anchor, Ref<CoordTranslator> translator,
                       Ref<JuggleBall> model, double scale, std::string_view touchName);

    /// Turns it on by an angle, about the level axis that lies in a direction.
    void setOrientation(double direction, double angle);
    /// The arm is the one that is after this ball, if any is.
    void stepRotate(const JuggleArmThreeDee* arm);
    void customRender(const ThreeDeeTransform& view) override;
    double depth() const override { return _depthVal; }
    JuggleBallFormStripes& getForm() const { return *_ballForm; }

private:
    static constexpr double PICKUP_LENGTH = 10;
    static constexpr double SWELL_LENGTH = 30;

    void onTouch(const Ref<TouchTracker>& touch);
    Point2d updateDragCoords();
    double stepPickupLift();
    double stepSwell();
    bool isThrownAway() const { return _model->isFree() && _model->doingFinalToss; }

    Ref<JuggleBall> _model;
    double _scl = 1;
    Ref<JuggleBallFormStripes> _ballForm;
    TouchHandler _touchHandler;
    Ref<TouchTracker> _finger;

    ThreeDeeTransform _currRoteTrans;
    ThreeDeeTransform _currHandTrans;
    double _currRoteDir = 0;
    double _currRoteVel = 0;
    bool _isHeld = false;
    bool _pickingUpFromHand = false;
    ProgCounter _pickupCounter{PICKUP_LENGTH};
    ProgCounter _pickupScaleCounter{SWELL_LENGTH};
    double _depthVal = 0;
};

} // namespace quillory::letter_j
