#pragma once

#include "threedee/three_dee_part.h"

#include <memory>
#include <string_view>

namespace quillory {
class BezierPath;
class BezierPointBatch;
class CoordTranslator;
class NodeChain;
struct ObjPosData;
class ThreeDeeCurvableSleeveSphere;
class TouchHandler;
} // namespace quillory

namespace quillory::letter_o {

/// A springy feather: a chain of four nodes from its root, drawn as a tube that widens to its tip. A finger
/// can take it by the tip and flick it.
class OstrichFeather3d : public ThreeDeePart {
public:
    OstrichFeather3d(const Ref<ThreeDeePoint>& anchor, const ObjPosData& record,
                     const Ref<CoordTranslator>& translator);
    ~OstrichFeather3d() override;

    void step(Point2d root, double angle);
    void customRender(const ThreeDeeTransform& transform) override;
    void setColor(int color) override;
    /// Once the feather is shared: a finger takes it by its tip.
    void configTouch(std::string_view name);
    void setTouchActive(bool active);
    const Ref<NodeChain>& swingModel() const { return _swingModel; }

private:
    double _angToEnd;
    double _rootAng;
    double _distToEnd;
    Ref<NodeChain> _swingModel;
    Ref<ThreeDeeCurvableSleeveSphere> _renderSleeve;
    Ref<BezierPath> _renderBez;
    std::unique_ptr<BezierPointBatch> _bezierStack;
    Ref<CoordTranslator> _translator;
    Ref<TouchHandler> _touchHandler;
    bool _initFlag = false;
};

/// The tail: a fan of feathers at the back of the body, turning with it.
class OstrichTail3d : public ThreeDeePart {
public:
    OstrichTail3d(const Ref<ThreeDeePoint>& anchor, const Ref<CoordTranslator>& translator);

    void step(Point2d root, double angle);
    void customRender(const ThreeDeeTransform& transform) override;
    void setPalette(int color);
    void setTouchActive(bool active);
    const Array<Ref<OstrichFeather3d>>& feathers() const { return _feathers; }

private:
    Array<Ref<OstrichFeather3d>> _feathers;
};

} // namespace quillory::letter_o
