#pragma once

#include "app/device_profile.h"
#include "app/show.h"
#include "render/render_view.h"
#include "touch/touch_intake.h"

namespace quillory {

/// The program apart from its window and its clock: the launch, one frame's work, the life cycle and the
/// intake of touches. Whoever hosts it first opens a sound output and the saved progress, if it wants them.
class AppDelegate {
public:
    /// Throws a std::runtime_error when the show cannot launch.
    AppDelegate(const DeviceProfile& device, Show::Launcher launch);
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;
    ~AppDelegate();

    const StageSize& stage() const { return _stage; }

    /// Holds the last frame, built and ready to be drawn.
    RenderView& view() { return _view; }
    const RenderView& view() const { return _view; }

    /// A sixtieth of a second. It makes no GL call.
    void step();

    // Places are in stage units.
    void onTouchBegin(FingerId finger, Point2d place);
    void onTouchMove(FingerId finger, Point2d place) { _touches.move(finger, place); }
    void onTouchEnd(FingerId finger) { _touches.end(finger); }
    const TouchIntake& touches() const { return _touches; }

    /// What a finger in each corner of the stage does.
    void openEveryLetter() { _show->openEveryLetter(); }

    /// In the background nothing is to be stepped: fingers lift, sound holds, and progress is saved.
    void setActive(bool active);
    bool isActive() const { return _isActive; }

private:
    bool touchWithinCoords(double x, double y, double width, double height) const;
    bool hasFingerInEveryCorner() const;

    StageSize _stage;
    RenderView _view;
    TouchIntake _touches;
    std::unique_ptr<Show> _show;
    bool _isActive = true;
};

} // namespace quillory
