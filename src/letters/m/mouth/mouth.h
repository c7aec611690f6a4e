#pragma once

#include "display/shape.h"
#include "display/sprite.h"
#include "geometry/bezier/bezier_point_batch.h"
#include "geometry/morph/bezier_sequence.h"
#include "letters/m/mouth/tongue_render.h"
#include "letters/m/mouth/tooth.h"
#include "motion/webs/node_chain.h"
#include "motion/webs/node_web.h"

namespace quillory {
class CoordTranslator3DRoteZPlane;
class Palette;
class TouchHandler;
class TouchTracker;
} // namespace quillory

namespace quillory::letter_m {

/// The inside of the monster's mouth, seen full size: a lip outline that opens, eleven teeth along it that
/// a finger can grab, bend and knock together, and a thick tongue that can be dragged about.
class Mouth : public Sprite {
public:
    static constexpr int NUM_OUTLINE_SAMPLES = 100;
    static constexpr int NUM_CAP_POINTS = 48;
    /// The outline points that carry teeth: five above, then six below.
    static constexpr int TOOTH_INDICES[] = {5, 4, 3, 2, 1, 8, 9, 10, 11, 12, 13};
    static constexpr int MIN_OUTLINE_POINTS = 15;

    Mouth(Ref<BezierPathBlended> outlineGuide, Ref<BezierPathBlended> toothCap);

    /// 0 is the mouth as the monster shows it, 1 wide open.
    void setFadeIn(double fraction);
    void setPalette(const Palette& palette);
    void setTouchActive(bool on);

    /// The word lies inside, just over the tongue.
    void addLabel(Ref<DisplayObject> label) {
        innerShell->addChildAt(std::move(label), innerShell->getChildIndex(*tongueRender) + 1);
    }

    void step();

    const Array<Ref<ToothData>>& getTeeth() const { return toothDatas; }
    const Ref<NodeChain>& getTongue() const { return tongueModel; }
    const Ref<NodeWeb>& getOutlineWeb() const { return outlineModel; }

private:
    void buildTongue();
    void buildOutline();
    void addTooth(int index);
    void updateOutlineNodes();
    void rebuildOutlinePath();
    bool hitTestTeeth(double x, double y, bool exact) const;
    void onToothTouch(const Ref<TouchTracker>& touch);
    void onTeethCollide(Node& a, Node& b, double amount);
    void sustainSounds() const;

    Ref<BezierPathBlended> outlineGuideBezier;
    Ref<BezierPathBlended> toothCapBezier;
    Ref<NodeWeb> outlineModel = make<NodeWeb>();
    int numOutlineNodes = 0;
    NodeList outlineNodes;
    NodeList anchorNodes;
    Ref<BezierPath> outlinePath;
    BezierPointBatch _outlineSampler{NUM_OUTLINE_SAMPLES, false};
    PointArray _outlinePts; ///< The lips, as of the last opening.
    Array<Ref<ToothData>> toothDatas;
    PointArray toothCapPoints;
    double toothBaseWidth = 0;
    double _toothInset = 0;
    Ref<NodeChain> tongueModel = make<NodeChain>();
    Ref<NodeWeb> tongueAnchorWeb = make<NodeWeb>();
    Ref<TongueRender> tongueRender;
    Ref<CoordTranslator3DRoteZPlane> coordTranslator;
    Ref<TouchHandler> touchHandler;
    Array<std::array<Node*, 2>> _toothCollisionPairs;
    Array<std::array<Node*, 2>> _lastCollisionPairs;

    Ref<Sprite> innerShell = make<Sprite>();
    Ref<Shape> fill = make<Shape>();
    Ref<Shape> innerShape = make<Shape>();
    Ref<Shape> maskShape = make<Shape>();
    Ref<Shape> _lipLayer = make<Shape>();
    int _innerColor = 0;
    int _sideColor = 0;
    int _lipColor = 0;
    std::array<int, 2> _toothColors{};
};

/// The mouth scene as the letter sees it: built once, then shown, faded, moved, scaled and stepped.
class MouthHandler : public Object {
public:
    MouthHandler();

    /// Each tooth is joined to its neighbours along the lip, so the lips need points past the last tooth,
    /// and both of their shapes the same number.
    static bool isUsableGuide(const BezierPath* closed, const BezierPath* open);

    /// An empty sprite when the drawings of the mouth are missing or unfit.
    const Ref<Sprite>& getMouth() const { return _display; }
    const Ref<Mouth>& getMouthScene() const { return _mouth; }
    void setPalette(const Palette& palette);
    void addLabel(Ref<DisplayObject> label);
    void setFadeIn(double fraction);
    void setScale(double scale);
    void shiftPos(double x, double y);
    void setViz(bool visible);
    void setTouchActive(bool on);
    void step();

private:
    Ref<Mouth> _mouth;
    Ref<Sprite> _display;
};

} // namespace quillory::letter_m
