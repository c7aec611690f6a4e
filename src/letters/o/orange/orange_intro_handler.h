#pragma once

#include "letters/o/orange/orange_roll_handler.h"
#include "runtime/invoker.h"

namespace quillory {
class Palette;
class PaletteBlended;
} // namespace quillory

namespace quillory::letter_o {

/// The orange that comes out of the O: it travels forward from behind the letter while its colours come up
/// out of the background, then falls and can be thrown about between soft walls at the screen's edges. It
/// counts its releases and tells the scene of every touch (true) and release (false).
class OrangeIntroAndRollHandler : public OrangeRollHandler {
public:
    OrangeIntroAndRollHandler(Ref<Orange> orange, const OrangeRollSetup& setup, Ref<Palette> startPalette,
                              Ref<Palette> endPalette, Invoker<void(bool)> onOrangeTouch);

    /// The emergence: how far it has come, and whether it falls yet.
    void setIntroBlend(double prog, bool gravityOn);
    /// The shadow and gravity fade as it turns into something else.
    void setOutroProg(double prog);
    void limitSquash(double limit) { _squashLimit = limit; }
    bool isDragging() const { return _rollModel.isDragging(); }
    ThreeDeeTransform getLocalTransform() const;
    int releaseCount() const { return _releaseCount; }
    void setReleaseCount(int count) { _releaseCount = count; }

protected:
    void onTouch(const Ref<TouchTracker>& tracker) override;
    void onRelease(const Ref<TouchTracker>& tracker) override;
    std::optional<Bounds> getBounds() const override;
    double getGrav() const override { return _grav; }

private:
    /// From behind the letter to the drag plane.
    static constexpr double START_DEPTH = 200;

    Ref<PaletteBlended> _blendedPalette;
    Invoker<void(bool)> _onOrangeTouch;
    int _releaseCount = 0;
    double _endDepth;
    double _grav = 0;
};

} // namespace quillory::letter_o
