#pragma once

#include "alphabet/info/info_overlay_data.h"
#include "alphabet/modal/info_button.h"
#include "timing/delayed_counter.h"

namespace quillory {

using LinkCallback = Invoker<void(std::string_view code)>;

/// An unseen box over some words, which opens a link. A script calls it by the link's code.
class InfoUnitLink : public Shape {
public:
    InfoUnitLink(const InfoLinkData& link, LinkCallback onLinkPress);

    void setTouchActive(bool active) { _touchHandler->setActive(active); }

private:
    void onLinkTouch();

    std::string_view _linkID;
    LinkCallback _onLinkPressCallback;
    Ref<TouchHandler> _touchHandler;
};

/// A line of the overlay with its shadow and its links.
class InfoUnit : public Sprite {
public:
    InfoUnit(const InfoLineData& line, const LinkCallback& onLinkPress);

    bool isSpacer() const { return _type == "spacer"; }

    /// Without a colour the image keeps its own.
    void setColors(std::optional<int> imageColor, int shadowColor);
    void scaleXPos(double factor);
    void setTouchActive(bool active);

    /// Prepares a slide from the side that `direction` points to. A spacer fades in where it stands.
    void initIntro(int length, int delay, Point2d direction);
    void stepFade() { setFade(_entrance.step()); }
    bool isFullyActive() const { return _entrance.isComplete(); }
    void reset();

private:
    Ref<Shape> addImage(const InfoLineData& line, Point2d offset);
    void setFade(double prog);

    std::string_view _type;
    Ref<Shape> _bgImg;
    Ref<Shape> _img;
    Array<Ref<InfoUnitLink>> _linkUnits;
    DelayedCounter _entrance;
    Point2d _direction;
};

} // namespace quillory
