#pragma once

#include "display/display_parameters.h"
#include "display/graphics.h"
#include "display/hit_testable.h"
#include "runtime/object.h"

#include <string>

namespace quillory {

class Sprite;

/// A node of the display list: a drawing with a place, an opacity and a tint. "Global" means stage space.
/// Matrices are caches that the frame's walk refreshes, so between frames they may be one frame old.
class DisplayObject : public Object, public HitTestable {
public:
    Graphics& graphics() { return _graphics; }
    const Graphics& graphics() const { return _graphics; }

    double x() const { return _x; }
    double y() const { return _y; }
    Point2d position() const { return {_x, _y}; }
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    double rotation() const { return _rotation; } ///< In degrees, clockwise.
    double radRote() const { return degreesToRadians(_rotation); }
    void setX(double x) { place(_x, x); }
    void setY(double y) { place(_y, y); }
    void setScaleX(double scale) { place(_scaleX, scale); }
    void setScaleY(double scale) { place(_scaleY, scale); }
    void setRotation(double degrees) { place(_rotation, degrees); }
    void setRadRote(double radians) { setRotation(radiansToDegrees(radians)); }

    void setPosition(Point2d point) {
        setX(point.x);
        setY(point.y);
    }

    void setScaleXY(double scale) {
        setScaleX(scale);
        setScaleY(scale);
    }

    /// Puts this point of the drawing, and not its origin, at (x, y).
    void setCenterCoords(Point2d center);

    /// The size in the parent's space. Sizing an object that has no size leaves its scale alone.
    double width() const;
    double height() const;
    void setWidth(double width);
    void setHeight(double height);

    double alpha() const { return _alpha; }
    bool visible() const { return _visible; }
    int tintColor() const { return _tintColor; }
    double tintFrac() const { return _tintFrac; }
    virtual void setAlpha(double alpha) { _alpha = alpha; }
    virtual void setVisible(bool visible);
    virtual void setTint(int color, double fraction);
    void clearTint();

    int ID() const { return _id; }
    std::string name() const;
    void setName(std::string name) { _name = std::move(name); }

    Sprite* parent() const { return _parent; }
    Sprite* root() const { return _root; }
    virtual bool isContainer() const { return false; }
    virtual bool isShape() const { return false; }

    /// Bottom first. The live list; empty unless this is a container.
    virtual const Array<Ref<DisplayObject>>& getChildren() const;

    /// Shows this branch only where the mask has drawn; null takes the mask off. A mask must be visible and
    /// in the tree. It is never shown itself, even after it is taken off.
    void setTextureMask(DisplayObject* mask);
    DisplayObject* textureMask() const { return _textureMask.get(); }
    bool hasTextureMask() const { return _textureMaskID != NO_MASK; }
    int textureMaskID() const { return _textureMaskID; }
    /// One that catches none is passed over when its parent is hit-tested, though it is drawn as before.
    bool catchesTouches() const { return _catchesTouches; }
    void setCatchesTouches(bool catches) { _catchesTouches = catches; }
    bool isTextureMask() const { return _isTextureMask; }
    void setIsTextureMask(bool isMask) { _isTextureMask = isMask; }
    bool skipRender() const { return _skipRender; }
    void setSkipRender(bool skip);

    /// An object that is scaled to nothing has no inverse, and answers its origin.
    Point2d globalToLocal(Point2d point) const;
    Point2d localToGlobal(Point2d point) const;
    Point2d translateScreenCoordsToLocalCoords(int x, int y) const;

    /// The box, in the target's space, round this object's box on the stage. Null means its own space.
    Rectangle getBounds(const DisplayObject* target = nullptr) const;

    /// The stage box of the drawing and of the visible children, by the matrices as they stand.
    Rectangle getGlobalBounds() const;
    Rectangle getGlobalBoundsFromGraphics() const;
    double getInternalWidth() const { return isShape() ? _graphics.getInternalWidth() : 0; }
    double getInternalHeight() const { return isShape() ? _graphics.getInternalHeight() : 0; }

    /// Invisible objects are hit too; detached ones are not.
    bool hitTestPoint(double x, double y, bool shapeFlag = false) const override;
    bool hitTestObject(const DisplayObject& other) const;

    /// Whether any drawing in this branch changed since `clearUpdated`.
    bool anyChildrenUpdated() const;
    void clearUpdated();

    DisplayParameters& displayParams() { return _displayParams; }
    const DisplayParameters& displayParams() const { return _displayParams; }
    const Matrix2d& screenRenderTransform() const { return _displayParams.displayMatrix; }
    const Matrix2d& getConcatenatedMatrix() const { return _concatenatedMatrix; }

    /// Whether the object moved, was attached or was shown since the walk last took its matrix.
    bool stateUpdated() const { return _matrixDirty || _newlyOnStage; }
    void unflagStateChange() { _newlyOnStage = false; }
    void updateMatrix(const Matrix2d& parentMatrix) const;

    /// Updates the matrix between frames, and with `recurse` those of the visible branch.
    void forceUpdateMatrix(const Matrix2d& parentMatrix, bool recurse) const;
    void forceUpdateChildMatricesFromRoot() const { forceUpdateMatrix({}, true); }
    void forceUpdateConcatenatedMatrixFromRoot() const;

protected:
    /// Tests the object's own drawing at a stage point, by the matrix as it stands.
    bool hitTestGraphics(Point2d point, bool shapeFlag) const;
    void refreshMatrixIfMoved() const;

private:
    friend class Sprite;

    void place(double& field, double value) {
        if (field == value) return;
        field = value;
        _matrixDirty = true;
    }

    void setParent(Sprite* parent);
    void setRoot(Sprite* root);
    void updateLocalMatrix() const;
    void forceUpdateAncestry(bool recurse) const;
    void leaveZeroScale();
    Point2d throughInverse(Point2d point) const;

    static inline int _lastID = 0;

    int _id = ++_lastID;
    bool _visible = true;
    bool _skipRender = false;
    bool _isTextureMask = false;
    bool _catchesTouches = true;
    bool _newlyOnStage = false;
    mutable bool _matrixDirty = true;
    int _tintColor = NO_TINT;
    int _textureMaskID = NO_MASK;
    double _tintFrac = 0;
    double _alpha = 1;
    double _x = 0;
    double _y = 0;
    double _scaleX = 1;
    double _scaleY = 1;
    double _rotation = 0;
    Point2d _centerCoords;
    mutable Matrix2d _localMatrix;
    mutable Matrix2d _concatenatedMatrix;
    DisplayParameters _displayParams;
    Graphics _graphics;
    Sprite* _parent = nullptr;
    Sprite* _root = nullptr;
    Watch<DisplayObject> _textureMask;
    std::string _name;
};

} // namespace quillory
