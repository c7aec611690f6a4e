#pragma once

#include "display/depth_container.h"
#include "geometry/pairs.h"
#include "runtime/invoker.h"

#include <memory>

namespace quillory {
class DepthAlias;
class Palette;
class TouchHandler;
class TouchTracker;
} // namespace quillory

namespace quillory::letter_t {

class BranchModel;
class BranchRender;
class BranchShadedSection;
class TreeDangler;
class TreeModel;
class TreeRender;

/// The T's tree: springy branches that a finger can drag, a bulb at each bare tip, and the five things that
/// grow from the bulbs, each in its layer between the branches.
class TreeHandler : public DepthContainer {
public:
    using BranchActivate = Invoker<void(const std::string& label)>;

    TreeHandler(Ref<Palette> palette, int bgColor, BranchActivate onBranchActivate);
    ~TreeHandler() override;

    void setGrowth(double growth);
    void setTouchActive(bool active);
    void step();
    void render();
    bool allDanglersInteractedWith() const;

    const TreeModel& model() const { return *_model; }
    const Array<Ref<TreeDangler>>& danglers() const { return _danglers; }
    Ref<TreeDangler> getDangler(std::string_view label) const;

private:
    void buildModel();
    void colorBranches();
    void addDanglers();
    void addDangler(const std::string& label, Ref<TreeDangler> dangler, const Array<std::string>& touchLabels,
                    const Ref<DepthContainer>& layer);
    void stackLayers();
    void onDanglerGrowProg(const std::string& label, double prog);
    void widenTip(std::string_view label, double width);

    bool customHitTest(double x, double y, bool shapeFlag);
    void onPress(const Ref<TouchTracker>& tracker);
    void onRelease(const Ref<TouchTracker>& tracker);

    std::unique_ptr<TreeModel> _model;
    std::unique_ptr<TreeRender> _render;
    Array<Ref<TreeDangler>> _danglers; ///< In the order they were made.
    Ref<DepthContainer> _tongueClip = make<DepthContainer>();
    Ref<DepthContainer> _tambourineClip = make<DepthContainer>();
    Ref<DepthContainer> _tasselClip = make<DepthContainer>();
    Ref<DepthContainer> _tableClipAft = make<DepthContainer>();
    Ref<DepthContainer> _tableClipFore = make<DepthContainer>();
    Ref<DepthContainer> _telescopeClip = make<DepthContainer>();
    Ref<DepthAlias> _branchDepth; ///< Where the telescope and the tassels sort their own branches.
    Ref<Palette> _palette;
    int _bulbColor = 0;
    int _light = 0;
    int _med = 0;
    int _medDark = 0;
    int _dark = 0;
    BranchActivate _onBranchActivate;
    Ref<BranchShadedSection> _telescopeTipShader;
    Ref<BranchShadedSection> _tableTipShader;
    Ref<BranchShadedSection> _leftOverlapShader;
    Ref<BranchShadedSection> _underTongueShader;
    Ref<BranchRender> _leftOverlapSeg;
    /// Over this stretch of x the tongue's tip moves its shadow along the branch beneath it.
    FloatPair _tongueDriftRange{-240, -81};
    int _bgColor = 0;
    Ref<TouchHandler> _touchHandler;
    Ref<BranchModel> _lastHitBranchModel;
    bool _hdTree = false;
};

} // namespace quillory::letter_t
