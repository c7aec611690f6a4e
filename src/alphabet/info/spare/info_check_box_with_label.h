#pragma once

#include "alphabet/modal/info_button.h"

namespace quillory {

/// A label, and a box that a touch ticks or clears. The palette has "text".
class InfoCheckBoxWithLabel final : public InfoButtonParent {
public:
    InfoCheckBoxWithLabel(std::string_view label, const Palette& palette, bool selected);

    bool isSelected() const { return _innerBox->visible(); }

private:
    void onTouch() override;
    void onRelease() override {}
    void updateState(bool selected) override { _innerBox->setVisible(selected); }

    Ref<Shape> _innerBox = make<Shape>();
};

} // namespace quillory
