/*
 * Holds the motion and corner state of one patch and gives its owner the calls that move it
 * between states. A touch or release goes out through onTouch, and the owner answers with
 * snapToTouch(), drop() or snapToQuilt(); the patch does not change state on a touch by itself.
 * Each frame needs step() and then render().
 */
#pragma once

#include "geometry/pairs.h"
#include "letters/q/quilt/render_patch.h"
#include "motion/bounces/simple_bounce.h"
#include "timing/prog_counter.h"
#include "touch/touch_handler.h"

namespace quillory::letter_q {

/// One patch of the quilt, which falls and bounces on the floor, follows a finger, or glides into a cell of
/// the quilt. Its corners blend between a loose turned square and the four nodes of its cell.
class QuiltPatch : public Object {
public:
    enum State { FALLING = 0, HELD = 1, SNAPPED = 2 };

    struct Callbacks {
        Invoker<void(QuiltPatch&, const Ref<TouchTracker>&, bool)> onTouch; ///< True when pressed.
        Invoker<void(QuiltPatch&)> onBounce;
        Invoker<void(QuiltPatch&)> onSnapComplete;
    };

    /// `start` is its centre in the quilt's coordinates and its resting angle.
    QuiltPatch(Ref<RenderPatch> renderPatch, double unitSize, int finalCol, int finalRow,
               PointAnglePair start, Callbacks callbacks, std::string_view name);

    void snapToTouch() { setState(HELD); }
    void drop() { setState(FALLING); }
    void snapToQuilt(const PatchCorners& nodes);

    void setSnapRate(double rate) { _snapRate = rate; }
    void setColAndRow(int c, int r) { col = c, row = r; }
    // Here y counts upward. Call this after drop(), which overwrites the speed with that of the
    // last drag.
    void setVel(double vx, double vy) { _fallModel.setVel({vx, vy}); }
    void setFadeIn(double fade);
    void setTouchActive(bool active) { _touchHandler->setActive(active); }

    void step();
    void render(const ThreeDeeTransform& defaultTransform, const ThreeDeeTransform& quiltTransform,
                Graphics& shadowGraphics);

    const Ref<RenderPatch>& getRenderPatch() const { return _renderPatch; }
    Point2d getPos() const { return _currPos.pt; }
    bool isSnapped() const { return _snapped; }
    // The glide runs at _snapRate and the corner blend does not, so either may finish last and
    // both are checked.
    bool snapComplete() const {
        return _snapped && _snapCounter.isComplete() && _cornerBlendCounter.isComplete();
    }

    int finalCol = 0;
    int finalRow = 0;
    // -1 stands for no cell. Each falling step writes -1 to both, while a held patch keeps the
    // numbers it had until the owner changes them.
    int col = -1;
    int row = -1;
    bool didRenderShadow = false;

private:
    static constexpr double SNAP_LENGTH = 20;
    // Sides in units: with a unit of 100, a falling patch eases to 140 across and a held one to
    // 150.
    static constexpr double LOOSE_SCALE = 1.4;
    static constexpr double HELD_SCALE = 1.5;
    static constexpr double GRAB_DRIFT = 0.1;
    // Distances from the stage's side: the push begins INSET inside it, and a patch more than
    // REACH outside is put back at RETURN. RETURN has to stay below REACH, or a returned patch
    // could be caught again on the next step.
    static constexpr double WALL_INSET = 75;
    static constexpr double WALL_REACH = 125;
    static constexpr double WALL_RETURN = 115;
    static constexpr double WALL_PUSH = 0.1;

    void setState(State state);
    void onTouch(const Ref<TouchTracker>& tracker) { _callbacks.onTouch(*this, tracker, true); }
    void onRelease(const Ref<TouchTracker>& tracker) { _callbacks.onTouch(*this, tracker, false); }
    void stepGravity();
    void stepHeld(double approach);
    void updateLocalCorners(double angle, double scale);
    void updateQuiltCoords();

    Ref<RenderPatch> _renderPatch;
    Callbacks _callbacks;
    Ref<TouchHandler> _touchHandler;
    PointAnglePair _currPos;
    double _unitSize = 0;
    double _currAngle = 0;
    double _currScale = 1;
    Point2d _currVel;
    State _currState = FALLING;
    State _lastState = FALLING;
    bool _snapped = false;
    ProgCounter _snapCounter{SNAP_LENGTH};
    double _snapRate = 1;
    double _snapProg = 0;
    ProgCounter _cornerBlendCounter{SNAP_LENGTH};
    SimpleGravityBounce2d _fallModel;
    std::array<Point2d, 4> _looseCornersLocal;
    std::array<Point2d, 4> _quiltCornersLocal;
    std::array<Point2d, 4> _blendedCornersLocal;
    PatchCorners _outputCorners{make<Vector2d>(), make<Vector2d>(), make<Vector2d>(), make<Vector2d>()};
    PatchCorners _quiltCornersLinked;
    Point2d _quiltCenterPos;
    double _fadeInProg = 0;
};

} // namespace quillory::letter_q
