#pragma once

#include "display/depth_container.h"
#include "display/shape.h"
#include "geometry/bezier/bezier_path.h"
#include "letters/p/parade/parade_decoration.h"
#include "motion/webs/node_chain.h"

namespace quillory::letter_p {

/// A striped tail from the back of the stem: discs, dark and light by turns and shrinking to the tip, strung
/// on a springy chain whose first two nodes ride on the stem. The rest hang, stream backwards and swing when
/// the marcher walks or is dragged.
class ParadeTail : public ParadeDecoration {
public:
    static constexpr int NUM_DISCS = 10;

    void updateRender() override;

    const NodeChain& chain() const { return *_nodeChain; }
    const Shape& disc(int index) const { return *_forms[index]; }
    /// How much smaller than its drawing the tail is worn.
    double tailScale() const { return _tailScale; }

private:
    void configForms(ParadeMember& member, double scale, const Palette& palette) override;
    void pinToStem();

    Ref<DepthContainer> _renderShell = make<DepthContainer>();
    Array<Ref<Shape>> _forms;
    Ref<NodeChain> _nodeChain = make<NodeChain>();
    Ref<BezierPath> _bezierSpine;
    double _tailScale = 1;
};

} // namespace quillory::letter_p
