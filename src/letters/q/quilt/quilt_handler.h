#pragma once

#include "display/depth_container.h"
#include "display/shape.h"
#include "letters/q/quilt/quilt_patch.h"
#include "threedee/three_dee_transform.h"

namespace quillory {
class BezierGroup;
class ObjPosSet;
class Palette;
} // namespace quillory

namespace quillory::letter_q {

/// The corner nodes of the quilt's cells, shared by the patches that lie in them.
class QuiltFrameworkSimple {
public:
    QuiltFrameworkSimple(int cols, int rows, double unitSize, double yOffset);

    /// Top-left first, clockwise.
    PatchCorners getCornerNodesForColAndRow(int col, int row) const;

private:
    int _numRows = 0;
    Array<Ref<Vector2d>> _allNodes; ///< Column by column.
};

/// The quilt: sixteen patches that fall to the floor, and a hanging 4 x 4 quilt of empty places into which
/// the child drags them. The quilt waves in a breeze, and loose patches cast their shadows onto it.
class QuiltHandler : public DepthContainer {
public:
    static constexpr double M_PIECE_UNIT_SIZE = 100;
    static constexpr double QUILT_UNIT_SIZE = 135;
    static constexpr double Y_OFFSET_QUILT = -215;
    static constexpr int GRID = 4;

    struct Colors {
        int initBg = 0; ///< The patches start in the letter's colours.
        int initFg = 0;
        int shadow = 0; ///< The empty places.
    };

    /// The group's cells are shifted to their centres; the arrangement's records are turned the right way
    /// up again.
    QuiltHandler(BezierGroup& cells, ObjPosSet& arrangement, const Palette& palette, Colors colors);

    /// Lets every patch fall from where it stands.
    void initAutoSnap();
    void setFadeIn(double fade);
    void setTouchActive(bool active);
    void step();
    void render();

    /// The height of the breeze's wave at a point of the quilt.
    static double getFlowAtCoords(double x, double y, double strength);

    bool introComplete() const;
    bool isAssembled() const;
    bool anythingHasBeenTouched() const { return _anythingHasBeenTouched; }
    /// The place of the quilt under a point, if any. The released patch is not in the way of its own place.
    std::optional<std::pair<int, int>> getColAndRowForPos(Point2d pos,
                                                          const QuiltPatch* released = nullptr) const;

    /// The centre of a cell of the quilt, in its own coordinates.
    static Point2d cellCenter(int col, int row);

private:
    static constexpr double BREEZE_RATE = 0.003;
    static constexpr double FLOW_HEIGHT = 25;
    static constexpr double FLOW_SCALE = 0.002;
    static constexpr double FOCAL_LENGTH = 2000;
    static constexpr double KNOCK_OUT_SPEED = 11;
    static constexpr double RESNAP_RATE = 0.75;
    static constexpr double EMPTY_PLACE_THREAD_ALPHA = 0.8;

    void makeEmptyQuiltSlots();
    void makeShadowMask();
    ThreeDeePointList makeSquareOutline(Point2d center, double half) const;
    void onPatchTouch(QuiltPatch& patch, const Ref<TouchTracker>& tracker, bool pressed);
    void onPatchRelease(QuiltPatch& patch);
    void onPatchBounce(QuiltPatch& patch);
    void onPatchSnapComplete(QuiltPatch& patch);
    void pickupPatch(QuiltPatch& patch);
    void snapPatchToColAndRow(QuiltPatch& patch, int col, int row);
    void moveToForeLayer(QuiltPatch& patch);
    QuiltPatch* getPatchAt(int col, int row) const;
    bool slotFilled(int index) const { return _snappedSpots[index]; }

    static inline double breezeTime = 0;

    QuiltFrameworkSimple _framework{GRID, GRID, QUILT_UNIT_SIZE, Y_OFFSET_QUILT};
    Ref<ThreeDeePoint> _aPt = ThreeDeePoint::makeRoot(FOCAL_LENGTH);
    Array<Ref<QuiltPatch>> _patches;
    Array<Ref<Shape>> _emptyQuiltShapes;
    Array<ThreeDeePointList> _emptyQuiltPointSets;
    ThreeDeePointList _maskPoints;
    Ref<DepthContainer> _quiltAftLayer = make<DepthContainer>();
    Ref<DepthContainer> _quiltForeLayer = make<DepthContainer>();
    Ref<Shape> _shadowShape = make<Shape>();
    Ref<Shape> _maskShape = make<Shape>();
    BoolArray _snappedSpots;
    ThreeDeeTransform _defaultTransform;
    ThreeDeeTransform _quiltTransform;
    int _shadowColor = 0;
    int _placeThread = 0; ///< The stitches that mark out the empty places: the ground's colour.
    double _fadeProg = 0;
    bool _anythingHasBeenTouched = false;
};

} // namespace quillory::letter_q
