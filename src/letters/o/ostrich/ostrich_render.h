#pragma once

#include "geometry/point_array.h"
#include "threedee/three_dee_part.h"

#include <memory>

namespace quillory {
class BezierDisplayData;
class CoordTranslator;
class Palette;
class Shape;
class ThreeDeeCircle;
} // namespace quillory

namespace quillory::letter_o {

class OstrichHead3d;
class OstrichLeg3dSimple;
class OstrichModel;
class OstrichNeck3d;
class OstrichTail3d;
class SimpleLetter;

/// The ostrich drawn from its skeleton: the O as its body, two jointed legs with toes, a long neck, a head
/// with beak and eye, a fan of tail feathers, and round shadows on the ground. Its side plane stands in the
/// scene with x along the ground and y up.
class OstrichRender3d : public ThreeDeePart {
public:
    OstrichRender3d(const Ref<ThreeDeePoint>& anchor, const OstrichModel& model,
                    const BezierDisplayData& letter, const Ref<CoordTranslator>& translator, double scale,
                    double thickness);
    ~OstrichRender3d() override;

    void setPalette(const Palette& palette, int shadowColor);
    Array<Ref<DisplayObject>> getDepthParts() const;
    Array<Ref<DisplayObject>> getBgParts() const;
    Array<Ref<DisplayObject>> getFgParts() const;
    DisplayObject& getBody() const;
    DisplayObject& getHead() const;
    void setTailTouchActive(bool active);
    void step();
    void customRender(const ThreeDeeTransform& transform) override;

    const Ref<OstrichTail3d>& tail() const { return _tail; }
    const SimpleLetter& bodyForm() const { return *_bodyForm; }
    const Array<Ref<OstrichLeg3dSimple>>& legs() const { return _legs; }
    /// The legs show only where it is drawn.
    const Shape& legMask() const { return *_legMask; }

private:
    void setHeadAndNeckShade(double shade);
    void renderLegs(const ThreeDeeTransform& transform);
    void drawShadows(const ThreeDeeTransform& transform);
    void maskLegsByBody();

    const OstrichModel& _model;
    Ref<SimpleLetter> _bodyForm;
    Array<Ref<OstrichLeg3dSimple>> _legs;
    std::unique_ptr<OstrichNeck3d> _neck;
    Ref<OstrichHead3d> _headForm;
    Ref<OstrichTail3d> _tail;
    double _tailOffset;
    Array<Ref<ThreeDeeCircle>> _shadowSources;
    Ref<Shape> _shadowClip;
    Ref<Shape> _legMask;
    ThreeDeePointList _rimCorners;
    PointArray _rimOnScreen;
    PointArray _outline;
    ThreeDeePointList _shadowDiscPts;
    PointArray _shadowPolygon;
    int _shadowColor = 0;
    int _lightColor = 0;
    int _darkColor = 0;
    int _eyeBase = 0;
    int _eyeGleam = 0;
    double _headOsc = 0;
};

} // namespace quillory::letter_o
