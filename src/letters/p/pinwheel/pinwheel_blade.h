#pragma once

#include "threedee/drawing/chunk_renderer.h"
#include "threedee/three_dee_point.h"

namespace quillory::letter_p {

/// The colours of one blade and how it fills the outlines that the pinwheel projected for it: light where its
/// front shows, shaded where its back does.
class PinwheelBlade {
public:
    explicit PinwheelBlade(int color);

    void step(double angle) { _angle = angle; }
    void updateRender(Graphics& front, Graphics& back, const Array<ThreeDeePointList>& outlines);
    /// Covers the foot of the stem where the last blade would lie over the first.
    void drawPatch(Graphics& graphics, const ThreeDeePointList& points) const;
    void drawShadow(Graphics& graphics, const ThreeDeePointList& points, double alpha) const;

    int color() const { return _myColor; }
    int darkColor() const { return _darkColor; }
    int shadowColor() const { return _shadowColor; }
    double angle() const { return _angle; }

private:
    int _myColor = 0;
    int _darkColor = 0;
    int _shadowColor = 0;
    double _angle = 0;
    ChunkRenderer _chunkRender;
};

/// The point on which one blade hangs. It stays on the hub until the blades pop off, and then carries its
/// blade away: turning on with the wheel, flung outward, falling and twisting.
class PinWheelAnchorHandler {
public:
    PinWheelAnchorHandler(const Ref<ThreeDeePoint>& parent, Point2d centerOffset);

    const Ref<ThreeDeePoint>& getThreeDeePoint() const { return _anchorPoint; }
    void setRotationAndRoteVel(double angle, double vel);
    void step();
    double getCurrRote() const { return _currRote; }
    double getCurrTwist() const { return _currTwist; }
    double getRoteVel() const { return _roteVel; }
    double getTwistVel() const { return _twistVel; }
    Point2d getLaunchVel() const { return _launchVel; }

private:
    Ref<ThreeDeePoint> _anchorPoint;
    double _currRote = 0;
    double _roteVel = 0;
    Point2d _launchVel{};
    Point2d _centerOffset{};
    double _currTwist = 0;
    double _twistVel = 0;
};

} // namespace quillory::letter_p
