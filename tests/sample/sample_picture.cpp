/*
 * Builds a small scene with a door and a ball that can be dragged, and writes what happens to the
 * journal. The constructor fills the root and then activates the touch handlers. From then on
 * step() polls the ball's handler each frame, while the bound callbacks record a grab, a release
 * or a touch of the door.
 */
#include "sample/sample_picture.h"

#include "runtime/journal.h"

namespace quillory {

using enum Journal::Kind;

std::unique_ptr<Show> SamplePicture::launch(const StageSize& stage) {
    return std::make_unique<SamplePicture>(stage);
}

SamplePicture::SamplePicture(const StageSize& stage) {
    Journal::record(Module, "Sample");
    Journal::record(Phase, "rest");
    _root->setAsRoot();
    addBox(SKY_COLOR, {0, 0, stage.width, stage.height});
    addBox(0x6DB65B, {0, stage.height - 140, stage.width, 140});

    // The door's foot is at height - 340 + 240 = height - 100, which is 40 below the upper edge of
    // the ground.
    const Ref<Shape> door = addBox(0x8A5A3C, {stage.width - 220, stage.height - 340, 130, 240});
    _doorTouch = make<TouchHandler>(*door, std::nullopt, bind([] { Journal::record(Module, "Outside"); }));
    _doorTouch->setName("door");
    _doorTouch->markAsExit();
    _doorTouch->activate();

    _root->addChild(_ball)->setPosition({stage.width / 2, stage.height / 2});
    _ball->graphics().beginFill(BALL_COLOR);
    _ball->graphics().drawCircle(BALL_RADIUS);
    _ballTouch =
        make<TouchHandler>(*_root, TouchInterface::fromDispObj(*_ball), bind(&SamplePicture::grabBall),
                           bind([] { Journal::record(Phase, "rest"); }), "ball");
    _ballTouch->activate();
}

void SamplePicture::step() {
    _stillFrames = _ballTouch->isEngaged() ? 0 : _stillFrames + 1;
    if (_ballTouch->isEngaged()) _ball->setPosition(_ballTouch->getCoords());
    // Testing for equality records this once per rest, as the count passes 45; only holding the
    // ball sets it back to 0.
    if (_stillFrames == FALLING_ASLEEP_FRAMES) Journal::record(Phase, "asleep");
}

void SamplePicture::openEveryLetter() {
    Journal::record(Module, "Menu");
}

Ref<Shape> SamplePicture::addBox(int color, const Rectangle& box) {
    const Ref<Shape> shape = _root->addChild(make<Shape>());
    shape->graphics().beginFill(color);
    shape->graphics().drawRect(box.x, box.y, box.width, box.height);
    return shape;
}

void SamplePicture::grabBall(const Ref<TouchTracker>& finger) {
    // Keeps the gap between finger and ball: for a ball at x = 400 grabbed at 390 it is 10, so
    // step() does not make the ball jump to the finger.
    finger->setOffsetPoint(_ball->position() - finger->getCoords());
    Journal::record(Phase, "held");
}

} // namespace quillory
