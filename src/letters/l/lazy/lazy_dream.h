#pragma once

#include "letters/l/lazy/lazy_dream_loop.h"

#include <optional>

namespace quillory {
class Palette;
} // namespace quillory

namespace quillory::letter_l {

/// What the lazy letter dreams of: a ring that rises above it, and scatters at a touch.
class LazyDream : public ThreeDeePart {
public:
    LazyDream(const Ref<ThreeDeePoint>& anchor, const Palette& palette);

    /// The dream faces the viewer in this view, and turns only as the view departs from it.
    void setDreamTransform(const ThreeDeeTransform& view) { _undoView = view.getReverseTransform(); }

    void beginAppear() { _isAppearing = true; }
    void onTouch(Point2d finger) { _dissolveCenter = finger; }

    void step();
    void customRender(const ThreeDeeTransform& view) override;

    double getAppearProg() const { return _appearCounter.getProg(); }
    bool isAppeared() const { return _appearCounter.isComplete(); }
    bool isDissolved() const { return _loop->isDissolved(); }

private:
    static constexpr double APPEAR_LENGTH = 45;

    void stepAppear();
    void drawBubble();

    Ref<LazyDreamLoop> _loop;
    Ref<ThreeDeePoint> _bubbleCenter;
    int _bubbleColor = 0;
    int _trailColor = 0;
    ProgCounter _appearCounter{APPEAR_LENGTH};
    bool _isAppearing = false;
    std::optional<Point2d> _dissolveCenter;
    ThreeDeeTransform _undoView;
};

} // namespace quillory::letter_l
