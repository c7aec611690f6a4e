#pragma once

#include "alphabet/tabs/nav_tab_paper_letter.h"

namespace quillory {

/// A torn-paper letter of the menu. A swelling neighbour shoves it aside for good, and it lifts off its
/// shadow as it slides.
class NavTabPaperLetterMenu : public NavTabPaperLetter {
public:
    void arrange(Point2d place) override { arrangeWithInitPosAndScale(place, 1); }
    void arrangeWithInitPosAndScale(Point2d place, double scale);
    void reset() override;

    void addPushVel(Point2d push) { _vel += push; }

    /// A letter spins only as fast as it slides.
    void addPushRote(double amount) { _roteVel += amount / 3 * pointLength(_vel); }
    void stepVel();

private:
    void configIcon(const LetterData& letter) override;
    double getRoteVal(TabProgress prog) const override;
    Point3d deriveCurrPos(TabProgress prog) const override;
    bool needsRedraw(TabProgress prog) override;
    void updateIcon(double alpha, double rotation) override;
    Point2d getLiftOffset() const { return polarToPoint(1.5 * pointLength(_vel), -0.75 * PI); }

    const Ref<Shape> _iconShadow = addChildAt(make<Shape>(), 0);
    Point2d _vel;
    Point2d _pushOffset;
    double _roteVel = 0;
    double _roteOffset = 0;
};

} // namespace quillory
