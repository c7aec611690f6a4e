#pragma once

#include "letters/z/zoom/zoom_pane_disc.h"
#include "threedee/three_dee_part.h"

namespace quillory {
class Palette;
} // namespace quillory

namespace quillory::letter_z {

/// Five stars of a field, which fade in and out together.
class ZoomStarFieldLayer : public Object {
public:
    static constexpr double STAR_SIZE = 2;

    ZoomStarFieldLayer(double width, double height, int count, int starColor, int bgColor, Graphics& drawG);

    void step(double dt) { age += dt; }
    void setAlpha(double alpha) { _alphaVal = alpha; }
    double getAge() const { return age; }
    void setAge(double newAge) { age = newAge; }
    /// Draws the stars at this scale about the screen's centre; with `cull`, stars that have left the screen
    /// go for good. With a finite disc radius and `cull`, only the stars within the disc's form show: those
    /// nearer its centre than `surelyOn` without asking the form.
    void updateRender(double scale, Point2d discCenter, double discRad, const DisplayObject& hitForm,
                      double frameW, double frameH, bool cull, double surelyOn = 0);
    int numStars() const { return _starPoints.count(); }
    const IntArray& starColors() const { return _starColors; }

    double age = 0;

private:
    PointArray _starPoints;
    IntArray _starColors;
    Graphics& _drawG;
    double _alphaVal = 0;
};

/// Stars far behind the star disc, in six layers that twinkle in turn.
class ZoomStarField : public ThreeDeePart {
public:
    static constexpr int NUM_LAYERS = 6;
    static constexpr int STARS_PER_LAYER = 5;
    static constexpr double TWINKLE_RATE = 0.005;

    ZoomStarField(const Ref<ThreeDeePoint>& anchor, double spreadDepth, double frameW, double frameH,
                  int starColor, int bgColor, double ageOffset);

    void step();
    void updateRender(Point2d discCenter, double discRad, const DisplayObject& hitForm, bool cull,
                      double surelyOn);
    const Array<Ref<ZoomStarFieldLayer>>& layers() const { return panes; }

private:
    Array<Ref<ZoomStarFieldLayer>> panes;
    int _starColor = 0;
    int _bgColr = 0;
    double _paneW = 0, _paneH = 0;
};

/// The innermost ring of the eye, where the zoom ends: a dark disc with ten fields of stars far behind it.
/// Once the zoom is through, it stays on alone as the sky of space, with the scene's root point.
class ZoomPaneStars : public ZoomPaneDisc {
public:
    static constexpr int NUM_FIELDS = 10;

    ZoomPaneStars(int discColor, int starColor, Ref<Palette> letterPalette, double frameW, double frameH);

    void configDisc(double discRad, double eyeRad) override;
    void updateRender(const ThreeDeeTransform& transform) override;
    void stepAndRenderStars(bool cull);
    const Ref<ThreeDeePoint>& getStarAnchor() const { return _starAnchor; }
    void addForegroundObject(Ref<DisplayObject> object) { addFgClip(std::move(object)); }
    /// Takes the disc away: the stars stay.
    void setSoloMode();
    const Array<Ref<ZoomStarField>>& starFields() const { return _starFields; }

protected:
    void buildObjects() override;

private:
    int _starColor = 0;
    double _maxFrameW = 0, _maxFrameH = 0;
    Ref<Palette> _letterPalette;
    Array<Ref<ZoomStarField>> _starFields;
    Ref<ThreeDeePoint> _starAnchor;
};

} // namespace quillory::letter_z
