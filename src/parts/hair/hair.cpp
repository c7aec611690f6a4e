/*
 * Supplies what hair styles share: tinting their three layers, fetching strand paths and adding
 * shapes for strokes. Tinting covers only the pieces present at the time of the call.
 */
#include "parts/hair/hair.h"

#include "data/data_manager.h"
#include "display/display_short_cuts.h"
#include "geometry/bezier/bezier_path.h"

namespace quillory {

void Hair::setColors(int hairColor, int) {
    _hairColor = hairColor;
    for (const Pieces* layer : {&_bgClips, &_parts, &_fgClips})
        for (const Ref<DisplayObject>& piece : *layer)
            tintFully(*piece, hairColor);
}

Ref<BezierPath> Hair::getHairPath(std::string_view label) {
    return DataManager::getBezierPath("N_neighborHair", label);
}

Ref<BezierPath> Hair::getStrandPath(std::string_view label, double scale) {
    Ref<BezierPath> path = getHairPath(label);
    if (!path) return nullptr;
    path->scalePoints(scale);
    // Lengths are measured after scaling, so that they match the final size.
    path->initNormalize();
    return path;
}

Ref<DepthShape> Hair::addStrokeShape(Pieces& layer) const {
    auto shape = make<DepthShape>();
    // At a fit scale of 0.3 strokes are drawn 10 times larger, and this 0.1 cancels that.
    shape->setScaleXY(1 / getDrawScale());
    layer.push(shape);
    return shape;
}

} // namespace quillory
