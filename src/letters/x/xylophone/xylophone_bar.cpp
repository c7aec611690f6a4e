/*
 * Draws one bar as flat layers cut to the same outline: a light top, a dark underside, a half-tone
 * fill for shade and a form for touch. The sizes come from the bar's model, so onModelUpdate has
 * to follow a change to them. Each frame customRender places the two faces, joins them at the
 * ends, then sets a shadow disc for each mallet head within reach. The discs go into a mask layer
 * and the fill into a render layer, and the owner of both masks one with the other.
 */
#include "letters/x/xylophone/xylophone_bar.h"

#include "display/color_tools.h"
#include "threedee/drawing/three_dee_bridge_util.h"

namespace quillory::letter_x {
namespace {

constexpr double BOLT_RADIUS = 2;
constexpr double SHADOW_RADIUS = 10;
constexpr int SHADOW_MASK_COLOR = 0xFF0000;

Ref<ThreeDeeDisc> makeFlatDisc(const Ref<ThreeDeePoint>& anchor, double radius, int color) {
    const auto disc = make<ThreeDeeDisc>(anchor, radius, Vector3D::Z_AXIS);
    disc->setColor(color);
    return disc;
}

} // namespace

XylophoneBarLayer::XylophoneBarLayer(const Ref<ThreeDeePoint>& anchor, int color)
    : ThreeDeePart(anchor), _color(color) {
    for (int i = 0; i < 2; ++i) {
        caps[i] = addFgClip(makeFlatDisc(anchorPoint, 1, color));
        // The control discs are not added as children: they only shape the outline between the
        // caps.
        controls[i] = makeFlatDisc(anchorPoint, 1, color);
    }
}

void XylophoneBarLayer::setSizes(double capRad, double capX, double controlRad, double controlX) {
    for (int i = 0; i < 2; ++i) {
        const double side = i == 0 ? -1 : 1;
        caps[i]->setR(capRad);
        caps[i]->setAX(side * capX);
        controls[i]->setR(controlRad);
        controls[i]->setAX(side * controlX);
    }
}

void XylophoneBarLayer::customRender(const ThreeDeeTransform& transform) {
    // The bridge works from the discs themselves, so all four are placed for this frame before the
    // outline is drawn.
    for (const auto& disc : {caps[0], caps[1], controls[0], controls[1]})
        disc->locateAndRender(transform);
    Graphics& fill = graphics().clearAndFill(_color);
    ThreeDeeBridgeUtil::bridgeDiscToDiscWithControls(fill, *caps[0], *controls[0], *controls[1], *caps[1]);
}

XylophoneBar::XylophoneBar(const Ref<ThreeDeePoint>& anchor, Ref<BarModel> model, TouchCallback onTouch,
                           Sprite& shadowRenderLayer, Sprite& shadowMaskLayer, std::string_view touchName)
    : ThreeDeePart(anchor), _model(std::move(model)), _darkColor(_model->getDarkColor()),
      topLayer(makeLayer(_model->getLightColor())), btmLayer(makeLayer(_darkColor)),
      shadowFill(makeLayer(blendColors(_model->getLightColor(), _darkColor, 0.5))),
      _touchForm(makeLayer(0xFFFFFF)), _touchCallback(std::move(onTouch)),
      _touchHandler(*this, TouchInterface::fromDispObj(*_touchForm), bind(&XylophoneBar::onTouch), {},
                    touchName) {
    addFgClip(btmLayer);
    addFgClip(topLayer);
    // This form stays hidden and only lends its shape to the touch handler.
    addFgClip(_touchForm)->setVisible(false);

    const int boltColor = blendColors(_model->getLightColor(), _darkColor, 0.5);
    for (int i = 0; i < 2; ++i) {
        bolts[i] = addFgClip(makeFlatDisc(anchorPoint, BOLT_RADIUS, boltColor));
        bolts[i]->setAX((i == 0 ? -1 : 1) * _model->capX);
        malletShadows[i] =
            shadowMaskLayer.addChild(makeFlatDisc(anchorPoint, SHADOW_RADIUS, SHADOW_MASK_COLOR));
    }
    _touchHandler.setSticky(false);
    _touchHandler.setPickup(true);
    shadowRenderLayer.addChild(shadowFill);
    onModelUpdate();
}

void XylophoneBar::onModelUpdate() {
    // The touch form is left out here, as customRender sizes it when it places it.
    for (const auto& layer : {topLayer, btmLayer, shadowFill})
        layer->setSizes(_model->capRad, _model->capX, _model->controlRad, _model->controlX);
}

void XylophoneBar::onTouch(const Ref<TouchTracker>&) {
    _touchCallback(*this);
}

void XylophoneBar::setIntroProg(double prog) {
    _introProg = prog;
    for (const auto& bolt : bolts)
        bolt->setAlpha(prog);
    // The underside starts level with the top and sinks as the bar thickens: 3.75 below at 0.5,
    // the full 7.5 at 1.
    btmLayer->setAZ(-THICKNESS * prog);
}

void XylophoneBar::customRender(const ThreeDeeTransform& transform, const std::array<Point2d, 2>& heads,
                                const std::array<double, 2>& radii) {
    topLayer->locateAndRender(transform);
    btmLayer->locateAndRender(transform);

    // The touch area is placed once, where the bar comes to lie.
    if (_introProg == 1 && !_touchFormRendered) {
        _touchForm->setSizes(_model->capRad, _model->capX, _model->controlRad, _model->controlX);
        _touchForm->locateAndRender(transform);
        _touchFormRendered = true;
    }

    Graphics& ends = graphics().clearAndFill(_darkColor);
    ThreeDeeBridgeUtil::bridgeDiscs(ends, topLayer->getCap(0), btmLayer->getCap(0));
    graphics().beginFill(_darkColor);
    ThreeDeeBridgeUtil::bridgeDiscs(ends, topLayer->getCap(1), btmLayer->getCap(1));

    for (const auto& bolt : bolts)
        bolt->locateAndRender(transform);

    bool shaded = false;
    for (int i = 0; i < 2; ++i) {
        ThreeDeeDisc& shadow = *malletShadows[i];
        if (!malletOverlaps(heads[i], radii[i])) {
            // A head out of reach has its disc shrunk to nothing, so that a shadow from an earlier
            // frame does not stay in the mask.
            shadow.setScaleXY(0);
            continue;
        }
        shaded = true;
        // The heads are given in the bars' plane but the disc is placed from the bar's anchor, so
        // the bar's own position is taken off.
        shadow.setCoords(heads[i].x - aX(), heads[i].y - aY(), 0);
        shadow.setR(radii[i]);
        shadow.locateAndRender(transform);
    }
    shadowFill->setVisible(shaded);
    if (shaded) shadowFill->locateAndRender(transform);
}

bool XylophoneBar::malletOverlaps(Point2d point, double radius) const {
    const ThreeDeeDisc& left = topLayer->getCap(0);
    const ThreeDeeDisc& right = topLayer->getCap(1);
    // The box around the bar is widened by the shadow's radius. With caps of radius 20 at 100
    // either side of a bar at the origin, and a shadow of 10, the reach is 30: x must lie between
    // -130 and 130 and y between -30 and 30, edges excluded. A radius of 0 still counts when the
    // head's centre is over the box. One cap's radius serves for both ends, since setSizes keeps
    // them equal.
    const double reach = left.r + radius;
    const double rowY = aY() + left.aY();
    return rowY - reach < point.y && point.y < rowY + reach && aX() + left.aX() - reach < point.x &&
           point.x < aX() + right.aX() + reach;
}

} // namespace quillory::letter_x
