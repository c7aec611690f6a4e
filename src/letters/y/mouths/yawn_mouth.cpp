/*
 * Builds a mouth as a strip of quads between two rows of lip points, with a two-disc tongue masked
 * to the quads that face the viewer. The constructor fixes the depths and colours, and
 * `onLetterUpdate` then moves the lips and tongue to the current outline. `customRender` projects
 * those points and draws from them, so a frame's outline update has to come before its render.
 * `attachSidesToLetter` hands the quads and the tongue to the letter as parts sorted by depth, and
 * `removeSidesFromLetter` takes out the same parts.
 */
#include "letters/y/mouths/yawn_mouth.h"

#include "data/data_manager.h"
#include "data/palette.h"
#include "geometry/points/bezier_slicer.h"
#include "letters/framework/letter/display_letter.h"
#include "threedee/drawing/three_dee_draw_util.h"
#include "timing/curves.h"

namespace quillory::letter_y {

YawnMouth::YawnMouth(const Ref<ThreeDeePoint>& anchor, MouthSpan span, const Palette& palette) : _span(span) {
    const BezierShapeSlicerHorizontal slicer(*DataManager::getBezierPath("Y_yawn", "mouth"), NUM_SLICES);
    const PointSet& left = *slicer.getPointSetLeft();
    const PointSet& right = *slicer.getPointSetRight();
    for (int i = 0; i < NUM_SLICES; ++i) {
        // At rest each lip lies twice as deep as the drawing is wide.
        _lipsLeft.push(make<ThreeDeePoint>(anchor))->setRestPose({0, 2 * left.getPoint(i).x, 0});
        // Only the depth in this rest pose lasts, read back as `iy`; x and z are overwritten from
        // the outline at each update.
        _lipsRight.push(make<ThreeDeePoint>(anchor))->setRestPose({0, 2 * right.getPoint(i).x, 0});
    }

    const int inner = palette.getColor("inner");
    for (int i = 0; i + 1 < NUM_SLICES; ++i) {
        // Quad i joins slices i and i + 1, so 50 slices give 49 quads. The corners run round the
        // edge, which gives each quad a winding for the facing test.
        auto& quad = _shapes.push(make<ThreeDeeLooseShape>(
            ThreeDeePointList{_lipsLeft[i + 1], _lipsRight[i + 1], _lipsRight[i], _lipsLeft[i]}));
        quad->setColor(inner);
        quad->setOneSided(true);
        quad->setSideFlip(span.direction);
    }

    const std::array<std::string_view, 2> tongueColors{"tongue.aft", "tongue.fore"};
    for (int k = 0; k < 2; ++k) {
        _tonguePoints[k] = make<ThreeDeePoint>(anchor, 0, k == 0 ? TONGUE_DEPTH : -TONGUE_DEPTH, 0);
        _tongueShapes[k] = _tongueShell->addChild(make<Shape>());
        _tongueShapes[k]
            ->graphics()
            .clearAndFill(palette.getColor(tongueColors[k]))
            .drawCircle(TONGUE_RADIUS);
    }
    // The mask is a child of the shell, so it shares coordinates with the discs that it clips.
    _tongueShell->addChild(_tongueMask);
    _tongueShell->setTextureMask(_tongueMask.get());
}

void YawnMouth::onLetterUpdate(const BezierPath& path, double prog) {
    const double opening = curveEaseOut(prog);
    for (int i = 0; i < NUM_SLICES; ++i) {
        // The cast avoids integer division, and the last slice lands exactly on the span's end.
        // With start 0.6 and length -0.2, slice 0 lies at 0.6 and slice 49 at 0.4.
        const Point2d onOutline = path.getPointAtFrac(fracAt(double(i) / (NUM_SLICES - 1)));
        for (ThreeDeePoint* lip : {_lipsLeft[i].get(), _lipsRight[i].get()}) {
            lip->x = onOutline.x;
            lip->z = -onOutline.y;
            // At opening 0 both lips have depth 0 and meet on the outline, so the mouth is shut.
            lip->y = lip->iy * opening;
        }
    }
    placeTongue(path, opening);
}

/// As the mouth opens the tongue comes up from deep inside the arm's far end toward the opening.
void YawnMouth::placeTongue(const BezierPath& path, double opening) {
    const double inset = blendNumbers(TONGUE_REST_INSET, TONGUE_OPEN_INSET, opening);
    // The tongue slides back from the span's end as it nears the outline. With an opening of 0.5
    // and a `tongueProg` of 0.7, it sits 0.85 along the mouth with an inset of 62.5.
    const PointAnglePair onOutline =
        path.getPointAndAngleAtFrac(fracAt(blendNumbers(1, _span.tongueProg, opening)));
    for (const auto& point : _tonguePoints) {
        // The inset is measured at right angles to the outline. Depth is left alone, so the discs
        // keep their 25 behind and 25 in front.
        point->x = onOutline.pt.x - std::sin(onOutline.ang) * inset;
        point->z = -(std::cos(onOutline.ang) * inset) - onOutline.pt.y;
    }
}

void YawnMouth::customRender(const ThreeDeeTransform& transform) {
    for (int i = 0; i < NUM_SLICES; ++i) {
        _lipsLeft[i]->customLocate(transform);
        _lipsRight[i]->customLocate(transform);
    }
    for (const auto& quad : _shapes)
        quad->drawShape();
    drawMask();
    for (int k = 0; k < 2; ++k) {
        _tonguePoints[k]->customLocate(transform);
        _tongueShapes[k]->setPosition(_tonguePoints[k]->vPoint());
        // Scaling by the projected depth makes each disc shrink with distance as the quads do.
        _tongueShapes[k]->setScaleXY(_tonguePoints[k]->depth());
    }
}

/// The tongue shows only through the opening.
void YawnMouth::drawMask() {
    Graphics& mask = _tongueMask->graphics();
    mask.clear();
    for (const auto& quad : _shapes) {
        if (quad->getSideCheck() != 1) continue;
        mask.beginFill(0xFFFFFF);
        ThreeDeeDrawUtil::renderCircuit(mask, quad->points());
    }
}

void YawnMouth::attachSidesToLetter(DisplayLetter& letter, const DisplayLetterSection& section) {
    const auto& sides = section.getSides();
    const int samples = section.getPath()->getPointDistroHandler()->numPoints();
    const auto sidesBetween = [&](double fromFrac, double toFrac) {
        Array<Ref<HasDepth>> spanned;
        // Rounding outward takes in sides that are only partly covered: with 200 samples, 0.123 to
        // 0.127 gives sides 24, 25 and 26. Wrapping allows a span that crosses the outline's seam.
        for (int i = int(std::floor(fromFrac * samples)); i <= int(std::ceil(toFrac * samples)); ++i)
            spanned.push(sides[wrapIndex(i, sides.count())]);
        return spanned;
    };

    for (int i = 0; i < _shapes.count(); ++i) {
        const double a = fracAt(double(i) / (NUM_SLICES - 1));
        const double b = fracAt(double(i + 1) / (NUM_SLICES - 1));
        // A mouth that runs against the outline has a greater than b, so the ends are swapped to
        // keep the range ascending. The span's direction must therefore agree with the sign of its
        // length.
        auto& depth = _depthHandlers.push(
            make<MultiDepthHandler>(_span.direction == 1 ? sidesBetween(a, b) : sidesBetween(b, a), true));
        letter.addPart(_shapes[i], depth, 1);
    }
    // The whole tongue is one part, sorted by its front point and the side at the mouth's far end.
    const int end = wrapIndex(int(std::ceil(fracAt(1) * samples)), sides.count());
    auto& tongueDepth = _depthHandlers.push(
        make<MultiDepthHandler>(Array<Ref<HasDepth>>{_tonguePoints[1], sides[end]}, true));
    letter.addPart(_tongueShell, tongueDepth, 1);
}

void YawnMouth::removeSidesFromLetter(DisplayLetter& letter) {
    for (const auto& quad : _shapes)
        letter.removePart(*quad);
    letter.removePart(*_tongueShell);
}

void YawnMouth::setVisible(bool visible) {
    for (const auto& quad : _shapes)
        quad->setVisible(visible);
    _tongueShell->setVisible(visible);
}

} // namespace quillory::letter_y
