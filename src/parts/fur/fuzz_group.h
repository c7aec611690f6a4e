#pragma once

#include "parts/fur/fuzz_attachment_point.h"
#include "parts/fur/fuzz_model.h"

namespace quillory {

class TouchVector;

/// One strand of fur: how it swings, how it is drawn, and where it is rooted.
struct FuzzEntry {
    void updateAndStepModel(double extraRotation) const {
        model->step(attachment->getScreenPos(), attachment->getRotationOffset() + extraRotation,
                    attachment->getScale());
    }

    void updateRender() const { render->render(model->getPose()); }
    double getTotalBaseRotation() const { return model->getBaseAng(); }

    Ref<FuzzModel> model;
    Ref<FuzzRender> render;
    Ref<FuzzAttachmentPoint> attachment;
};

/// A patch of fur whose strands are stepped, grown and brushed together. Its owner puts their renderers on
/// the display list, and calls `step` and then `render` every frame.
class FuzzGroup : public Object {
public:
    using Touches = Array<Ref<TouchVector>>;

    void addFuzz(Ref<FuzzModel> model, Ref<FuzzRender> render, Ref<FuzzAttachmentPoint> attachment);
    const Array<FuzzEntry>& getFuzzPieces() const { return _pieces; }

    void setGlobalRoteOffset(double radians) { _globalRoteOffset = radians; }

    /// Fingers act only on fur that has been grown from a point.
    void setTouchActive(bool active) { _touchActive = active; }

    /// Both answer how far the strands swung, in all. `space` is where they are drawn.
    double step();
    double step(const Touches& touches, const DisplayObject& space);

    /// Answers how hard the strands were pushed, in all.
    double stepTouches(const Touches& touches, const DisplayObject& space);
    void render();

    void arrange3dPerimeterAttach(const BezierPath& shape, const ThreeDeeTransform& transform);
    void arrange3dPerimeterAttachFromPointSet(const PointSet& points, const ThreeDeeTransform& transform);

    /// Grows all strands alike; at 0 they are hidden.
    void setGrowProg(double prog);

    /// Hides the fur, ready to sprout behind a front that is `range` wide and spreads by `rate` a step.
    void configAutoGrow(double range, double rate);

    /// Ignored while the fur is growing, grown or shrinking.
    void beginAutoGrow(Point2d locus);
    void cancelAutoGrow() { _growth = Growth::Idle; }
    void initShrink() { _growth = Growth::Shrinking; }
    void stepGrowAndShrink();

    /// Puts the front at a radius from a point, and answers whether every strand is then full.
    bool setAutoGrowForTouchAndRad(Point2d locus, double radius);

    bool isGrowing() const { return _growth == Growth::Growing; }
    bool isGrown() const { return _growth == Growth::Grown; }
    bool isShrinking() const { return _growth == Growth::Shrinking; }

private:
    enum class Growth { Idle, Growing, Grown, Shrinking };

    double stepModels();

    Array<FuzzEntry> _pieces;
    Growth _growth = Growth::Idle;
    Point2d _growLocus;
    double _growRad = 0;
    double _growRate = 0;
    double _growRange = 0;
    double _globalRoteOffset = 0;
    bool _touchActive = false;
};

} // namespace quillory
