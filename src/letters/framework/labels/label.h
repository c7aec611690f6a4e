#pragma once

#include "letters/framework/labels/label_text_field.h"

namespace quillory {

/// A white word with a faint shadow.
class Label : public Sprite {
public:
    Label(std::string_view text, int size, const FloatArray& spacing);

    /// The word in lower case.
    const std::string& key() const { return _key; }

    /// Where it belongs, from the stage's centre.
    Point2d getBasePos() const { return _basePos; }
    void setBasePos(Point2d place) { _basePos = place; }

    void setPos(Point2d place) { setPosition(place + Point2d{0, getYOffset()}); }
    double getYOffset() const { return _tf->getYOffset(); }
    void setScale(double scale) { setScaleXY(scale); }
    double getScale() const { return scaleX(); }
    void setSwellProg(double prog);

    /// The whole box counts, gaps and all.
    bool customHitTest(double x, double y, bool = true) const { return hitTestPoint(x, y, false); }

private:
    void updateShadow();

    std::string _key;
    Ref<LabelTextField> _shadow;
    Ref<LabelTextField> _tf;
    Point2d _basePos;
};

} // namespace quillory
