/*
 * Implements the tree node that carries placement, tint, mask and drawing, and answers questions
 * about size, space and hits. Setters only mark the matrix dirty; the local matrix is rebuilt when
 * next needed and joined to the parent's to give the stage matrix. Conversions between spaces,
 * bounds and hit tests all go through that stage matrix, so a parent's must be current before a
 * child's is computed. Some methods bring it up to date first, while others use it as the last
 * update left it.
 */
#include "display/display_object.h"

#include "display/sprite.h"

namespace quillory {
namespace {

/// Stands in for a scale of 0 when an object is sized, so that it can be measured.
constexpr double TINY_SCALE = 0.001;

// Besides an exact zero this catches subnormal, infinite and NaN determinants, none of which gives
// a usable inverse.
bool isSingular(const Matrix2d& matrix) {
    return !std::isnormal(matrix.a * matrix.d - matrix.b * matrix.c);
}

} // namespace

void DisplayObject::setCenterCoords(Point2d center) {
    place(_centerCoords.x, center.x);
    place(_centerCoords.y, center.y);
}

double DisplayObject::width() const {
    return getBounds(_parent).width;
}

double DisplayObject::height() const {
    return getBounds(_parent).height;
}

void DisplayObject::leaveZeroScale() {
    // At scale 0 the measured width would be 0 and no ratio could be formed. A drawing 40 wide
    // measures 0.04 at this scale, so asking for 100 gives 0.001 * 100 / 0.04 = 2.5.
    if (_scaleX == 0) setScaleX(TINY_SCALE);
    if (_scaleY == 0) setScaleY(TINY_SCALE);
}

void DisplayObject::setWidth(double wanted) {
    leaveZeroScale();
    if (const double current = width(); current > 0) setScaleX(_scaleX * wanted / current);
}

void DisplayObject::setHeight(double wanted) {
    leaveZeroScale();
    if (const double current = height(); current > 0) setScaleY(_scaleY * wanted / current);
}

void DisplayObject::setVisible(bool visible) {
    // The flag makes stateUpdated true, so the next integrateMatrix takes the parent's matrix anew
    // even if this object has not moved itself.
    if (visible && !_visible) _newlyOnStage = true;
    _visible = visible;
}

void DisplayObject::setSkipRender(bool skip) {
    if (!skip && _skipRender) _newlyOnStage = true;
    _skipRender = skip;
}

void DisplayObject::setTint(int color, double fraction) {
    _tintColor = color;
    _tintFrac = fraction;
}

void DisplayObject::clearTint() {
    _tintColor = NO_TINT;
    _tintFrac = 0;
}

std::string DisplayObject::name() const {
    return _name.empty() ? 'd' + std::to_string(_id) : _name;
}

const Array<Ref<DisplayObject>>& DisplayObject::getChildren() const {
    // Shared and static, so that the returned reference stays valid after the call.
    static const Array<Ref<DisplayObject>> none;
    return none;
}

void DisplayObject::setParent(Sprite* parent) {
    _parent = parent;
    _newlyOnStage = true;
    setRoot(parent ? parent->root() : nullptr);
}

void DisplayObject::setRoot(Sprite* root) {
    // Stopping here spares the walk through a branch whose root is unchanged, and relies on
    // children sharing their parent's root.
    if (root == _root) return;
    _root = root;
    for (const Ref<DisplayObject>& child : getChildren())
        child->setRoot(root);
}

void DisplayObject::setTextureMask(DisplayObject* mask) {
    if (mask) {
        mask->setIsTextureMask(true);
        mask->_newlyOnStage = true; // Between two turns as a mask, its children's matrices went stale.
    } else if (_textureMask) {
        _textureMask->setIsTextureMask(false);
    }
    _textureMask = mask;
    // The number is kept beside the watch because hasTextureMask goes by it: the object still
    // counts as masked once the mask itself is gone.
    _textureMaskID = mask ? mask->ID() : NO_MASK;
}

void DisplayObject::updateLocalMatrix() const {
    _matrixDirty = false;
    // The point is the cosine and sine of the rotation; an unrotated object skips the
    // trigonometry.
    const Point2d turn = _rotation == 0 ? Point2d{1, 0} : polarToPoint(1, radRote());
    _localMatrix = {_scaleX * turn.x, _scaleX * turn.y, -_scaleY * turn.y, _scaleY * turn.x, _x, _y};
    if (_centerCoords == Point2d{}) return;
    // The shift comes before scale and rotation, so the centre lands exactly on (x, y). With
    // centre 10, scale 2 and x 100, point 10 goes to 0 and then 100, while point 15 goes to 5, 10
    // and then 110.
    _localMatrix = Matrix2d{.tx = -_centerCoords.x, .ty = -_centerCoords.y}.followedBy(_localMatrix);
}

void DisplayObject::updateMatrix(const Matrix2d& parentMatrix) const {
    if (_matrixDirty) updateLocalMatrix();
    _concatenatedMatrix = _localMatrix.followedBy(parentMatrix);
}

void DisplayObject::forceUpdateMatrix(const Matrix2d& parentMatrix, bool recurse) const {
    updateMatrix(parentMatrix);
    // updateMatrix has just cleared the flag. Left clear, integrateMatrix could miss the move and
    // keep drawing with the old display matrix.
    _matrixDirty = true; // The walk has yet to see the change.
    if (!recurse) return;
    for (const Ref<DisplayObject>& child : getChildren())
        if (child->visible()) child->forceUpdateMatrix(_concatenatedMatrix, true);
}

void DisplayObject::forceUpdateConcatenatedMatrixFromRoot() const {
    if (_parent == _root) return;
    if (_parent) _parent->forceUpdateConcatenatedMatrixFromRoot();
    if (_matrixDirty) forceUpdateMatrix(_parent ? _parent->_concatenatedMatrix : Matrix2d{}, false);
}

/// Brings every matrix from the top of the tree down to this object up to date, and no sibling's.
void DisplayObject::forceUpdateAncestry(bool recurse) const {
    // Ancestors go first because each matrix builds on its parent's. The topmost object has no
    // parent and starts from the identity.
    if (_parent) _parent->forceUpdateAncestry(false);
    forceUpdateMatrix(_parent ? _parent->_concatenatedMatrix : Matrix2d{}, recurse);
}

void DisplayObject::refreshMatrixIfMoved() const {
    if (_matrixDirty) forceUpdateConcatenatedMatrixFromRoot();
}

Point2d DisplayObject::throughInverse(Point2d point) const {
    return isSingular(_concatenatedMatrix) ? Point2d{} : _concatenatedMatrix.inverted().transformPoint(point);
}

Point2d DisplayObject::globalToLocal(Point2d point) const {
    refreshMatrixIfMoved();
    return throughInverse(point);
}

Point2d DisplayObject::localToGlobal(Point2d point) const {
    refreshMatrixIfMoved();
    return _concatenatedMatrix.transformPoint(point);
}

Point2d DisplayObject::translateScreenCoordsToLocalCoords(int x, int y) const {
    // Unlike globalToLocal, this does not refresh a dirty matrix first.
    return throughInverse({static_cast<double>(x), static_cast<double>(y)});
}

Rectangle DisplayObject::getGlobalBoundsFromGraphics() const {
    return rectangleOfTransformedBox(_concatenatedMatrix, _graphics.getInternalBounds());
}

Rectangle DisplayObject::getGlobalBounds() const {
    Rectangle box = makeNullRectangle();
    // Hidden children are left out with their whole branches, but this object's own drawing counts
    // even when it is hidden.
    for (const Ref<DisplayObject>& child : getChildren())
        if (child->visible()) box = rectangleUnion(box, child->getGlobalBounds());
    return rectangleUnion(box, getGlobalBoundsFromGraphics());
}

Rectangle DisplayObject::getBounds(const DisplayObject* target) const {
    // Both chains must be current before the boxes are compared. The result is a box round a box,
    // so rotation widens it: a 10 by 10 square in a parent turned 45 degrees has a stage box about
    // 14.14 wide, and measures 20 in the parent's space.
    forceUpdateAncestry(true);
    if (target) target->forceUpdateAncestry(false);
    const Matrix2d& space = (target ? target : this)->_concatenatedMatrix;
    if (isSingular(space)) return makeNullRectangle();
    return rectangleOfTransformedBox(space.inverted(), getGlobalBounds());
}

bool DisplayObject::hitTestPoint(double, double, bool) const {
    return false;
}

bool DisplayObject::hitTestGraphics(Point2d point, bool shapeFlag) const {
    // The singular case must be refused here, because throughInverse would answer the origin and a
    // drawing that covers its origin would seem hit everywhere.
    if (_graphics.numShapelets() == 0 || isSingular(_concatenatedMatrix)) return false;
    const Point2d local = throughInverse(point);
    return _graphics.hitTestPoint(local.x, local.y, shapeFlag);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    // Compares upright stage boxes, so two objects can count as touching while their drawings do
    // not.
    return rectanglesOverlap(getGlobalBounds(), other.getGlobalBounds());
}

bool DisplayObject::anyChildrenUpdated() const {
    return _graphics.isUpdated() || std::ranges::any_of(getChildren(), &DisplayObject::anyChildrenUpdated);
}

void DisplayObject::clearUpdated() {
    for (const Ref<DisplayObject>& child : getChildren())
        child->clearUpdated();
    _graphics.clearUpdated();
}

} // namespace quillory
