#include "letters/l/loop/loop_rung.h"

#include "letters/l/log/rolling_log.h"
#include "runtime/system_config.h"
#include "threedee/forms/three_dee_disc.h"

#include <optional>

namespace quillory::letter_l {
namespace {

constexpr int NUM_RINGS = 4;

/// How far inside the true circle an end's outline may fall, in pixels: a fraction of what the eye can tell.
constexpr double ROUNDNESS = 0.125;

/// A circle of the graphics has 48 points; these steps through them keep the points evenly spaced.
constexpr int CIRCLE_POINTS = 48;
constexpr int EVEN_STEPS[] = {1, 2, 3, 4, 6, 8, 12};

/// Slow devices draw every other point even where more would show.
int finestCircleStep() {
    return SystemConfig::iPadEquivalent > 4 ? 1 : 2;
}

/// The fewest points that draw a circle of this radius on screen within ROUNDNESS.
int circleStepFor(double pixelRadius) {
    static const auto largestRadii = [] {
        std::array<double, std::size(EVEN_STEPS)> radii{};
        for (std::size_t i = 0; i < radii.size(); ++i)
            radii[i] = ROUNDNESS / (1 - std::cos(PI * EVEN_STEPS[i] / CIRCLE_POINTS));
        return radii;
    }();
    int step = finestCircleStep();
    for (std::size_t i = 0; i < largestRadii.size(); ++i)
        if (pixelRadius <= largestRadii[i]) step = std::max(step, EVEN_STEPS[i]);
    return step;
}

/// An end of a rung, which shows its rings while its cut face is toward the viewer. Its circles have as
/// many points as its size on screen needs, and it is drawn again when that changes.
class LoopRungDisc : public ThreeDeeDisc {
public:
    LoopRungDisc(const Ref<ThreeDeePoint>& anchor, Vector3D axis, const LogStyle& style, int end)
        : ThreeDeeDisc(anchor, style.radius, axis), _ringColors{style.capLight, style.capDark}, _end(end) {}

    void setPixelsPerUnit(double pixels) { _pixelsPerUnit = pixels; }

    void applyColor(int color) override {
        const double pixelRadius = scaleY() * ACTUAL_SHAPE_RADIUS * _pixelsPerUnit;
        std::array<int, NUM_RINGS> steps{};
        for (int i = 0; i < NUM_RINGS; ++i)
            steps[i] = circleStepFor(pixelRadius * ringShare(i));
        if (color == _builtColor && steps == _builtSteps) return;
        _builtColor = color;
        _builtSteps = steps;
        buildShape(color);
    }

    void buildShape(int color) override {
        graphics().setCircleResolution(1.0 / _builtSteps[0]);
        if (squish * _end * sideFlip > 0) return drawActualCircle(color);
        graphics().clear();
        for (int i = 0; i < NUM_RINGS; ++i) {
            graphics().setCircleResolution(1.0 / _builtSteps[i]);
            graphics().beginFill(_ringColors[i % 2]);
            graphics().drawCircle(ACTUAL_SHAPE_RADIUS * ringShare(i));
        }
    }

private:
    static double ringShare(int ring) { return 1 - ratio(ring, NUM_RINGS); }

    std::array<int, 2> _ringColors{};
    int _end = 0;
    double _pixelsPerUnit = 1;
    std::optional<int> _builtColor;
    std::array<int, NUM_RINGS> _builtSteps{};
};

} // namespace

LoopRung::LoopRung(const Ref<ThreeDeePoint>& anchor, const LogStyle& style)
    : ThreeDeeCylinder(anchor, style.radius, style.length, Vector3D::Y_AXIS,
                       [&style](const Ref<ThreeDeePoint>& center, double, Vector3D axis, int end) {
                           return make<LoopRungDisc>(center, axis, style, end);
                       }) {
    setColors(style.capDark, style.capDark, style.side);
}

void LoopRung::setPixelsPerUnit(double pixels) {
    for (ThreeDeeDisc* disc : {disc1.get(), disc2.get()})
        static_cast<LoopRungDisc*>(disc)->setPixelsPerUnit(pixels);
}

void LoopRung::showOnlyWithin(const Bounds& box) {
    Bounds drawn = Bounds::cleared();
    for (const ThreeDeeDisc* disc : {disc1.get(), disc2.get()})
        drawn.integrateCoordsWithRadius(disc->x(), disc->y(),
                                        disc->scaleY() * ThreeDeeDisc::ACTUAL_SHAPE_RADIUS);
    if (drawn.doesOverlap(box)) return _join->setVisible(true);
    for (DisplayObject* part : std::initializer_list<DisplayObject*>{disc1.get(), disc2.get(), _join.get()})
        part->setVisible(false);
}

void LoopRung::layOn(const BandFrame& frame) {
    setOrientVec(frame.turn.getValues(0, 1, 0));
    _up = frame.turn.getValues(0, 0, 1);
    _base = frame.origin;
    setStepDist(0);
}

} // namespace quillory::letter_l
