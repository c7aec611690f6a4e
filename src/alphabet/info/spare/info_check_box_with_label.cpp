/*
 * Draws a label beside an outlined box and keeps the ticked state in the visibility of the inner
 * square, so there is no separate flag to keep in step.
 */
#include "alphabet/info/spare/info_check_box_with_label.h"

#include "data/palette.h"
#include "sound/sound_shortcuts.h"

namespace quillory {

InfoCheckBoxWithLabel::InfoCheckBoxWithLabel(std::string_view label, const Palette& palette, bool selected)
    : InfoButtonParent(label) {
    const int color = palette.getColor("text");
    const Ref<Shape> text = addTintedImage(*this, label, color);
    graphics().lineStyle(2, color);
    graphics().drawRect(5, -20, 20, 20);
    addChild(_innerBox)->graphics().beginFill(color);
    _innerBox->graphics().drawRect(8, -17, 14, 14);
    // Outline and label both count for touches, through the hit test of the parent.
    _bounds =
        boundsFromRect(rectangleUnion(graphics().getInternalBounds(), text->graphics().getInternalBounds()));
    updateState(selected);
}

// The parent's version would set the state to true on each touch; this one flips it.
void InfoCheckBoxWithLabel::onTouch() {
    fireSound("checkbox.tick");
    updateState(!isSelected());
}

} // namespace quillory
