#pragma once

#include "letters/s/snake/snake_model.h"
#include "letters/s/snake/snake_render.h"
#include "runtime/hash.h"
#include "threedee/input/plane_translators.h"

namespace quillory {
class BezierGroup;
class TouchHandler;
class TouchResponse;
} // namespace quillory

namespace quillory::letter_s {

/// The snakes of the S: their bodies and drawings, the one touch target that picks up whichever lies under a
/// finger, and the outline they share, which turns from a doubled sock into a snake as they are dragged.
/// All of them draw into this one surface, interleaved by their depth offsets.
class MultiSnakeHandler : public ThreeDeePart {
public:
    static constexpr double TRANSFORM_TRAVEL = 300;
    static constexpr double TICK_TRAVEL = 75;
    static constexpr double MIN_SPEED = 0.5;

    MultiSnakeHandler(const Ref<ThreeDeePoint>& anchor, double snakeLength, int numSegs, int pointsPerRing,
                      int numStripes);

    /// Made, but not yet moving or drawn.
    Ref<SnakeModel> addSnake(std::string_view name, bool complexEye);

    /// Builds the named snake on another chain's nodes, and sets it going.
    void activateSnake(std::string_view name, const NodeChain& source, Point2d mirrorPoint);

    Ref<SnakeRender> getRenderFormForSnake(std::string_view name) const;
    void activate(const ThreeDeeTransform& transform) { _touchTranslator->updateTransform(transform); }
    void setTouchActive(bool active);
    const Ref<TouchResponse>& getTouchResponse() const;

    void setModelBlendProg(double prog);
    void setFormBlendProg(double prog);
    bool isTransformed() const { return _formProg >= 1; }
    double getFormProg() const { return _formProg; }

    void step();
    void updateRender(const ThreeDeeTransform& transform);

    double getMaxVelFactor() const { return _maxVelFactor; }
    double getTotalDistanceMoved() const { return _totalDistanceMoved; }
    const Array<Ref<SnakeModel>>& getActiveSnakes() const { return _snakeModels; }
    const TubeOutline& getOutline() const { return _outlinePointData; }

    /// Rings bunch at both ends and at the middle of the doubled sock, and spread evenly on the snake.
    static double doubleSCurve(double x);
    static double shapeBlendFunc(double x, double blend);

private:
    struct Snake {
        Ref<SnakeModel> model;
        Ref<SnakeRender> render;
    };

    void deriveOutlines();
    void updateOutlinePointData(double blend);
    SnakeModel* getModelUnderTouch(const Ref<TouchTracker>& touch) const;
    void onTouch(const Ref<TouchTracker>& touch);
    void onRelease(const Ref<TouchTracker>& touch);
    void stepTicks(double speed);
    void drawInterleaved();

    Ref<BezierGroup> _sourceGroup;
    Ref<BezierGroup> _destGroup;
    Ref<BezierGroup> _workGroup;
    Ref<CoordTranslator3DRoteZPlane> _touchTranslator;
    Array<Ref<SnakeModel>> _snakeModels;
    Array<Ref<SnakeRender>> _snakeRenderForms;
    IntArray _stripeOffsets;
    int _numSegs = 0;
    int _numDiscPts = 0;
    int _numStripes = 0;
    double _totalLength = 0;
    Ref<TouchHandler> _touchHandler;
    TubeOutline _outlinePointData;
    double _formProg = -1;
    Hash<Snake> _generatedSnakeHash;
    double _maxVelFactor = 0;
    double _totalDistanceMoved = 0;
};

} // namespace quillory::letter_s
