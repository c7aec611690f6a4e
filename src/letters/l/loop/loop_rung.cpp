#include "letters/l/loop/loop_rung.h"

#include "letters/l/log/rolling_log.h"
#include "runtime/system_config.h"
#include "threedee/forms/three_dee_disc.h"

namespace quillory::letter_l {
namespace {

constexpr int NUM_RINGS = 4;

double circleResolution() {
    if (SystemConfig::iPadEquivalent < 4) return 0.5;
    return SystemConfig::iPadEquivalent == 4 ? 0.75 : 1;
}

/// An end of a rung, which shows its rings while its cut face is toward the viewer.
class LoopRungDisc : public ThreeDeeDisc {
public:
    LoopRungDisc(const Ref<ThreeDeePoint>& anchor, Vector3D axis, const LogStyle& style, int end)
        : ThreeDeeDisc(anchor, style.radius, axis), _ringColors{style.capLight, style.capDark}, _end(end) {
        graphics().setCircleResolution(circleResolution());
    }

    void buildShape(int color) override {
        if (squish * _end * sideFlip > 0) return drawActualCircle(color);
        graphics().clear();
        for (int i = 0; i < NUM_RINGS; ++i) {
            graphics().beginFill(_ringColors[i % 2]);
            graphics().drawCircle(ACTUAL_SHAPE_RADIUS * (1 - ratio(i, NUM_RINGS)));
        }
    }

private:
    std::array<int, 2> _ringColors{};
    int _end = 0;
};

} // namespace

LoopRung::LoopRung(const Ref<ThreeDeePoint>& anchor, const LogStyle& style)
    : ThreeDeeCylinder(anchor, style.radius, style.length, Vector3D::Y_AXIS,
                       [&style](const Ref<ThreeDeePoint>& center, double, Vector3D axis, int end) {
                           return make<LoopRungDisc>(center, axis, style, end);
                       }) {
    setColors(style.capDark, style.capDark, style.side);
}

void LoopRung::layOn(const BandFrame& frame) {
    setOrientVec(frame.turn.getValues(0, 1, 0));
    _up = frame.turn.getValues(0, 0, 1);
    _base = frame.origin;
    setStepDist(0);
}

} // namespace quillory::letter_l
