#pragma once

#include "geometry/bezier/bezier_path.h"

namespace quillory {

class BezierGroup;
using BezierGroups = Array<Ref<BezierGroup>>;

/// One shape made of labelled paths, in drawing order. Groups are combined path by path, paired by label; a
/// path without its partners is left alone.
class BezierGroup : public Object {
public:
    explicit BezierGroup(BezierPaths paths = {}) : _paths(std::move(paths)) {}

    /// A group of the same make-up with every point at the origin, ready to receive a blend.
    static Ref<BezierGroup> getEmptyGroupBasedOn(const BezierGroup& group);
    Ref<BezierGroup> clone() const;
    Ref<BezierGroup> cloneAsUnweighted() const;

    void addPath(Ref<BezierPath> path) { _paths.push(std::move(path)); }
    void removePath(const Ref<BezierPath>& path) { _paths.removeObject(path); }
    BezierPaths& getPaths() { return _paths; }
    const BezierPaths& getPaths() const { return _paths; }
    int numPaths() const { return _paths.count(); }
    const Ref<BezierPath>& getFirstPath() const { return _paths.first(); }

    /// The first path of that label, or null.
    Ref<BezierPath> getPath(std::string_view name) const;
    Array<std::string> getPathLabels() const;

    /// Names the paths path0, path1 and so on.
    void autoLabelPaths();

    // Each of these is done to every path.
    void setNormalizationDensity(int samplesPerSegment);
    void suspendRebuild();
    void rebuild();
    void initNormalize();
    void shiftPoints(double dx, double dy);
    void shiftPoints(Point2d offset) { shiftPoints(offset.x, offset.y); }
    void rotatePoints(double angle);
    void scalePoints(double factor);
    void scalePointsX(double factor);
    void scalePointsY(double factor);
    void zeroAllPaths();
    void reverseAllPaths();
    void setDoWeighting(bool weighted);
    void roundDistroToScale(double factor);
    void matchDistroData(const BezierGroup& other);

    /// Takes the other's shape and its label.
    BezierGroup& matchState(const BezierGroup& other);
    Bounds getBounds(int density = BezierPath::OUTLINE_DENSITY) const;

    static void blendGroups(const BezierGroup& a, const BezierGroup& b, BezierGroup& result, double t,
                            BlendStyle style = {});
    static void addGroups(const BezierGroup& a, const BezierGroup& b, BezierGroup& result);
    static void subtractGroups(const BezierGroup& a, const BezierGroup& b, BezierGroup& result);

    /// The control plus each group's weighted difference from it.
    static void blendMultipleGroupsFromControl(BezierGroup& target, const BezierGroup& control,
                                               const BezierGroups& groups, const FloatArray& weights,
                                               bool linearHandles = true);

    // Each path begins a fill (or a line) of its own, and none is ended.
    void simpleDrawFill(Pen& pen, int color, int steps = 100) const;
    void simpleDrawOutline(Pen& pen, double thickness, int color, int steps = 100) const;

    /// Spends no points on straight segments.
    void drawOptimized(Pen& pen, int color, int pointsPerSegment = 5) const;
    void drawWithPointDistro(Pen& pen, int color) const;
    void drawWithCubicCurves(Pen& pen, int color, bool useCounts = true) const;

    std::string label;

private:
    BezierPaths _paths;
};

} // namespace quillory
