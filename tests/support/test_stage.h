#pragma once

#include "capture/contact_sheet.h"
#include "capture/easel.h"
#include "display/sprite.h"
#include "touch/touch_intake.h"

#include <functional>

namespace quillory {

/// A stage for one test: frames run in the program's order, fingers go through the real touch manager, and
/// pictures come from the real renderer. Make it first, because it resets touches, timers and chance.
class TestStage {
public:
    explicit TestStage(double width = 1024, double height = 768);
    ~TestStage();

    Sprite& root() { return *_root; }
    RenderView& view() { return _easel.view(); }
    Point2d center() const;

    template <class T>
    Ref<T> add(Ref<T> object) {
        return _root->addChild(std::move(object));
    }

    /// Adds an object with its origin in the middle of the stage.
    template <class T>
    Ref<T> addCentered(Ref<T> object) {
        object->setPosition(center());
        return add(std::move(object));
    }

    /// Runs frames. None needs GL.
    void step(int frames = 1);

    // Places are in stage units. Landing and lifting take a frame each.
    void down(Point2d place, FingerId finger = 0);
    void move(Point2d place, int frames = 1, FingerId finger = 0);
    void up(FingerId finger = 0);
    void tap(Point2d place);
    void drag(Point2d from, Point2d to, int frames);

    /// For changing several fingers between two frames.
    TouchIntake& fingers() { return _fingers; }

    /// One pixel a stage unit, on the colour given to `view().setBgColor`.
    Image picture() { return _easel.draw(*_root); }

    /// The scene's own work in each frame: after touches and timers, before the walk of the display list.
    std::function<void()> onStep;

private:
    Easel _easel;
    Ref<Sprite> _root = make<Sprite>();
    TouchIntake _fingers;
};

/// Writes pictures/NAME.png beside the test program, for a person to look at.
void savePicture(std::string_view name, const Image& picture);

} // namespace quillory
