#pragma once

#include "letters/k/knight/plume/feather_spine.h"
#include "threedee/forms/three_dee_loose_shape.h"
#include "threedee/three_dee_part.h"
#include "timing/prog_counter.h"
#include "touch/touch_handler.h"

namespace quillory::letter_k {

/// One feather of the plume: a creased blade along a springy spine. A finger can pull it about, and once let
/// go it sinks into the helmet for good.
class KnightFeather : public ThreeDeePartAlias {
public:
    /// It is turned by `heading` about the plume's axis. The profile is a graph of its half width.
    KnightFeather(ThreeDeePart& plume, const BezierPath& profile, double heading, std::string_view touchName);

    void setColors(int light, int dark);
    void setLength(double share) { _lengthFactor = share; }
    void setTouchActive(bool active) { _touchHandler.setActive(active); }

    /// Bends it away from every finger on the screen.
    void stepTouches(const ThreeDeeTransform& view);
    /// Sways against a motion of the plume, given along x and z.
    void step(Point2d motion);

    void prepareRender(const ThreeDeeTransform& plumeTransform);
    /// Adds to the drawings behind and before the head.
    void render(Graphics& aft, Graphics& fore);

    /// From -1 for a feather that arches straight away from the viewer, to 1.
    double getFrontness() const { return std::sin(_heading); }
    bool isRetracted() const { return _retraction.isComplete(); }
    double getRoteVel() const { return _spine.getRoteVel(); }
    /// Where a finger is pulling it, along x and z; zero when none is.
    Point2d getDragMag() const;

private:
    /// The blade's points at one place along the spine. The edges hang on the middle.
    struct Rib {
        Ref<ThreeDeePoint> middle;
        Ref<ThreeDeePoint> left;
        Ref<ThreeDeePoint> right;
        double along = 0;
        double halfWidth = 0;
    };

    struct Facet {
        Ref<ThreeDeeLooseShape> shape;
        int index = 0; ///< Counted from the root.
    };

    static constexpr double RETRACT_FRAMES = 20;

    void buildBlade(const BezierPath& profile);
    void addFacet(ThreeDeePointList corners, const Ref<ThreeDeePoint>& depthPoint);
    void placeRib(const Rib& rib, const BezierPath& spine, double length) const;
    double getShownLength() const;
    ThreeDeeTransform turnToHeading(ThreeDeeTransform transform) const;

    bool hitTestPoint(double x, double y, bool shapeFlag) const;
    void onTouch(const Ref<TouchTracker>& tracker);
    void onRelease();
    Point2d getDragTarget() const;

    ThreeDeePart& _plume;
    double _heading = 0;
    FeatherSpine _spine;
    Array<Rib> _ribs;
    Array<Facet> _facets; ///< The farthest first.
    ThreeDeeTransform _currTransform;
    double _lengthFactor = 1;

    TouchHandler _touchHandler;
    Ref<TouchTracker> _dragTouch;
    ProgCounter _retraction{RETRACT_FRAMES};
    bool _isRetracting = false;
};

} // namespace quillory::letter_k
