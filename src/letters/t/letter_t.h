#pragma once

#include "letters/framework/letter_module.h"

namespace quillory::letter_t {

class TreeHandler;

/// A press stretches the T into a tree of springy branches with a bulb at each bare tip. A touch on a bulb
/// grows a tongue, a table, a tambourine, a telescope or tassels from it.
class LetterT : public LetterModule {
public:
    void initBehaviors() override;
    void initBookmarks() override;
    bool stepModuleComplete() override;

    const Ref<TreeHandler>& treeHandler() const { return _treeHandler; }

protected:
    void initPhases() override;
    void step() override;
    void modifyLetterDistro(BezierGroup& shape) override;
    void onLetterPress(const Ref<TouchTracker>& tracker) override;
    LabelCondition getLabelCondition(std::string_view key, bool activated) override;

private:
    void liftLabelsAboveTree();
    void onBranchActivate(const std::string& label);

    void initTreeIntro();
    void stepTreeIntro(double prog);
    void blendPathIndices(double prog, std::initializer_list<int> indices, std::string_view pathName);
    void initTreeGrow();
    void stepTreeGrow(double prog);
    void initTree();
    void stepTree();
    void skipToTree();

    Ref<TreeHandler> _treeHandler;
    Ref<BezierGroup> _blendedForm;
    Ref<DepthContainer> _labelOverlay;
};

} // namespace quillory::letter_t
