/*
 * Works out an object's final matrix, tint, opacity and mask numbers from its own settings and its
 * parent's finished parameters. The parent must therefore be integrated before its children.
 */
#include "display/display_parameters.h"

#include "display/color_tools.h"
#include "display/display_object.h"

namespace quillory {

void DisplayParameters::integrateDisplayObject(DisplayObject& object, const DisplayParameters& parent) {
    integrateMatrix(object, parent);
    integrateTint(object, parent);
    concatenatedAlpha = object.alpha() * parent.concatenatedAlpha;
    isMaskID = object.isTextureMask() ? object.ID() : parent.isMaskID;
    hasMaskID = object.hasTextureMask() ? object.textureMaskID() : parent.hasMaskID;
}

void DisplayParameters::integrateMatrix(DisplayObject& object, const DisplayParameters& parent) {
    if (_lockedLocalMatrix) {
        // A locked matrix bypasses the object's own placement, and assignMatrix reports an update
        // only when the result differs, so an unchanged one does not make the children recompute.
        assignMatrix(_lockedLocalMatrix->followedBy(parent.displayMatrix));
        return;
    }
    // The state has to be read before updateMatrix and unflagStateChange clear it.
    displayMatrixUpdated = parent.displayMatrixUpdated || object.stateUpdated();
    if (!displayMatrixUpdated) return;
    object.updateMatrix(parent.displayMatrix);
    object.unflagStateChange();
    displayMatrix = object.getConcatenatedMatrix();
}

void DisplayParameters::integrateTint(const DisplayObject& object, const DisplayParameters& parent) {
    if (parent.tintColor == NO_TINT) {
        tintColor = object.tintColor();
        tintFrac = object.tintFrac();
    } else if (object.tintColor() == NO_TINT) {
        tintColor = parent.tintColor;
        tintFrac = parent.tintFrac;
    } else {
        // With own fraction 0.3 and parent fraction 0.5, the colour goes halfway to the parent's
        // and is then applied at 0.5, the larger of the two.
        tintColor = blendColors(object.tintColor(), parent.tintColor, parent.tintFrac);
        tintFrac = std::max(object.tintFrac(), parent.tintFrac);
    }
}

void DisplayParameters::assignMatrix(const Matrix2d& matrix) {
    displayMatrixUpdated = matrix != displayMatrix;
    displayMatrix = matrix;
}

void DisplayParameters::overrideLocalMatrix(const Matrix2d& matrix) {
    if (!_lockedLocalMatrix) _lockedLocalMatrix = std::make_unique<Matrix2d>();
    *_lockedLocalMatrix = matrix;
}

int DisplayParameters::processFinalColor(int color) const {
    return tintColor != NO_TINT && tintFrac > 0 ? blendColors(color, tintColor, tintFrac) : color;
}

} // namespace quillory
