#pragma once

#include "letters/p/paper/paper_page.h"
#include "threedee/three_dee_part.h"
#include "touch/touch_handler.h"
#include "touch/touch_interface.h"

#include <optional>

namespace quillory {
class BezierGroup;
class Palette;
class PointGroup;
} // namespace quillory

namespace quillory::letter_p {

class PaperWheelModel;
class PaperSequence;

/// The P opened into a wheel of paper pages, one page of each paper colour, all hinged on the letter's left
/// edge. The pages spread round the hinge, cruise slowly and swing under the finger; at the end they fold
/// back into one.
class PaperHandler : public ThreeDeePart {
public:
    PaperHandler(const Ref<ThreeDeePoint>& anchor, const BezierGroup& letter, const Palette& palette);

    void setViz(bool visible) { setVisible(visible); }
    void setTouchActive(bool active);
    void setUnfoldProg(double prog);
    void initCompress();
    void setCompress(double fraction);
    bool isDragging() const;
    double getSpinVel() const;
    /// `fade` softens the rustle as the pages fold.
    void step(const ThreeDeeTransform& transform, double fade);
    void customRender(const ThreeDeeTransform& transform) override;

    int numSlicesPerSeg() const { return _numSlicesPerSeg; }
    const Array<Ref<PaperSequence>>& pages() const { return _paperSequences; }
    PaperWheelModel& wheel() const { return *_wheelModel; }

private:
    void makePaperSequence(int index, const Palette& colors);
    void onPaperTouch(PaperSequence& page, const Ref<TouchTracker>& tracker, bool touching);

    Array<Ref<PaperSequence>> _paperSequences;
    Ref<PaperWheelModel> _wheelModel;
    Ref<PointGroup> _letterPointGroupLeft;
    Ref<PointGroup> _letterPointGroupRight;
    int _numSlicesPerSeg = 20;
};

/// One page and the touch that takes hold of it. It is never on the stage itself: only its page's chunks are.
class PaperSequence : public DepthContainer {
public:
    using Callback = Invoker<void(PaperSequence&, const Ref<TouchTracker>&, bool)>;

    struct Setup {
        const Ref<ThreeDeePoint>& anchor;
        PaperWheelSpoke& spoke;
        const PointGroup& upper;
        const PointGroup& lower;
        int numSlices = 20;
        const Palette& colors;
        std::string_view name;
    };

    PaperSequence(const Setup& setup, Callback onTouch);

    void setTouchActive(bool active) { _touchHandler->setActive(active, true); }
    void customRender(const ThreeDeeTransform& transform);
    void addRenderParts(DepthContainer& container) { _paperPage.addRenderParts(container); }
    void removeRenderParts() { _paperPage.removeRenderParts(); }
    bool isBeingDragged() const { return _touchHandler->isEngaged(); }
    /// A page that points 30° or more into the depth cannot be taken.
    bool hitTestForTouch(double x, double y, bool shapeFlag) const;

    PaperPage& page() { return _paperPage; }
    PaperWheelSpoke& spoke() const { return _spoke; }
    int lightColor() const { return _colors[0]; }
    int midColor() const { return _colors[1]; }

private:
    void onTouch(const Ref<TouchTracker>& tracker) { _onTouchCallback(*this, tracker, true); }
    void onRelease(const Ref<TouchTracker>& tracker) { _onTouchCallback(*this, tracker, false); }

    PaperWheelSpoke& _spoke;
    PaperPage _paperPage;
    std::array<int, 2> _colors{};
    Callback _onTouchCallback;
    TouchInterface _touchInterfaceProxy;
    Ref<TouchHandler> _touchHandler;
};

} // namespace quillory::letter_p
