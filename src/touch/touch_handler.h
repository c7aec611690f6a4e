#pragma once

#include "touch/touch_response.h"
#include "touch/touch_tracker.h"

#include <optional>

namespace quillory {

/// A scene's touch target: it gives each finger that lands on it a tracker, and calls back as fingers come
/// and go. It starts inactive, reserving and sticky, and stops listening when it is destroyed, so keep it.
class TouchHandler : public Object {
public:
    /// A release can come with a null tracker.
    using Callback = Invoker<void(const Ref<TouchTracker>&)>;

    /// Coordinates are local to `touchSpace`, which is also the target when `target` is `{}`.
    explicit TouchHandler(DisplayObject& touchSpace, std::optional<TouchInterface> target = {},
                          Callback onTouch = {}, Callback onRelease = {}, std::string_view name = {});
    ~TouchHandler() override;

    static Ref<TouchHandler> makeForDisplayObject(DisplayObject& object, Callback onTouch = {},
                                                  Callback onRelease = {}, std::string_view name = {});

    /// With `pickUp`, a free finger that is already on the target is taken at once.
    TouchHandler& activate(bool pickUp = false);

    /// With `freeTouches` its fingers stay live for others to pick up; otherwise they touch nothing more.
    void deactivate(bool freeTouches = false, bool withRelease = true);

    /// `handOver` is `activate`'s `pickUp`, or `deactivate`'s `freeTouches`.
    void setActive(bool on, bool handOver = false);
    bool isActive() const { return _active; }

    /// Lets a script find this target, as `@name`.
    void setName(std::string_view name) { _response->label = name; }

    /// Says that touching this can lead out of the module, so that a script's monkey keeps off it.
    void markAsExit() { _response->isExit = true; }

    void setSticky(bool sticky) { _response->sticky = sticky; }
    void setReserve(bool reserve) { _response->reserve = reserve; }
    void setPickup(bool pickup) { _response->pickup = pickup; }
    void setInterface(TouchInterface target) { _response->replaceTouchInterface(std::move(target)); }
    void allowMultiTouch(bool allow) { _allowMultiTouch = allow; }

    /// For the fingers held now, too.
    void setTranslator(Ref<CoordTranslator> translator);

    /// Whether the finger that landed last is still held. Earlier ones do not count.
    bool isEngaged() const { return _currTracker != nullptr; }
    const Ref<TouchTracker>& getCurrTracker() const { return _currTracker; }
    Point2d getCoords() const { return _currTracker ? _currTracker->getCoords() : Point2d(); }
    Point2d getRelativeCoords() const { return _currTracker ? _currTracker->getRelativeCoords() : Point2d(); }

    const Array<Ref<TouchTracker>>& getAllTrackers() const { return _trackers; }
    int numTouches() const { return _trackers.count(); }
    Ref<TouchTracker> getWrapperForTouch(const Ref<TouchVector>& touch) const;
    bool hasTouchVector(const Ref<TouchVector>& touch) const { return getWrapperForTouch(touch) != nullptr; }
    bool hasTouchTracker(const Ref<TouchTracker>& tracker) const { return _trackers.contains(tracker); }
    DisplayObject* getTouchSpace() const { return _touchSpace.get(); }
    const Ref<TouchResponse>& getTouchResponse() const { return _response; }

    /// Takes the finger off every target that holds it.
    void forceRelease(const Ref<TouchTracker>& tracker);
    void endAllTouchInteractions(bool freeTouches = false);

    /// Takes its fingers off all their targets without telling any. The trackers stay.
    void endAllTouchInteractionsWithoutRelease(bool freeTouches = false);

protected:
    virtual void onTouch(const Ref<TouchVector>& touch);
    virtual void onRelease(const Ref<TouchVector>& touch);
    Ref<TouchTracker> beginTouchTrack(const Ref<TouchVector>& touch);
    Ref<TouchTracker> endTouchTrack(const Ref<TouchVector>& touch);

    Callback _onTouchCallback;
    Callback _onReleaseCallback;

private:
    Ref<TouchResponse> _response;
    Watch<DisplayObject> _touchSpace;
    Ref<CoordTranslator> _translator = make<CoordTranslator>();
    Array<Ref<TouchTracker>> _trackers;
    Ref<TouchTracker> _currTracker;
    bool _active = false;
    bool _allowMultiTouch = true;
};

} // namespace quillory
