#pragma once

#include "display/sprite.h"
#include "letters/framework/letter/display_letter_section_skeleton.h"
#include "threedee/forms/three_dee_loose_shape.h"

namespace quillory {

class DisplayLetterTouchLayer;

/// One outline of the letter as a slab: a front face, on request a back face, and a ring of side strips.
/// The letter puts these shapes into the display list; a scene may move them elsewhere.
class DisplayLetterSection : public Object, public HitTestable {
public:
    using Sides = Array<Ref<ThreeDeeLooseShape>>;

    /// The path must be weighted.
    DisplayLetterSection(const Ref<ThreeDeePoint>& anchor, const Ref<BezierPath>& path);

    void arrangePoints(const Ref<BezierPath>& path);
    void setThickness(double thickness);
    void setPerspex(double perspex) { skeleton.setPerspex(perspex); }
    void createBackShape();
    void removeBackShape() { _backShape.reset(); }
    void customRender(const ThreeDeeTransform& transform);

    void setFaceColor(int color);

    /// Strips that are knocked out keep their colour.
    void setSideColor(int color);
    void setBackColor(int color);
    void setTint(int color, double amount) { _frontShape->setTint(color, amount); }

    /// Shows or hides the strips between one of the path's points and the next.
    void setSideVisible(int sourceIndex, bool visible);
    void knockoutSide(int sourceIndex) { setSideVisible(sourceIndex, false); }
    void restoreSide(int sourceIndex) { setSideVisible(sourceIndex, true); }
    void makeVisible(bool visible);
    bool visible() const { return _visible; }

    bool hitTestPoint(double x, double y, bool shapeFlag = true) const override;

    const Ref<ThreeDeeLooseShape>& getFrontShape() const { return _frontShape; }
    const Ref<ThreeDeeLooseShape>& getBackShape() const { return _backShape; }
    const Ref<Sprite>& getFrontLayer() const { return _frontShell; }
    const Sides& getSides() const { return _sideShapes; }
    const Ref<BezierPath>& getPath() const { return skeleton.getCurrPath(); }
    const std::string& getLabel() const { return getPath()->label; }
    const Ref<ThreeDeePointSet>& getFrontPoints() const { return skeleton.getFrontPoints(); }
    const Ref<ThreeDeePointSet>& getBackPoints() const { return skeleton.getBackPoints(); }
    const Ref<ThreeDeePoint>& getFrontPointBySourceIndex(int index) const {
        return skeleton.getFrontPointBySourceIndex(index);
    }
    const Ref<ThreeDeePoint>& getBackPointBySourceIndex(int index) const {
        return skeleton.getBackPointBySourceIndex(index);
    }

    ThreeDeePointList getFrontPointsBetweenSourceIndices(int from, int to, bool includeEnd = false) const;
    ThreeDeePointList getBackPointsBetweenSourceIndices(int from, int to, bool includeEnd = false) const;
    ThreeDeePointList getFrontPointsBetweenLabels(std::string_view from, std::string_view to,
                                                  bool includeEnd = false) const;
    ThreeDeePointList getBackPointsBetweenLabels(std::string_view from, std::string_view to,
                                                 bool includeEnd = false) const;
    Sides getSideShapesBetweenPointsByLabel(std::string_view from, std::string_view to) const;
    Sides getSideShapesBetweenPointsByIndex(int from, int to) const;

    /// Smooths out last frame's dents, and answers whether there were any.
    bool preTouch(double thickness);

    /// Dents the face under a finger, and answers whether a point moved. `factor` scales the dent's size and
    /// `depth` the shade of its spot.
    bool stepTouch(Point2d finger, double depth, double factor, double thickness);

    DisplayLetterSectionSkeleton skeleton;
    bool redrawFlag = false; ///< It must be drawn again even if the rest of the letter need not.

private:
    void createSidesFromSkeleton();
    ThreeDeePointSet makeSideCheckPoints() const;

    Ref<ThreeDeeLooseShape> _frontShape;
    Ref<ThreeDeeLooseShape> _backShape;
    Sides _sideShapes;
    BoolArray _knockOutIndices;
    Ref<Sprite> _frontShell = make<Sprite>();
    Ref<DisplayLetterTouchLayer> _touchSpotLayer;

    /// A small triangle in each face's plane, whose winding on screen tells whether the face shows.
    ThreeDeePointSet _frontSideCheckPoints = makeSideCheckPoints();
    ThreeDeePointSet _backSideCheckPoints = makeSideCheckPoints();

    int _backColor = 0;
    bool _visible = true;
};

} // namespace quillory
