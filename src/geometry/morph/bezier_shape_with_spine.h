#pragma once

#include "geometry/bezier/bezier_path.h"
#include "geometry/bezier/bezier_point_batch.h"
#include "geometry/points/point_set.h"

namespace quillory {

/// How a skin is bound to its spine.
struct SkinBinding {
    bool rotateSkinWithSpine = false; ///< The skin turns with the spine as well as moving with it.
    bool normalizeSpine = false;      ///< Attachments are fractions of the spine's arc length.
    bool normalizeSkin = false;       ///< Samples are fractions of the skin's arc length.
};

/// An outline whose samples each hang on the nearest place of a spine, so that bending the spine bends it.
class BezierShapeWithSpine : public Object {
public:
    /// Keeps clones of both paths, in their rest pose. The given ones are normalized as the binding says.
    BezierShapeWithSpine(BezierPath& skin, BezierPath& spine, const PointDistroHandler& distro,
                         SkinBinding binding);

    /// Gives the skin another rest shape; with `reattach` its samples look for new places on the spine.
    void replaceSkinBezier(const BezierPath& skin, bool reattach);

    /// From now on the skin follows this very path.
    void updateSpineBezier(Ref<BezierPath> spine);

    /// Measures the skin against the spine's rest pose again.
    void updateSkinRelativePoints();

    /// Places the skin on the spine as it is now.
    const Ref<PointSet>& updateSkinPoints();
    void drawShape(Pen& pen) { updateSkinPoints()->drawToGraphics(pen, true); }

    double getClosestSpineFrac(Point2d point) const;

    /// Where the samples hang, in order along the spine.
    PointArray generateSpinePoints() const;
    int getInitVertex() const { return roundToInt(_skin->initialVertexFrac * _skinPoints->numPoints()); }

    const Ref<PointSet>& getRelativeSkinPoints() const { return _relativePoints; }
    const Ref<PointSet>& getSkinPoints() const { return _skinPoints; }
    const ProgMap& getSpineProgMap() const { return _attachments; }
    const Ref<BezierPath>& getSkinBezier() const { return _skin; }
    const Ref<BezierPath>& getSpineBezier() const { return _spine; }

private:
    void attach(const BezierPath& spine);
    const PointArray& sampleSkin();

    /// Calls `visit(index, place, turn)` with each sample's place on a spine and how far it is turned there.
    template <class Visit>
    void visitAttachments(const BezierPath& spine, Visit visit);

    SkinBinding _binding;
    Ref<BezierPath> _skin;
    Ref<BezierPath> _spine;
    Ref<BezierPath> _restSpine;
    Ref<PointSet> _relativePoints;
    Ref<PointSet> _skinPoints;
    FloatArray _skinFracs;
    ProgMap _attachments;
    BezierPointBatch _skinBatch;
    BezierPointBatch _spineBatch;
    BezierPointAngleBatch _spineAngleBatch;
};

} // namespace quillory
