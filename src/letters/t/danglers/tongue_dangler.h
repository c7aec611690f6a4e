#pragma once

#include "letters/t/tree/tree_dangler.h"
#include "threedee/three_dee_point.h"
#include "threedee/three_dee_transform.h"

namespace quillory {
class BezierPath;
class Graphics;
class Node;
class NodeChain;
} // namespace quillory

namespace quillory::letter_t {

/// A mark on the tongue's upper surface: its gleam, or the dimple down its middle. Its outline runs along
/// one side and back along the other, so that point k faces point n - 1 - k.
class TongueSurfaceMark {
public:
    TongueSurfaceMark(const Ref<ThreeDeePoint>& anchor, const BezierPath& outline, int color, double alpha);

    /// `across` shifts the mark from the spine onto the rounded upper edge; `grown` stretches it along.
    void updateAndRender(Graphics& graphics, const BezierPath& spine, const ThreeDeeTransform& transform,
                         double across, double grown, Point2d root);

private:
    ThreeDeePointList _points;
    int _color = 0;
    double _alpha = 1;
    ThreeDeePointList _quad;
};

/// A long pink tongue that curls out of the bulb on a springy chain and slowly turns about the upright axis.
/// Pulled and let go, it snaps back, louder the further it was stretched.
class TongueDangler : public TreeDangler {
public:
    void setSoundEventName(std::string_view name) override;
    void setTouchActive(bool active) override;

    /// How far the chain is pulled beyond its rest, 0 to 1.
    double getStretchVal() const;

protected:
    void buildForm() override;
    void setFormVisible(bool visible) override;
    void setFormScale(double scale) override;
    void stepForm() override;
    void renderForm() override;
    void onTipTouch(const Ref<TouchTracker>& tracker) override;
    void transferDragFromHandler(const TouchHandler& handler) override;

private:
    void buildChain();
    void buildOutline();
    void onNodeChainRelease(Node& node);

    Ref<NodeChain> _spineNodeChain;
    Ref<BezierPath> _bezSpine;
    ThreeDeePointList _spinePoints;
    Ref<Shape> _drawShape;
    Ref<ThreeDeePoint> _aPt;
    ThreeDeeTransform _localTransform;
    Ref<ThreeDeePoint> _tongueBase;
    Point2d _regPos;
    int _numSpinePoints = 0;
    ThreeDeePointList _edgePointsLeft;
    ThreeDeePointList _edgePointsRight; ///< Tip first.
    FloatArray _lengthProgs;
    FloatArray _widthVals;
    int _baseColor = 0;
    std::unique_ptr<TongueSurfaceMark> _gleam;
    std::unique_ptr<TongueSurfaceMark> _dimple;
    double _oscVal = 0;
    bool _chainLive = false;
};

} // namespace quillory::letter_t
