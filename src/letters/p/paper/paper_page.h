#pragma once

#include "geometry/bezier/bezier_point_batch.h"
#include "threedee/forms/three_dee_loose_shape.h"

namespace quillory {
class DepthContainer;
struct DepthContainerEntry;
class PointGroup;
class PointSet;
} // namespace quillory

namespace quillory::letter_p {

class PaperWheelSpoke;

/// One piece of the letter laid along a page's spine: a strip of quads between the piece's upper and lower
/// edges, slice by slice. The letter's x becomes the distance along the spine and its height the page's.
/// Quads are drawn into a few chunk shapes, which are what the wheel sorts by depth.
class PaperPageSection {
public:
    PaperPageSection(const Ref<ThreeDeePoint>& anchor, int numSlices, int chunkSize);

    void config(const BezierPath& spine, const PointSet& upper, const PointSet& lower);
    /// -1 draws the quads from the tip toward the hinge, so that the nearer end covers the farther.
    void setSortDir(int dir);
    void updateRender(const BezierPath& spine, const ThreeDeeTransform& transform);
    void setColors(int first, int second);

    const Array<Ref<Shape>>& getRenderChunks() const { return _renderChunks; }
    const ThreeDeePointList& getRenderChunkDepthPoints() const { return _renderChunkDepthPoints; }
    const ThreeDeePointList& getSpinePoints() const { return _spinePoints; }
    const Array<Ref<ThreeDeeLooseShape>>& getQuads() const { return _shapes; }

private:
    ThreeDeePointList _spinePoints;
    ThreeDeePointList _upperPoints;
    ThreeDeePointList _lowerPoints;
    ThreeDeePointList _allPoints;
    Array<Ref<ThreeDeeLooseShape>> _shapes;
    Array<Ref<Shape>> _renderChunks;
    ThreeDeePointList _renderChunkDepthPoints;
    int _sortDir = 1;
    BezierPointBatch _bezierBatch;
    double _minFrac = 0;
    double _diffFrac = 0;
};

/// The letter bent along one spoke of the wheel: a section for each piece of the letter, all on one spine.
///
/// The wheel sorts the pages as wholes, by the depth of the point halfway along each spine: pages that share
/// a hinge never pass through each other, and the one whose middle is nearer is in front wherever they
/// overlap, right up to the hinge. Within a page the chunks follow its facing, the nearer end last.
class PaperPage {
public:
    static constexpr int CHUNK_SIZE = 25;

    PaperPage(const Ref<ThreeDeePoint>& anchor, PaperWheelSpoke& spoke, int numPaths, int numSlices);

    void configPageChunks(const PointGroup& upper, const PointGroup& lower);
    void setColors(int first, int second);
    void addRenderParts(DepthContainer& container);
    void removeRenderParts();
    void setFacingDir(int dir);
    void updatePointsAndRender(const ThreeDeeTransform& transform);

    const Array<Ref<Shape>>& getRenderChunks() const { return _renderChunks; }
    const ThreeDeePointList& getRenderChunkDepthPoints() const { return _renderChunkDepthPoints; }
    const Array<PaperPageSection>& getSections() const { return _sections; }
    /// The spine point by whose depth the whole page is sorted.
    const Ref<ThreeDeePoint>& getDepthPoint() const { return _depthPoint; }

private:
    void updateRenderBezier();
    void applyFacingToChunkOrder();

    PaperWheelSpoke& _spoke;
    Array<PaperPageSection> _sections;
    Array<Ref<Shape>> _renderChunks;
    ThreeDeePointList _renderChunkDepthPoints;
    /// Per chunk, the letter x of its depth point: its distance from the hinge along the spine.
    Array<double> _chunkPlaces;
    Ref<ThreeDeePoint> _depthPoint;
    Array<Ref<DepthContainerEntry>> _depthEntries;
    int _facingDir = 1;
};

} // namespace quillory::letter_p
