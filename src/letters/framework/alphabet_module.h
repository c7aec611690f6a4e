#pragma once

#include "data/palette.h"
#include "display/shape.h"
#include "display/sprite.h"
#include "runtime/event_tracker.h"
#include "runtime/hash.h"
#include "runtime/invoker.h"
#include "timing/prog_counter.h"

namespace quillory {

/// Whatever fills the stage: the title, the menu or a letter's scene. It has a background, content centred
/// above that, a palette, and named counters and flags for timing that does not deserve a field.
class AlphabetModule : public Sprite, public EventTracker {
public:
    /// Given to the menu icon's callback in place of a colour.
    static constexpr int HIDE_ICON = -1;

    AlphabetModule();

    /// Takes the stage's size and becomes its frame of reference.
    void setOrientation();
    void setMenuIconUpdateCallbackListener(Invoker<void(int)> callback) {
        _onIconUpdate = std::move(callback);
    }

    virtual void initMain() {}
    virtual void initBehaviors() {}

    /// One frame.
    virtual void metaStep() {}

    /// Asked once a frame, from the first, until it answers true.
    virtual bool stepModuleComplete() { return false; }
    bool moduleCompleteFlag() const { return _moduleCompleteFlag; }
    void setModuleCompleteFlag(bool complete) { _moduleCompleteFlag = complete; }

    Point2d getLinkPortalPosition() const;

    /// The ground that the portal is torn out of. It is asked before `initBehaviors`.
    virtual int getPortalBgColor() const { return _activeBgColor; }

    void setContentZoom(double zoom) { _contentShell->setScaleXY(zoom); }
    void setSlideOffset(double dx, double dy) {
        _contentShell->setPosition({_frameW / 2 + dx, _frameH / 2 + dy});
    }
    virtual void setFade(double amount, int color) { _contentShell->setTint(color, amount); }

    void setPalette(Ref<Palette> palette) { _palette = std::move(palette); }
    const Ref<Palette>& getMasterPalette() const { return _palette; }
    Ref<Palette> getPalette(std::string_view path) const { return _palette->getPalette(path); }
    int getColor(std::string_view path) const { return _palette->getColor(path); }
    void addColor(std::string_view path, int color) { _palette->addColor(path, color); }
    void drawBg(int color);
    int getBgColor() const { return _activeBgColor; }

    void showMenuIcon(int color) { _onIconUpdate(color); }
    void hideMenuIcon() { _onIconUpdate(HIDE_ICON); }

    /// Steps a named counter, which is made on first use, and answers its progress. A new length keeps the
    /// progress.
    double stepCounter(std::string_view key, double length, double increment = 1);
    bool stepCounterToComplete(std::string_view key, int length, double increment = 1) {
        return stepCounter(key, length, increment) == 1;
    }

    /// True on exactly one call: the one that completes the counter.
    bool tripCounter(std::string_view key, int length) {
        return !counterComplete(key) && stepCounterToComplete(key, length);
    }

    /// A counter that was never stepped reads 0 and is not complete.
    double getCounterVal(std::string_view key) const;
    double getCounterProg(std::string_view key) const;
    bool counterComplete(std::string_view key) const;

    void resetCounter(std::string_view key, double length = KEEP_LENGTH);
    void setCounterProg(std::string_view key, double prog) { counterFor(key, 1).setProg(prog); }
    void setCounterComplete(std::string_view key) { setCounterProg(key, 1); }

protected:
    double _frameW = 0;
    double _frameH = 0;
    Ref<Palette> _palette;
    Ref<Shape> _bg;
    Ref<Sprite> _contentShell; ///< Its origin is the stage's centre.

private:
    static constexpr double KEEP_LENGTH = -1;

    ProgCounter& counterFor(std::string_view key, double lengthIfNew);

    int _activeBgColor = 0;
    bool _moduleCompleteFlag = false;
    Hash<ProgCounter> _counters;
    Invoker<void(int)> _onIconUpdate;
};

} // namespace quillory
