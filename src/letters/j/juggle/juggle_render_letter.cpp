/*
 * Gives each hand and ball of the model a drawn counterpart, and redraws them from the model's
 * state each frame. The counterparts share one anchor and are kept in the order they were added,
 * which must be the model's order too, since a ball and the hand that holds it are looked up by
 * index. Arms, hand sides and balls go into one layer whose depths are sorted after everything has
 * been placed.
 */
#include "letters/j/juggle/juggle_render_letter.h"

namespace quillory::letter_j {

namespace {

constexpr double TOUCH_SEED_HEIGHT = 1000;

/// A ball's colours, and how its stripes lie as it arrives.
struct BallLook {
    std::string_view palette;
    double direction = 0;
    double angle = 0;
};

constexpr BallLook BALL_LOOKS[JuggleModel::CASCADE_SIZE] = {
    {"a", PI / 3, -PI / 8}, {"b", PI / 3, PI / 4}, {"c", PI / 4, PI / 4}};
constexpr BallLook SPARE_BALL_LOOK{{}, PI / 3, PI / 4};

} // namespace

JuggleRenderLetter::JuggleRenderLetter(const Ref<ThreeDeePoint>& anchor, Ref<const JuggleModel> model,
                                       double scale, int fadeColor, Ref<const HandShapes> handShapes)
    : ThreeDeePart(anchor), _model(std::move(model)), _scl(scale), _fadeColor(fadeColor),
      _handShapes(std::move(handShapes)) {
    _touchTranslator->setSeedZ(TOUCH_SEED_HEIGHT);
}

void JuggleRenderLetter::addHand(Ref<JuggleHand> hand) {
    const auto& arm =
        _arms.push(make<JuggleArmThreeDee>(anchorPoint, std::move(hand), _scl, _fadeColor, _handShapes));
    _dynamicLayer->addPart(arm);
    _backArmLayer->addBgClip(arm->aftContainer);
    // The sides of a hand are parts of their own in the layer, so that each gets its own depth
    // among the balls.
    for (const auto& side : arm->getHandSides())
        _dynamicLayer->addPart(side);
}

void JuggleRenderLetter::addBall(Ref<JuggleBall> ball, const Palette& palette) {
    // The count is read before the push: the first ball takes look 0 and the name "ball0", and a
    // fourth would take the spare look, which sets no palette.
    const BallLook& look =
        _balls.count() < std::ssize(BALL_LOOKS) ? BALL_LOOKS[_balls.count()] : SPARE_BALL_LOOK;
    const std::string touchName = "ball" + std::to_string(_balls.count());
    const auto& view = _balls.push(
        make<JuggleBallThreeDee>(anchorPoint, _touchTranslator, std::move(ball), _scl, touchName));
    if (!look.palette.empty()) view->getForm().setPalette(*palette.getPalette(look.palette));
    view->setOrientation(look.direction, look.angle);
    _dynamicLayer->addPart(view);
}

void JuggleRenderLetter::customRender(const ThreeDeeTransform& view) {
    // The view is copied first, because the turn is inserted into the copy and the arms and balls
    // still need the view as it came.
    _touchTranslator->updateTransform(ThreeDeeTransform(view).insertRotation(rote3dAboutZ(HALF_PI)));
    for (const auto& arm : _arms) {
        if (arm->visible()) arm->locateAndRender(view);
    }
    for (int i = 0; i < _balls.count(); ++i) {
        // The index is negative while no hand has the ball, and stepRotate then gets a null arm.
        const int hand = _model->getHandIndexForBall(*_model->getBalls()[i]);
        _balls[i]->stepRotate(hand < 0 ? nullptr : _arms[hand].get());
        _balls[i]->locateAndRender(view);
    }
    _dynamicLayer->updateDepths();
}

} // namespace quillory::letter_j
