#pragma once

#include "letters/x/model/bar_model.h"
#include "threedee/forms/three_dee_disc.h"
#include "threedee/three_dee_part.h"
#include "touch/touch_handler.h"

#include <array>

namespace quillory::letter_x {

/// One face of a bar: a flat rounded slab from one end disc through two waist discs to the other.
class XylophoneBarLayer : public ThreeDeePart {
public:
    XylophoneBarLayer(const Ref<ThreeDeePoint>& anchor, int color);

    void setSizes(double capRad, double capX, double controlRad, double controlX);
    void customRender(const ThreeDeeTransform& transform) override;
    const ThreeDeeDisc& getCap(int index) const { return *caps[index]; }

private:
    std::array<Ref<ThreeDeeDisc>, 2> caps;
    std::array<Ref<ThreeDeeDisc>, 2> controls;
    int _color = 0;
};

/// A bar of the xylophone, lying flat: a light top over a dark underside, a bolt at each end, and the round
/// shadows of the mallet heads that hang over it.
class XylophoneBar : public ThreeDeePart {
public:
    using TouchCallback = Invoker<void(XylophoneBar&)>;

    XylophoneBar(const Ref<ThreeDeePoint>& anchor, Ref<BarModel> model, TouchCallback onTouch,
                 Sprite& shadowRenderLayer, Sprite& shadowMaskLayer, std::string_view touchName);

    void onModelUpdate();
    void setTouchActive(bool active) { _touchHandler.setActive(active); }
    void setIntroProg(double prog);
    bool touchFormPlaced() const { return _touchFormRendered; }

    /// The mallet heads' places in the bars' plane, and the radii of their shadows.
    void customRender(const ThreeDeeTransform& transform, const std::array<Point2d, 2>& heads,
                      const std::array<double, 2>& radii);
    BarModel& getModel() const { return *_model; }

    /// Whether a shadow of this radius at this place in the bars' plane falls on the bar's box.
    bool malletOverlaps(Point2d point, double radius) const;

private:
    static constexpr double THICKNESS = 7.5;

    void onTouch(const Ref<TouchTracker>&);
    Ref<XylophoneBarLayer> makeLayer(int color) { return make<XylophoneBarLayer>(anchorPoint, color); }

    Ref<BarModel> _model;
    int _darkColor = 0;
    Ref<XylophoneBarLayer> topLayer;
    Ref<XylophoneBarLayer> btmLayer;
    Ref<XylophoneBarLayer> shadowFill;
    Ref<XylophoneBarLayer> _touchForm;
    std::array<Ref<ThreeDeeDisc>, 2> bolts;
    std::array<Ref<ThreeDeeDisc>, 2> malletShadows;
    TouchCallback _touchCallback;
    TouchHandler _touchHandler;
    double _introProg = 0;
    bool _touchFormRendered = false;
};

} // namespace quillory::letter_x
