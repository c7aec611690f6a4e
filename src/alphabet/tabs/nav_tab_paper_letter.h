#pragma once

#include "alphabet/tabs/nav_tab_paper.h"

namespace quillory {

class LetterData;

/// A paper tab that is a window into a letter's scene. As it explodes, the letter in it moves from its small
/// menu pose to the flat pose in which the scene begins.
class NavTabPaperLetter : public NavTabPaper {
public:
    /// In place of a paper colour: the current module's ground.
    static constexpr int CURRENT_GROUND = -1;

    void configWithKey(std::string_view key, int paperColor = CURRENT_GROUND);
    virtual void arrange(Point2d place);
    void reset() override;

    /// The icon melts into the paper as the tab expands.
    int getIconColor() const override;

protected:
    /// Draws the icon, from the destination's menu letter.
    virtual void configIcon(const LetterData& letter);

    /// It grows in where it stands, swells by half, and flies to the middle of the stage.
    void arrangeAtScale(Point2d place, double scale);
    void updateShape(DisplayObject& shape, Point3d place, double alpha, double rotation) const override;

    NavElementTween _poseOffsetTween;
    Point2d _letterCenter; ///< The middle of the letter's drawing.
};

} // namespace quillory
