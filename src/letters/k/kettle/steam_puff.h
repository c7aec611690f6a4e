#pragma once

#include "threedee/forms/three_dee_circle.h"
#include "threedee/three_dee_part.h"
#include "timing/prog_counter.h"

#include <array>

namespace quillory::letter_k {

/// Three white balls that drift, swell and shrink away within a second. A spent puff can be launched again.
class SteamPuff : public ThreeDeePart {
public:
    explicit SteamPuff(const Ref<ThreeDeePoint>& anchor);

    /// At a `force` of 1 it bursts out and brakes; at 0 it rises steadily and swells slowly.
    void launch(Point3d position, Point3d velocity, double force, const ThreeDeeTransform& view);
    void step();
    void customRender(const ThreeDeeTransform& transform) override;

    /// As at its launch, so that puffs keep their order.
    double depth() const override { return _launchDepth; }
    bool isComplete() const { return _age.isComplete(); }

private:
    static constexpr int NUM_BALLS = 3;
    static constexpr double LIFE = 60;

    std::array<Ref<ThreeDeeCircle>, NUM_BALLS> _balls;
    std::array<double, NUM_BALLS> _fadeThresh{}; ///< The share of the puff's life that each ball lasts.
    ProgCounter _age{LIFE};
    Point3d _velocity;
    double _force = 0;
    double _rote = 0;
    double _launchDepth = 0;
};

} // namespace quillory::letter_k
