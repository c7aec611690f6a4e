#pragma once

#include "geometry/morph/point_sequence.h"
#include "runtime/hash.h"
#include "threedee/forms/three_dee_loose_shape.h"
#include "threedee/three_dee_part.h"

namespace quillory {
class BezierGroup;
class Palette;
class ThreeDeeDots;
class ThreeDeeDottedPathFromPointSet;
class ThreeDeeDottedStrip;
} // namespace quillory

namespace quillory::letter_u {

class U_MotionManager;

/// The underpants the U wears: flat front and back joined by walls, with a waistband and two leg bands,
/// rows of stitches along the seams and across the walls. They slide up over the U rumpled, settle, squash
/// with it and widen when it grows its face.
class UnderwearHandler : public ThreeDeePart {
public:
    UnderwearHandler(const Ref<ThreeDeePoint>& anchor, double thickness, const Palette& palette);
    ~UnderwearHandler() override;

    void setIntroProg(double prog, double thickness);
    /// From the plain shape (0) to the one that fits round the face (1).
    void blendToFace(double prog, double thickness);
    void setContract(double amount, double thickness);
    void updateThickness(double thickness);
    void setHideBackShapes(bool hide);
    void customRender(const ThreeDeeTransform& transform) override;

    /// The pieces turned away, which the scene draws behind the letter.
    const Ref<DepthContainer> bgContainer = make<DepthContainer>();
    double slideHeight() const { return _slidePoint->z; }
    double thickness() const { return _thickness; }
    double contractProg() const { return _contractProg; }
    const PointGroup& shapeDrawn() const { return *_contractWrapper; }
    int numPieces() const { return _mainPiecesAll.count() + _bandPiecesAll.count(); }

private:
    struct SideStitch {
        Ref<ThreeDeeDottedStrip> strip;
        std::string setName;
        int index = 0;
    };

    Ref<ThreeDeeLooseShape> makePiece(std::string_view label, bool front, int sideFlip, int color);
    void makeSideSegments(std::string_view label, const ThreeDeeLooseShape& back,
                          const ThreeDeeLooseShape& front, int fromSeg, int toSeg, int outerColor,
                          int innerColor, int sideFlip, Array<Ref<ThreeDeeLooseShape>>& into);
    void onPointGroupUpdate(const PointGroup& group, double thickness);

    Ref<BezierGroup> _defaultShape; ///< For where each segment's samples begin.
    Ref<PointGroupBlended> _pointGroup;
    Ref<PointGroupBlended> _rumpleWrapper;
    Ref<PointGroupBlended> _contractWrapper;
    Ref<ThreeDeePoint> _slidePoint;
    Ref<ThreeDeePoint> _frontPoint;
    Ref<ThreeDeePoint> _backPoint;
    Array<Ref<ThreeDeeLooseShape>> _mainPiecesPrimary;
    Array<Ref<ThreeDeeLooseShape>> _bandPiecesPrimary;
    Array<Ref<ThreeDeeLooseShape>> _mainPiecesAll;
    Array<Ref<ThreeDeeLooseShape>> _bandPiecesAll;
    Array<Ref<ThreeDeeDots>> _stitchPieces;
    Hash<Ref<ThreeDeeLooseShape>> _pieceToPointSet;
    Hash<Ref<ThreeDeeDottedPathFromPointSet>> _stitchToBezierUpdateHash;
    Array<SideStitch> _sideStitchHandlers;
    double _thickness = 0;
    double _currProg = -1;
    double _contractProg = 0;
};

/// The dark patch on the floor under the U, as wide as the U stands.
class U_Shadow : public ThreeDeeLooseShape {
public:
    U_Shadow(const Ref<ThreeDeePoint>& floor, const U_MotionManager& motion, int color);

    void setThickness(double thickness);
    void updateAndRender(const ThreeDeeTransform& transform);

private:
    const U_MotionManager& _motion;
};

} // namespace quillory::letter_u
