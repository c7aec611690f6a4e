#pragma once

#include "display/depth_container.h"
#include "geometry/points/point_group.h"
#include "letters/l/log/log_motion_handler.h"
#include "letters/l/log/rolling_log_sliver.h"
#include "threedee/forms/three_dee_loose_shape.h"

namespace quillory {
class Palette;
class PointGroupBlended;
} // namespace quillory

namespace quillory::letter_l {

/// The size and the colours of a log.
struct LogStyle {
    LogStyle(const Palette& palette, double radius, double length);

    double radius = 0;
    double length = 0;
    int capLight = 0;
    int capDark = 0;
    int side = 0;
    int sliver = 0;
    int shadow = 0;
};

/// A log that lies along y and rolls in x and z, with rings on its near end and a shadow on the floor.
class RollingLog : public DepthContainer {
public:
    enum class Bark { Plain, Marked };

    /// The section's sets are the rings, from the outline inward. It stays shared with the caller.
    RollingLog(const Ref<ThreeDeePoint>& anchor, Ref<PointGroup> section, const LogStyle& style, Bark bark);

    /// A section that blends from the drawn one, scaled to the radius, into evenly spaced circles.
    static Ref<PointGroupBlended> makeBlendedSection(double radius, BezierGroup& drawing);

    /// Hands the log to a new kind of motion, which may be made from the present one.
    template <class Motion, class... Args>
    void setMotion(Args&&... args) {
        _motion = make<Motion>(*this, std::forward<Args>(args)...);
    }
    LogMotionHandler& motion() const { return *_motion; }

    /// Null while it has another kind of motion.
    template <class Motion>
    Motion* motionAs() const {
        return dynamic_cast<Motion*>(_motion.get());
    }

    void stepHandler();

    /// The log is placed by the first transform and turned by the second.
    void customRender(const ThreeDeeTransform& view, ThreeDeeTransform orientation);

    /// Follows a change of the section.
    void updateFormAfterBlend();
    void updateLengthAndRad(double length, double radius);

    void setYOffset(double y) { _center->y = y; }
    void setMarkingsAlpha(double alpha) { _sliverLayer->setAlpha(alpha); }
    void setShadowAlpha(double alpha) { _shadow->setAlpha(alpha); }

    const Ref<ThreeDeePoint>& getAnchor() const { return _center; }
    double radius() const { return _style.radius; }
    double length() const { return _style.length; }
    const PointSet& outline() const { return *_section->getSets().first(); }

    /// How far the unrolled outline reaches in a direction.
    double getRadAtAngle(double angle) const;

private:
    void buildBody();
    void renderShadow(const ThreeDeeTransform& orientation);
    void renderBody(const ThreeDeeTransform& orientation);

    LogStyle _style;
    Ref<PointGroup> _section;
    Ref<LogMotionHandler> _motion;
    double _altitude = 0; ///< Of the centre, above the floor.

    Ref<ThreeDeePoint> _center;
    Ref<ThreeDeePoint> _nearEnd = make<ThreeDeePoint>(_center);
    Ref<ThreeDeePoint> _farEnd = make<ThreeDeePoint>(_center);
    Ref<ThreeDeePoint> _shadowAnchor = make<ThreeDeePoint>(_center);

    Ref<ThreeDeeLooseShape> _shadow = addBgClip(ThreeDeeLooseShape::makeWithNumPoints(_shadowAnchor, 4));
    Ref<ThreeDeeLooseShapeSet> _sides = addBgClip(make<ThreeDeeLooseShapeSet>());
    Ref<ThreeDeeLooseShape> _back;
    Ref<Shape> _sliverLayer = make<Shape>();
    Ref<ThreeDeeLooseShapeSet> _rings = addFgClip(make<ThreeDeeLooseShapeSet>());
    Array<RollingLogSliver> _slivers;
};

} // namespace quillory::letter_l
