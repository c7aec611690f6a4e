#pragma once

#include "letters/x/model/x_model.h"
#include "letters/x/xylophone/xylophone_bar.h"
#include "letters/x/xylophone/xylophone_mallet.h"

namespace quillory::letter_x {

/// The xylophone: a bar for each vertebra, lying flat, and two mallets beside it. Touching a bar queues it
/// for the mallets; touching a resting mallet sends it to any bar.
class XylophoneHandler : public ThreeDeePart {
public:
    /// Above the bars by this much, a mallet head casts no shadow.
    static constexpr double SHADOW_HEIGHT = 300;

    XylophoneHandler(const Ref<ThreeDeePoint>& anchor, Ref<XModel> model);

    void initXyloState();
    void setIntroProg(double prog);
    void setTouchActive(bool active);

    /// Answers whether a bar was struck this frame.
    bool step();
    void updateRender(const ThreeDeeTransform& view);
    int getHitCount() const { return _model->hitCount(); }

    const Array<Ref<XylophoneBar>>& getBars() const { return bars; }
    const Array<Ref<XylophoneMallet>>& getMallets() const { return mallets; }

private:
    /// While the xylophone comes in, the mallets lie over the bars, the second over the first, as the long
    /// bones they were lay over the spine; once they rest beside it they are sorted among the bars by depth.
    void layMallets(bool overBars);

    void onBarTouch(XylophoneBar& bar);
    void onMalletTouch(XylophoneMallet& mallet);
    int indexOf(const XylophoneBar& bar) const;

    Array<Ref<XylophoneBar>> bars;
    Array<Ref<XylophoneMallet>> mallets;
    Ref<XModel> _model;
    double _introProg = 0;
    bool _malletsOverBars = false;
    Ref<Sprite> _shadowMaskLayer = make<Sprite>();
    Ref<Sprite> _shadowRenderLayer = make<Sprite>();
};

} // namespace quillory::letter_x
