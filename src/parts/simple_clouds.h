#pragma once

#include "geometry/bounds.h"
#include "threedee/forms/three_dee_circle.h"

namespace quillory {

/// One puff of a cloud.
struct CloudNode : Point3d {
    double r = 0;
};

/// A cluster of round puffs, shaded toward its underside. It is sorted once, for the view it is first drawn
/// in.
class SimpleCloud : public ThreeDeePart {
public:
    SimpleCloud(const Ref<ThreeDeePoint>& anchor, const Array<CloudNode>& layout, int cloudColor,
                int shadeColor);

    void updateRender(const ThreeDeeTransform& transform);

    /// Measures the cloud in the root's space.
    void determineBounds();
    const Bounds& getVizBounds() const { return _vizBounds; }

    Array<Ref<ThreeDeeCircle>> nodes;

private:
    bool _depthSet = false;
    Bounds _vizBounds;
};

/// Several clouds of one colouring, on one anchor.
class SimpleClouds : public ThreeDeePart {
public:
    SimpleClouds(const Ref<ThreeDeePoint>& anchor, int cloudColor, int shadeColor)
        : ThreeDeePart(anchor), _cloudColor(cloudColor), _shadeColor(shadeColor) {}

    /// Random puffs: the cells of a jittered grid that lie inside its ellipsoid, larger toward the middle.
    static Array<CloudNode> getCloudNodePosArr(double columns, double rows, double layers, double scale = 1);

    void addCloud(double x, double y, double z);
    void initialDraw(const ThreeDeeTransform& transform);

private:
    Array<Ref<SimpleCloud>> _clouds;
    int _cloudColor = 0;
    int _shadeColor = 0;
};

} // namespace quillory
