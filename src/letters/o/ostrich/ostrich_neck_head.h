#pragma once

#include "geometry/point_array.h"
#include "letters/o/ostrich/ostrich_limb.h"

#include <memory>

namespace quillory {
class BezierPath;
class BezierPointAngleBatch;
class Shape;
class StackedDiscEye;
class ThreeDeeCurvableSleeveSphere;
class ThreeDeeDome;
} // namespace quillory

namespace quillory::letter_o {

/// The long neck: a short dark tube at the body and a long light one up to the head, along a smooth curve
/// through the skeleton's neck points. The upper part swings sideways as the head rolls.
class OstrichNeck3d {
public:
    OstrichNeck3d(const Ref<ThreeDeePoint>& anchor, int numNodes);
    ~OstrichNeck3d();

    void updateRender(const ThreeDeeTransform& transform, const PointArray& neckPoints, double roll);
    void setColors(int light, int lightTop, int dark);
    const Ref<ThreeDeeCurvableSleeveSphere>& getBaseSection() const { return _neckFormDark; }
    const Ref<ThreeDeeCurvableSleeveSphere>& getEndSection() const { return _neckFormLight; }
    const Ref<ThreeDeeDome>& getSectionJoint() const { return _neckCap; }
    Ref<ThreeDeePoint> getEndPoint() const;
    double getEndRad() const;
    int numPoints() const { return _numNeckPoints; }

private:
    void readProfile();

    int _numNeckPoints;
    int _numDarkPoints;
    int _numLightPoints;
    Ref<BezierPath> _neckBezier;
    std::unique_ptr<BezierPointAngleBatch> _bezierBatch;
    FloatArray _neckRads;
    FloatArray _neckOffsets;
    Ref<ThreeDeeCurvableSleeveSphere> _neckFormDark;
    Ref<ThreeDeeCurvableSleeveSphere> _neckFormLight;
    Ref<ThreeDeeDome> _neckCap;
};

/// The head: a round skull and jaw with a beak bridged out to its two tips, a throat down to the neck, a
/// bright eye and the line of the mouth.
class OstrichHead3d : public OstrichLimb3d {
public:
    OstrichHead3d(const Ref<ThreeDeePoint>& anchor, const Ref<ThreeDeePoint>& neckEnd, double neckEndRadius);

    void setPalette(int base, int mouth, int eye, int glint);
    Array<Ref<ThreeDeeCircle>> getShadowSources() const;
    void customRender(const ThreeDeeTransform& transform) override;

private:
    void buildMouthLine();
    void drawMouthLine(const ThreeDeeTransform& transform);

    Ref<ThreeDeeCircle> _neckEndMarker;
    Ref<StackedDiscEye> _eye;
    Ref<Shape> _overlay;
    ThreeDeePointList _mouthLinePoints;
    int _baseColor = 0;
    int _mouthColor = 0;
};

} // namespace quillory::letter_o
