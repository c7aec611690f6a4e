#pragma once

#include "app/show.h"
#include "display/shape.h"
#include "display/sprite.h"
#include "touch/touch_handler.h"

namespace quillory {

/// A ball that can be dragged about a meadow, and a door that leads out. It tells the journal of the module
/// "Sample" with its phases "rest", "held" and "asleep", which the ball falls into once it has lain still for
/// a while, and of the modules "Outside" and "Menu".
class SamplePicture : public Object, public Show {
public:
    static constexpr int SKY_COLOR = 0x9AD4E8;
    static constexpr int BALL_COLOR = 0xE8503A;
    static constexpr double BALL_RADIUS = 70;
    static constexpr int FALLING_ASLEEP_FRAMES = 45;

    static std::unique_ptr<Show> launch(const StageSize& stage);

    explicit SamplePicture(const StageSize& stage);

    Sprite& root() override { return *_root; }
    void step() override;
    void openEveryLetter() override;

private:
    Ref<Shape> addBox(int color, const Rectangle& box);
    void grabBall(const Ref<TouchTracker>& finger);

    Ref<Sprite> _root = make<Sprite>();
    Ref<Shape> _ball = make<Shape>();
    Ref<TouchHandler> _ballTouch;
    Ref<TouchHandler> _doorTouch;
    int _stillFrames = 0;
};

} // namespace quillory
