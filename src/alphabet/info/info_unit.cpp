/*
 * Draws one line of the info page as an image with a shadow copy, and lays touch areas over its
 * links. The images and links are placed inside the unit, so the unit itself rests at (0, 0) and
 * sliding it carries them all along. A touched link plays a sound and hands its code to the
 * callback.
 */
#include "alphabet/info/info_unit.h"

#include "display/display_short_cuts.h"
#include "display/frame_bounds.h"
#include "display/symbol_sprite.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

namespace quillory {
namespace {

constexpr Point2d SHADOW_OFFSET{2, 1};

} // namespace

InfoUnitLink::InfoUnitLink(const InfoLinkData& link, LinkCallback onLinkPress)
    : _linkID(link.code), _onLinkPressCallback(std::move(onLinkPress)),
      _touchHandler(
          TouchHandler::makeForDisplayObject(*this, bind(&InfoUnitLink::onLinkTouch), {}, link.code)) {
    // Fully transparent: the rectangle only gives the link an area to touch.
    graphics().beginFill(0x00FFFF, 0);
    graphics().drawRect(link.box.x, link.box.y, link.box.width, link.box.height);
}

void InfoUnitLink::onLinkTouch() {
    fireSound("info.link.press");
    _onLinkPressCallback(_linkID);
}

InfoUnit::InfoUnit(const InfoLineData& line, const LinkCallback& onLinkPress)
    : _type(line.image), _bgImg(addImage(line, SHADOW_OFFSET)), _img(addImage(line, {})) {
    for (const InfoLinkData& link : line.links)
        if (!link.code.empty())
            _linkUnits.push(addChild(make<InfoUnitLink>(link, onLinkPress)))->setPosition(line.place);
}

Ref<Shape> InfoUnit::addImage(const InfoLineData& line, Point2d offset) {
    const Ref<Shape> image = addChild(makeSymbolSprite(line.image));
    image->setPosition(line.place + offset);
    image->setWidth(line.width);
    image->setHeight(line.height);
    return image;
}

void InfoUnit::setColors(std::optional<int> imageColor, int shadowColor) {
    if (imageColor) tintFully(*_img, *imageColor);
    tintFully(*_bgImg, shadowColor);
}

void InfoUnit::scaleXPos(double factor) {
    _img->setX(_img->x() * factor);
    // Worked out from the moved image, so the shadow's offset is not scaled. An x of -100 at
    // factor 0.86 gives -86, with the shadow at -84.
    _bgImg->setX(_img->x() + SHADOW_OFFSET.x);
}

void InfoUnit::setTouchActive(bool active) {
    for (const Ref<InfoUnitLink>& link : _linkUnits)
        link->setTouchActive(active);
}

void InfoUnit::initIntro(int length, int delay, Point2d direction) {
    _entrance = DelayedCounter(delay, length);
    _direction = direction;
    // Moves the line to its start at once, before the first step.
    setFade(0);
}

void InfoUnit::setFade(double prog) {
    if (isSpacer()) return setAlpha(prog);
    // A direction of -1 on a stage 1024 wide starts the line at x = -1024, and it eases to 0.
    // Spacers fade in place instead.
    const Point2d start{_direction.x * FrameBounds::width, _direction.y * FrameBounds::height};
    setPosition(start * (1 - Curves::easeOut(prog)));
}

void InfoUnit::reset() {
    _entrance.reset();
    setFade(0);
}

} // namespace quillory
