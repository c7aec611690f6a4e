#pragma once

#include "geometry/pairs.h"
#include "runtime/invoker.h"
#include "timing/prog_counter.h"
#include "touch/touch_handler.h"

#include <string>

namespace quillory {
class DepthContainer;
class Palette;
class Shape;
} // namespace quillory

namespace quillory::letter_t {

class BranchModel;
class BranchRender;

/// The colours a dangler is given.
struct DanglerColors {
    Ref<Palette> palette; ///< Its own.
    int bulbShine = 0;
    int branchTip = 0;
    int background = 0;
};

/// What grows from a bulb at a branch's tip once it is touched. It hangs on the tip and weighs it down, and
/// can be pulled about by it. Each kind of thing draws its own form through the hooks below.
class TreeDangler : public Object {
public:
    static constexpr double BULB_RAD = 16;

    using GrowCallback = Invoker<void(const std::string& label, double prog)>;

    void configDangle(Ref<BranchModel> branch) { _attachBranch = std::move(branch); }
    void setActivationCallback(GrowCallback callback) { _onGrowCallback = std::move(callback); }
    virtual void setSoundEventName(std::string_view name);
    void setPalette(DanglerColors colors);
    /// Builds the touches, the shine and the form in the layer; `segments` are the branches that start it.
    void initForm(Ref<DepthContainer> layer, Array<Ref<BranchRender>> segments);
    void postBranchesAdded();

    virtual void setTouchActive(bool active);
    bool branchIsComplete() const;
    bool isGrown() const { return _isGrown; }
    bool isGrowing() const { return _isGrowing; }
    const std::string& getLabel() const;

    void step();
    void render();

protected:
    virtual bool formHitTest(double x, double y, bool shapeFlag) const;
    virtual void setFormVisible(bool /*visible*/) {}
    virtual void onTipTouch(const Ref<TouchTracker>& tracker);
    virtual void onRelease(const Ref<TouchTracker>& /*tracker*/) {}
    virtual void setFormTint(int /*color*/, double /*amount*/) {}
    virtual void transferDragFromHandler(const TouchHandler& handler);
    virtual void buildForm();
    virtual void setFormScale(double scale);
    virtual void stepForm() {}
    virtual void renderForm();

    double growProg() const { return _growCounter.getProg(); }

    Ref<BranchModel> _attachBranch;
    Point2d _pos;
    Ref<TouchHandler> _touchHandler;
    Ref<DepthContainer> _container;
    Ref<Palette> _palette;
    int _branchColor = 0;
    int _bgColor = 0;
    Point2d _initTipRelCoords;
    std::string _introEventName;

private:
    bool hitTestOverride(double x, double y, bool shapeFlag) const;
    bool bulbHitTest(double x, double y) const;
    void onActivationTouch(const Ref<TouchTracker>&) { beginGrow(); }
    void beginGrow();
    void stepGrowth();

    bool _isGrowing = false;
    bool _isGrown = false;
    ProgCounter _growCounter{50};
    Ref<Shape> _defaultForm;
    int _bulbShineColor = 0;
    Ref<Shape> _bulbShine;
    GrowCallback _onGrowCallback;
    Ref<TouchHandler> _activationTouchHandler;
    Array<Ref<BranchRender>> _activeSegs;
};

} // namespace quillory::letter_t
