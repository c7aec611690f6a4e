#pragma once

#include "alphabet/tabs/glowing_star.h"
#include "alphabet/tabs/nav_tab_paper_letter.h"

namespace quillory {

/// The star that appears when a scene is complete, and opens onto the next letter.
class NavTabPaperLetterPortal : public NavTabPaperLetter {
public:
    NavTabPaperLetterPortal(double iconScale, double expandScale);

    void setFinalFade(double fade) { _glowingStar.setFinalFade(fade); }
    void arrange(Point2d place) override;
    void reset() override;

    /// The star moves on here and again in `step`.
    void stepAndRender() override;

private:
    void configIcon(const LetterData& letter) override;
    void step() override;
    double getExpandReverseRate() const override { return -0.333; }
    bool needsRedraw(TabProgress) override { return true; }
    void updateIcon(double alpha, double rotation) override;

    GlowingStar _glowingStar{0.35, 1};
    double _iconScale = 1;
    double _expandScale = 1;
};

} // namespace quillory
