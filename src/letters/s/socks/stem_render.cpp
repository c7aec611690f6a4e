#include "letters/s/socks/stem_render.h"

#include "geometry/bezier/bezier_path.h"
#include "threedee/forms/three_dee_loose_shape.h"

namespace quillory::letter_s {

namespace {

// Sides of the sleeve's rings: the back, the lower edge, the front and the upper edge.
constexpr int BACK_SIDE = 0;
constexpr int LOWER_SIDE = 1;
constexpr int FRONT_SIDE = 2;
constexpr int UPPER_SIDE = 3;

/// How far into a segment a sock's edge may reach before the segment is gone.
constexpr double SEGMENT_OVERLAP = 50;

} // namespace

StemRender::StemRender(const Ref<ThreeDeePoint>& anchor, double length, double depth, double width,
                       int faceColor, int sideColor)
    : ThreeDeePart(anchor), _form(make<ThreeDeeBezierSleeve>(anchorPoint, NUM_SEGS, length)),
      _length(length) {
    _form->makeEndCap();
    _form->endCap->setColor(sideColor);
    _form->setSideColor(FRONT_SIDE, faceColor);
    _form->setSideColor(LOWER_SIDE, sideColor);
    _form->setSideColor(UPPER_SIDE, sideColor);
    for (int ring = 0; ring <= NUM_SEGS; ++ring)
        _form->setSegmentThickness(ring, width, depth);

    // Only the face and the two edges show; the edges always lie behind the face.
    for (int segment = 0; segment < NUM_SEGS; ++segment) {
        _form->removeSide(segment, BACK_SIDE);
        _form->getSide(segment, FRONT_SIDE)->setOneSided(false);
        for (const int side : {LOWER_SIDE, UPPER_SIDE}) {
            const auto& edge = _form->getSide(segment, side);
            _form->removePart(*edge);
            _form->addBgClip(edge);
        }
    }
    addChild(_form);
}

void StemRender::updateRender(const BezierPath& path, double center, double topEdge, double btmEdge,
                              const ThreeDeeTransform& transform) {
    hideCoveredSegments(topEdge, btmEdge);
    laySleeve(path, center);
    _form->customLocate(transform);
    _form->customRender(transform);
}

void StemRender::hideCoveredSegments(double topEdge, double btmEdge) {
    for (int i = 0; i < NUM_SEGS; ++i) {
        const double along = blendNumbers(-_length / 2, _length / 2, ratio(i, NUM_SEGS));
        if (along - SEGMENT_OVERLAP > topEdge || along + SEGMENT_OVERLAP < -btmEdge)
            _form->setSegmentVisible(i, false);
    }
}

void StemRender::laySleeve(const BezierPath& path, double center) {
    for (int ring = 0; ring <= NUM_SEGS; ++ring) {
        const double along = blendNumbers(center - _length / 2, center + _length / 2, ratio(ring, NUM_SEGS));
        const auto [point, angle] = path.getNormalizedPointAndAngleAtDistance(along);
        _form->setPosAndApplyLocalTransformToSeg(ring, {point.x, 0, point.y},
                                                 ThreeDeeTransform{rote3dAboutY(angle)});
    }
}

} // namespace quillory::letter_s
