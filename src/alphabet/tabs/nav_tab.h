#pragma once

#include "alphabet/tabs/tab_stages.h"
#include "display/sprite.h"
#include "timing/prog_counter.h"
#include "touch/touch_handler.h"

namespace quillory {

/// A way out of a screen. It grows in, swells at a tap, and at a second tap or a drag bursts over the whole
/// stage. This class has the timing and the touch; it reports the taps, and its owner answers with `expand`
/// and `explode`.
class NavTab : public Sprite {
public:
    using ClickCallback = Invoker<void(NavTab&)>;

    NavTab();

    void setCallbacks(ClickCallback onFirstClick, ClickCallback onSecondClick);
    void setCallbackKey(std::string_view key) { _destKey = key; }
    const std::string& getDestKey() const { return _destKey; }

    /// What a script calls it.
    void setTouchName(std::string_view name) { _touchHandler->setName(name); }

    void setActive(bool active);
    void setTouchActive(bool active) { _touchHandler->setActive(active); }
    void setActiveProgress(double prog) { _activeCounter.setProg(prog); }
    void expand(double expandRate = 1, double giveUpRate = 1);
    void setExpand(bool expanding);
    void explode() { _isExploding = true; }
    virtual void reset();

    /// How long an expanded tab waits for its second tap, in frames.
    void setGiveUpTime(double frames) { _giveupCounter.maxVal = frames; }
    void overrideExplodeLength(double frames) { _explodeCounter.maxVal = frames; }

    virtual void stepAndRender();
    virtual void resetHalo() {}

    bool isActive() const { return _isActive; }
    bool isExpanding() const { return _isExpanding; }
    bool isExploding() const { return _isExploding; }
    bool isGrowing() const { return _isActive && (_isExpanding || _expandCounter.getCount() <= 0); }
    bool expandComplete() const { return _expandCounter.isComplete(); }
    bool explodeComplete() const { return _explodeCounter.isComplete(); }
    double getActiveProg() const { return _activeCounter.getProg(); }
    double getExpandProg() const { return _expandCounter.getProg(); }
    double getExplodeProg() const { return _explodeCounter.getProg(); }
    TabProgress getEasedProgress() const;

    /// How far the explosion had got when the form in it was touched, or -1.
    double postExplodeTouchAtFrac() const { return _postExplodeTouchAtFrac; }

    Point2d getCurrPos() const { return {_currPos.x, _currPos.y}; }
    Point2d getInitExplodePos() const { return {_positionTween.expand.x, _positionTween.expand.y}; }
    double getScaleFromExpand() const { return _currPos.z / _positionTween.expand.z; }

    virtual void setIconColor(int color) { _iconColor = color; }
    virtual int getIconColor() const { return _iconColor; }
    void setHaloColor(int color) { _haloColor = color; }
    int getHaloColor() const { return _haloColor; }

protected:
    /// A halo's radius at size 1.
    static constexpr double HALO_RADIUS = 50;

    static double ease(double prog);

    /// The halo size at the end of an explosion: enough for the torn edge to clear the stage's corners.
    static double getExplodedHaloSize();

    void initTimers(double activeLength);
    void setOrientation(const NavElementTween& positions);
    void setHaloOffsets(const NavElementTween& offsets);

    virtual void onTouch(const Ref<TouchTracker>& tracker);
    virtual bool touchHitsForm(const TouchTracker&) const { return false; }
    virtual void step();
    virtual double getExpandReverseRate() const { return -0.667; }
    virtual bool needsRedraw(TabProgress prog);
    virtual void render(TabProgress prog);
    virtual double getRoteVal(TabProgress prog) const { return _rotations.at(prog); }
    virtual Point3d deriveCurrPos(TabProgress prog) const { return _positionTween.getPosAtProg(prog); }
    virtual Point3d getHaloOffset(TabProgress prog) const { return _haloOffsetTween.getPosAtProg(prog); }
    virtual void updateShape(DisplayObject& shape, Point3d place, double alpha, double rotation) const;
    virtual void updateIcon(double /*alpha*/, double /*rotation*/) {}
    virtual void setHaloVisible(bool) {}
    virtual void redrawHalo(Point2d /*center*/, double /*radius*/) {}

    NavElementTween _positionTween;
    NavElementTween _haloOffsetTween;
    StageValues _alphas{1, 1, 1, 1};
    StageValues _rotations; ///< In radians.
    int _iconColor = 0;
    bool _forceUpdateFlag = false;

private:
    bool isDraggedOpen() const;
    void stepGiveUp();
    void renderHalo(Point3d offset);

    Ref<TouchHandler> _touchHandler;
    ClickCallback _onFirstClickCallBack;
    ClickCallback _onSecondClickCallBack;
    std::string _destKey;
    ProgCounter _activeCounter{10};
    ProgCounter _expandCounter{10};
    ProgCounter _explodeCounter{10};
    ProgCounter _giveupCounter{300};
    TabProgress _renderedProgress{-1, -1, -1};
    Point3d _currPos;
    Point2d _initTouchCoords;
    double _postExplodeTouchAtFrac = -1;
    double _expandRate = 1;
    double _giveUpRate = 1;
    int _haloColor = 0;
    bool _isActive = false;
    bool _isExpanding = false;
    bool _isExploding = false;
    bool _explodePending = false; ///< The explosion waits for the expansion to finish.
};

} // namespace quillory
