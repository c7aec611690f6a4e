#pragma once

#include "letters/framework/letter_module.h"

namespace quillory {
class TouchResponse;
class TouchVector;
} // namespace quillory

namespace quillory::letter_s {

class MultiSnakeHandler;
class SnakeModel;
class SockHandler;

/// S turns into a springy stem with a striped sock at each end. The socks roll out and meet; stem and socks
/// become a snake that is dragged about, and a shadow snake rises beneath it, splits off and follows it.
class LetterS : public LetterModule {
public:
    void initBehaviors() override;
    bool stepModuleComplete() override;
    void initBookmarks() override;

    const SockHandler& sockHandler() const { return *_sockHandler; }
    const MultiSnakeHandler& snakeHandler() const { return *_snakeHandler; }
    const SnakeModel& regularSnake() const { return *_regularSnake; }
    const SnakeModel& shadowSnake() const { return *_shadowSnake; }

private:
    void initPhases() override;
    void step() override;
    void onLetterPress(const Ref<TouchTracker>& tracker) override;

    void buildSocks();
    void buildSnakes();
    void handOverPendingTouch();
    void releaseSockUnderLetterPress();

    void blendToSocks(double prog);
    void initSocks();
    void stepSocks();
    void endSocks();
    void initSnake();
    void stepSnake();
    void stepSnakeLabels();
    void initShadow();
    void stepShadow();
    void splitShadow();

    /// The shadow darkens out of the ground as it fades in, and takes on its own stripes as it rises.
    void updateShadowColors(double fadeIn, double rise);

    int _numSegs = 0;
    Ref<SockHandler> _sockHandler;
    Ref<MultiSnakeHandler> _snakeHandler;
    Ref<TouchVector> _pendingTouchTransfer;
    Ref<TouchResponse> _pendingTouchTarget;
    Point2d _savedLetterTouchCoords = UNSET_POINT; ///< In the default content's space.
    Ref<SnakeModel> _regularSnake;
    Ref<SnakeModel> _shadowSnake;
    Point2d _centerPoint;

    // The shadow's colours, worked out afresh each frame into storage kept for it.
    Ref<Palette> _shadowSource;
    Ref<Palette> _shadowWork;
    Array<std::string> _shadowPaths;
    Array<std::string> _shadowStripePaths;
    IntArray _shadowStripes;
};

} // namespace quillory::letter_s
