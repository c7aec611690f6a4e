/*
 * Bends flat pieces of the letter along a moving spine and draws them as strips of quads.
 * Configuring turns each piece's horizontal extent into a stretch of the spine, kept as fractions
 * of its length, and its vertical extent into depth-independent height. Each frame the spine curve
 * is refreshed, the stretch is sampled again and the quads are redrawn into their shared chunks.
 * Configuring must come before the chunks are added to a container, since it picks the point the
 * page is sorted by and the places that order its chunks.
 */
#include "letters/p/paper/paper_page.h"

#include "display/depth_container.h"
#include "display/sprite.h"
#include "geometry/bezier/bezier_path.h"
#include "geometry/points/point_group.h"
#include "letters/p/paper/paper_wheel_model.h"
#include "threedee/three_dee_point_set.h"

#include <cmath>

namespace quillory::letter_p {

PaperPageSection::PaperPageSection(const Ref<ThreeDeePoint>& anchor, int numSlices, int chunkSize)
    : _bezierBatch(numSlices + 1, true) {
    // One more point than slices, as each quad needs both its ends. The edge points are anchored
    // to their spine point, so moving the spine carries them along.
    for (int j = 0; j <= numSlices; ++j) {
        const auto spinePoint = _spinePoints.push(make<ThreeDeePoint>(anchor));
        _upperPoints.push(make<ThreeDeePoint>(spinePoint));
        _lowerPoints.push(make<ThreeDeePoint>(spinePoint));
    }
    _allPoints.concat(_spinePoints);
    _allPoints.concat(_upperPoints);
    _allPoints.concat(_lowerPoints);

    Ref<Shape> chunk;
    for (int i = 0; i < numSlices; ++i) {
        auto quad = make<ThreeDeeLooseShape>(
            ThreeDeePointList{_upperPoints[i], _upperPoints[i + 1], _lowerPoints[i + 1], _lowerPoints[i]});
        quad->setDepthPoint(_spinePoints[i + 1]);
        // With chunks of 25, a strip of 20 slices has one chunk, and a strip of 40 has two,
        // holding quads 0 to 24 and 25 to 39.
        if (i % chunkSize == 0) {
            chunk = _renderChunks.push(make<Shape>());
            _renderChunkDepthPoints.push(_spinePoints[i + 1]);
        }
        quad->setDrawTarget(chunk->graphics());
        _shapes.push(std::move(quad));
    }
}

// Both edges need the same number of points, at least one and no more than the slices plus one.
void PaperPageSection::config(const BezierPath& spine, const PointSet& upper, const PointSet& lower) {
    const int count = upper.numPoints();
    const double first = upper.getPoint(0).x;
    const double last = upper.getPoint(count - 1).x;
    for (int i = 0; i < count; ++i) {
        _upperPoints[i]->z = -upper.getPoint(i).y;
        _lowerPoints[i]->z = -lower.getPoint(i).y;
        _spinePoints[i]->x = blendNumbers(first, last, ratio(i, count));
    }
    // On a spine 400 long, a piece from x 100 to 300 gets the start 0.25 and the extent 0.5, and
    // is later sampled from 0.25 to 0.75 however the spine bends.
    const double length = spine.getTotalLength();
    _minFrac = first / length;
    _diffFrac = (last - first) / length;
}

// The quads are built from the hinge outward, which matches the initial direction of 1, so a
// change of direction is a plain reversal. Each quad keeps its chunk.
void PaperPageSection::setSortDir(int dir) {
    if (dir == _sortDir) return;
    _sortDir = dir;
    _shapes.reverse();
}

void PaperPageSection::updateRender(const BezierPath& spine, const ThreeDeeTransform& transform) {
    const PointArray& samples =
        _bezierBatch.processNormalizedPointsInRange(spine, _minFrac, _minFrac + _diffFrac);
    for (int j = 0; j < _spinePoints.count(); ++j) {
        _spinePoints[j]->x = samples[j].x;
        _spinePoints[j]->y = samples[j].y;
    }
    customLocatePoints(_allPoints, transform);
    // Many quads share one chunk, so the chunks are cleared once up front; clearing for each quad
    // would wipe those drawn before it.
    for (const auto& chunk : _renderChunks)
        chunk->graphics().clear();
    for (const auto& quad : _shapes)
        quad->drawShape(false);
}

void PaperPageSection::setColors(int first, int second) {
    for (const auto& quad : _shapes)
        quad->setColors(first, second);
}

PaperPage::PaperPage(const Ref<ThreeDeePoint>& anchor, PaperWheelSpoke& spoke, int numPaths, int numSlices)
    : _spoke(spoke) {
    for (int i = 0; i < numPaths; ++i) {
        const PaperPageSection& section = _sections.push(PaperPageSection(anchor, numSlices, CHUNK_SIZE));
        _renderChunks.concat(section.getRenderChunks());
        _renderChunkDepthPoints.concat(section.getRenderChunkDepthPoints());
    }
    // The curve is laid out here so that configuring can measure the spine's length before any
    // frame is rendered.
    updateRenderBezier();
}

void PaperPage::configPageChunks(const PointGroup& upper, const PointGroup& lower) {
    const BezierPath& spine = *_spoke.getRenderBezier();
    for (int i = 0; i < _sections.count(); ++i)
        _sections[i].config(spine, *upper.getSets()[i], *lower.getSets()[i]);

    // Until the first render the spine points stand at their letter x.
    _chunkPlaces.clear();
    for (const auto& point : _renderChunkDepthPoints)
        _chunkPlaces.push(point->x);
    // The whole page is sorted by the spine point nearest the middle, whichever piece it belongs
    // to: on a length of 400, a point at 190 beats one at 215. On a tie the earlier point stays.
    const double middle = 0.5 * spine.getTotalLength();
    for (const auto& section : _sections)
        for (const auto& point : section.getSpinePoints())
            if (!_depthPoint || std::abs(point->x - middle) < std::abs(_depthPoint->x - middle))
                _depthPoint = point;
}

void PaperPage::setColors(int first, int second) {
    for (auto& section : _sections)
        section.setColors(first, second);
}

// Entries are stored in chunk order, so entry i belongs to place i. Without a configured depth
// point the first chunk's point stands in.
void PaperPage::addRenderParts(DepthContainer& container) {
    _depthEntries.clear();
    for (const auto& chunk : _renderChunks)
        _depthEntries.push(container.addPart(chunk, _depthPoint ? _depthPoint : _renderChunkDepthPoints[0]));
    applyFacingToChunkOrder();
}

// Clearing the entries keeps a later change of facing from writing to parts that have left the
// container.
void PaperPage::removeRenderParts() {
    for (const auto& chunk : _renderChunks)
        if (Sprite* parent = chunk->parent()) parent->removeChild(*chunk);
    _depthEntries.clear();
}

void PaperPage::setFacingDir(int dir) {
    for (auto& section : _sections)
        section.setSortDir(dir);
    if (dir == _facingDir) return;
    _facingDir = dir;
    applyFacingToChunkOrder();
}

/// All chunks of a page share its depth, and the offset breaks the tie: from the hinge out when the page
/// points toward the viewer, from the tip in when it points away.
void PaperPage::applyFacingToChunkOrder() {
    // Places 5 and 130 give offsets 5 and 130 when facing is 1, and -5 and -130 when it is -1,
    // which turns their order round. A page that has not been added has no entries, and the loop
    // does nothing.
    for (int i = 0; i < _depthEntries.count() && i < _chunkPlaces.count(); ++i)
        if (_depthEntries[i]) _depthEntries[i]->depthOffset = _facingDir * _chunkPlaces[i];
}

void PaperPage::updatePointsAndRender(const ThreeDeeTransform& transform) {
    updateRenderBezier();
    const BezierPath& spine = *_spoke.getRenderBezier();
    for (auto& section : _sections)
        section.updateRender(spine, transform);
}

// The normalization is redone after each reshaping, because the sections look up their points by
// fraction of the curve's length.
void PaperPage::updateRenderBezier() {
    _spoke.updateRenderBezier(0.5, 0.5, 0.666);
    _spoke.getRenderBezier()->initNormalize();
}

} // namespace quillory::letter_p
