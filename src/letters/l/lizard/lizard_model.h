#pragma once

#include "geometry/bezier/bezier_group.h"
#include "letters/l/loop/loop_curve.h"
#include "motion/springs/simple_oscillator.h"
#include "motion/walks/walk_model_2d.h"

namespace quillory::letter_l {

/// The walk of one pair of legs, and how far each foot has pressed its rung.
struct LizardStride {
    WalkModel2D walk;
    int rungsAhead = 0; ///< From the rung under the lizard's origin to the one under these hips.
    std::array<double, 2> presses{};
};

/// One lizard in numbers, on a straight track along +x: its cross-sections, the wave that runs down its
/// spine, its two pairs of legs, and the spring by which a finger pulls its body.
class LizardModel {
public:
    /// The body's lift above the rungs' centres.
    static constexpr Point3d CENTER{0, 0, 230};

    /// The body where it crosses one point of the spine.
    struct Section {
        /// From the far edge of the belly over the back to the near edge, with the wave applied.
        std::array<Point3d, 4> corners() const;
        Point2d spine() const { return rest + Point2d{0, lift}; }

        Point2d rest;
        Point2d toTop;
        Point2d toBottom;
        double topWidth = 0; ///< Half widths.
        double bottomWidth = 0;
        double lift = 0;
        double sway = 0;
    };

    /// One cycle of the legs covers a stride, which is two rungs.
    LizardModel(int numSpinePoints, double walkDist, double stride);

    void updateForm(const BezierGroup& outline, Point2d eye);

    void step();
    void stepDragCenterTowardsPoint(Point3d target);
    void stepLoose();

    /// Works out the feet's presses, and lists those that there are.
    void collectRungPresses(Array<RungPress>& presses);

    void setStepHeightFactor(double factor);

    /// Moves the feet of each pair to this far ahead of their hips.
    void setFeetOffsets(double backX, double frontX);

    int numSections() const { return _sections.count(); }
    const Section& section(int index) const { return _sections[index]; }
    const LizardStride& front() const { return _front; }
    const LizardStride& back() const { return _back; }

    /// Side -1 is the near one. The normal points into the head.
    Point3d getEyeCoords(int side) const;
    Point3d getEyeNormal(int side) const { return {_eyeNormal.x, -side * _eyeNormal.y, _eyeNormal.z}; }

    Point3d getDragOffset() const { return _dragOffset; }
    double getWalkDist() const { return _walkDist; }
    double getStepProgress() const { return _walkDist / _stride; }

    double speed = 0;
    double logDepressFactor = 1;
    double swayIntroProg = 1;
    double soundFactor = 0;

private:
    void configEyes(Point2d eye);
    void stepLegs(WalkModel2D& walk) const;
    void stepSpineWave();
    void springBack(SpringTuning spring);

    Array<Section> _sections;
    double _stride = 0;
    double _walkDist = 0;
    LizardStride _front;
    LizardStride _back;
    Point3d _eyeCoords;
    Point3d _eyeNormal;
    Point3d _dragOffset;
    Point3d _dragVel;
};

} // namespace quillory::letter_l
