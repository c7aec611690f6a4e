#pragma once

#include "letters/x/model/mallet_model.h"
#include "threedee/forms/three_dee_circle.h"
#include "threedee/solids/three_dee_cylinder.h"
#include "threedee/three_dee_part.h"
#include "timing/change_trackers.h"
#include "touch/touch_handler.h"

namespace quillory::letter_x {

/// A mallet: a stem with a round head, which can be touched while it rests.
class XylophoneMallet : public ThreeDeePart {
public:
    using TouchCallback = Invoker<void(XylophoneMallet&)>;

    XylophoneMallet(const Ref<ThreeDeePoint>& anchor, Ref<MalletModel> model, TouchCallback onTouch,
                    std::string_view touchName);

    void onModelUpdate();
    void customRender(const ThreeDeeTransform& transform) override;
    MalletModel& getModel() const { return *_model; }
    void setIntroProg(double prog) { _introProg = prog; }
    void setTouchActive(bool active);

    /// It may be touched only when allowed and nearly back at rest.
    void updateTouchActive();

private:
    void onTouch(const Ref<TouchTracker>&);

    Ref<ThreeDeeCylinder> stem;
    Ref<ThreeDeeCircle> tip;
    Ref<MalletModel> _model;
    IntTracker sideCheckTracker;
    double _introProg = 0;
    TouchCallback _onTouchCallback;
    TouchHandler _touchHandler;
    bool _touchActive = false;
};

} // namespace quillory::letter_x
