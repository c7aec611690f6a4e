#pragma once

#include "support/allocations.h"
#include "support/colors.h"
#include "support/test_stage.h"
#include "threedee/three_dee_point.h"

#include <gtest/gtest.h>

namespace quillory {

/// A small stage with a 3-D scene in its middle.
class PartsOnStage : public testing::Test {
protected:
    static constexpr int SIZE = 240;
    static constexpr int SKY = 0x8FC7E8;

    PartsOnStage() { stage.view().setBgColor(SKY); }

    /// Turns a form that looks along +x: at 0 it faces the eye. A positive tilt shows its top.
    static ThreeDeeTransform turned(double degrees, double tilt = 0) {
        return {rote3dAboutZ(degreesToRadians(degrees - 90)), rote3dAboutX(tilt)};
    }

    /// Whether a picture has a colour at a place of the scene.
    bool shows(const Image& picture, Point2d place, int color) const {
        const Point2d pixel = scene->localToGlobal(place);
        return looksLike(picture.colorAt(roundToInt(pixel.x), roundToInt(pixel.y)), color);
    }

    TestStage stage{SIZE, SIZE};
    Ref<Sprite> scene = stage.addCentered(make<Sprite>());
    Ref<ThreeDeePoint> origin = ThreeDeePoint::makeRoot(1000);
};

} // namespace quillory
