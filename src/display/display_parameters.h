#pragma once

#include "geometry/matrix2d.h"

#include <memory>

namespace quillory {

class DisplayObject;

inline constexpr int NO_TINT = -1;
inline constexpr int NO_MASK = -1;

/// How an object is drawn once all that it inherits is counted in. The frame's walk keeps it current.
class DisplayParameters {
public:
    void integrateDisplayObject(DisplayObject& object, const DisplayParameters& parent);

    /// Places the root of a tree on the stage.
    void assignMatrix(const Matrix2d& matrix);

    /// From now on the object is drawn with this matrix in place of its own placement.
    void overrideLocalMatrix(const Matrix2d& matrix);

    /// The colour under the inherited tint.
    int processFinalColor(int color) const;

    Matrix2d displayMatrix{0.00001, 0, 0, 0.00001, 0, 0}; ///< From the object's space to the stage.
    double concatenatedAlpha = 1;
    double tintFrac = 0;
    int tintColor = NO_TINT;
    int isMaskID = NO_MASK;  ///< The mask that the object is, or is part of.
    int hasMaskID = NO_MASK; ///< The nearest mask that the object is seen through.
    bool displayMatrixUpdated = false;

private:
    void integrateMatrix(DisplayObject& object, const DisplayParameters& parent);
    void integrateTint(const DisplayObject& object, const DisplayParameters& parent);

    std::unique_ptr<Matrix2d> _lockedLocalMatrix;
};

} // namespace quillory
