#pragma once

#include "alphabet/tabs/nav_tab.h"
#include "alphabet/tabs/paper_hole.h"

namespace quillory {

class BezierGroup;

/// A tab that tears a hole in the picture, over its icon. The destination's colour shows through, with a form
/// floating on it.
class NavTabPaper : public NavTab {
public:
    NavTabPaper();

    void resetHalo() override;

    /// The colour of the paper that is torn.
    void setBgColor(int color) { _bgColor = color; }
    int getBgColor() const { return _bgColor; }

    /// Shows a new icon colour without waiting for the tab to move.
    void onIconColorManualUpdate();

protected:
    static void drawForm(Shape& shape, const BezierGroup& form, int color);
    void drawInnerForms(const BezierGroup& form, int color);

    bool touchHitsForm(const TouchTracker& tracker) const override {
        return tracker.touchesObject(*_innerForm);
    }
    bool needsRedraw(TabProgress prog) override { return NavTab::needsRedraw(prog) || prog.expand > 0; }
    void render(TabProgress prog) override;
    Point3d getHaloOffset(TabProgress prog) const override;
    void updateIcon(double alpha, double rotation) override;
    void setHaloVisible(bool visible) override { _haloShape->setVisible(visible); }
    void redrawHalo(Point2d center, double radius) override;
    virtual void updateInnerForms();

    /// Where the form's shadow falls when it floats at a height from 0 to 1.
    virtual Point2d getShadowFloatOffset(double height) const { return Point2d{5, 10} * height; }

    const Ref<Shape> _iconShape = addChild(make<Shape>());
    const Ref<PaperHole> _haloShape = addChild(make<PaperHole>());
    const Ref<Shape> _innerFormShadow = _haloShape->innerLayer->addChild(make<Shape>());
    const Ref<Shape> _innerForm = _haloShape->innerLayer->addChild(make<Shape>());

private:
    int _bgColor = 0;
};

} // namespace quillory
