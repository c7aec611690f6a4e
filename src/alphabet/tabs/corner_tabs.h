#pragma once

#include "alphabet/tabs/nav_tab_paper.h"

namespace quillory {

/// What a tab made from one drawing looks like.
struct TabLook {
    double scale = 1;
    int haloColor = 0;
    int innerColor = 0;
};

/// A paper tab whose icon and inner form are one drawing, which it scales in place.
class NavTabPaperBezier : public NavTabPaper {
public:
    NavTabPaperBezier(BezierGroup& form, const TabLook& look);

    void setIconColor(int color) override;
};

/// Such a tab in the top left corner. It fades in where it stands, and its form shrinks away as the hole
/// spreads.
class NavTabPaperBezierCorner : public NavTabPaperBezier {
public:
    using NavTabPaperBezier::NavTabPaperBezier;

    virtual void arrangeDefault();

protected:
    struct Layout {
        NavElementTween positions;
        Point3d haloAtRest;
        Point3d haloExpanded;
        StageValues alphas;
        double activeLength = 0;
    };

    /// The hole always ends centred on the stage.
    void arrange(const Layout& layout);
    void setIconAlpha(double alpha);
    double getExpandReverseRate() const override { return -0.5; }
    Point2d getShadowFloatOffset(double height) const override { return Point2d{2, 4} * height; }

private:
    StageValues _baseAlphas;
};

/// The tab that leads from a letter or the title to the menu. A scene can fade it away.
class NavTabPaperBezierCornerPortalToMenu : public NavTabPaperBezierCorner {
public:
    using NavTabPaperBezierCorner::NavTabPaperBezierCorner;

    void setIconVisible(bool visible) { _iconVisible = visible; }
    void setIconColor(int color) override;
    void reset() override;

    /// The gaps in its icon take a touch too.
    bool hitTestPoint(double x, double y, bool = false) const override {
        return Sprite::hitTestPoint(x, y, false);
    }

private:
    static constexpr double FADE_LENGTH = 30;

    void onTouch(const Ref<TouchTracker>& tracker) override;
    void step() override;

    ProgCounter _iconFadeCounter{FADE_LENGTH, FADE_LENGTH};
    bool _iconVisible = true;
};

/// The tab that leads from the menu to the title. Its icon is a drawing of its own.
class NavTabPaperBezierCornerForMenuScreen : public NavTabPaperBezierCorner {
public:
    NavTabPaperBezierCornerForMenuScreen(BezierGroup& innerForm, BezierGroup& icon, const TabLook& look);

    void arrangeDefault() override;

private:
    void updateInnerForms() override;
};

/// The same tab at a fixed place in a tablet's top right corner.
class NavTabPaperBezierCornerForTitleScreen : public NavTabPaperBezierCornerForMenuScreen {
public:
    using NavTabPaperBezierCornerForMenuScreen::NavTabPaperBezierCornerForMenuScreen;

    void arrangeDefault() override;
};

/// The same tab at a fixed place in the top left corner.
class NavTabPaperBezierCornerForInfoScreen : public NavTabPaperBezierCornerForMenuScreen {
public:
    using NavTabPaperBezierCornerForMenuScreen::NavTabPaperBezierCornerForMenuScreen;

    void arrangeDefault() override;
};

} // namespace quillory
