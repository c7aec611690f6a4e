#pragma once

#include "letters/framework/letter/display_letter_section.h"
#include "runtime/hash.h"
#include "threedee/three_dee_part.h"
#include "timing/prog_counter.h"
#include "touch/touch_interface.h"

namespace quillory {

class BezierGroup;
class PointGroup;
class TouchTracker;
struct LetterPose;

/// The thick letter in the middle of a scene: one slab for each outline of its shape. The side strips are its
/// parts, and the faces lie above them in `fgLayer`. It is drawn again only when something has changed.
class DisplayLetter : public ThreeDeePart {
public:
    using Labels = Array<std::string>;

    explicit DisplayLetter(const Ref<ThreeDeePoint>& anchor);

    void addSection(std::string_view label, const BezierPath& path);
    Ref<DisplayLetterSection> addShape(const BezierPath& path);

    /// Takes the faces away and stops drawing the sections.
    void reset();
    void createBackShape();
    void removeBackShape();

    /// Puts a scene's piece above the sides and under the front faces.
    void addFgPiece(Ref<DisplayObject> piece);
    void pushSideToBack(const Ref<DisplayObject>& side) { addBgClip(side, 0); }

    void setPoseData(const LetterPose& pose);
    void setPerspex(double perspex) { change(anchorPoint->perspex, perspex); }
    void setThickness(double thickness);
    double getThickness() const { return _thickness; }
    void setZRote(double angle) { change(_zRote, angle); }
    void setXRote(double angle) { change(_xRote, angle); }
    void setFaceColor(int color);
    void setSideColor(int color);
    void setBackColor(int color);

    /// The scene's own turn of the letter, applied before the view's.
    void setLocalTransform(const ThreeDeeTransform& transform) { change(_localTransform, transform); }

    /// These move the letter along the view's axes.
    void shiftX(double x) { change(letterShiftPoint->x, x); }
    void shiftY(double y) { change(letterShiftPoint->y, y); }
    void shiftZ(double z) { change(letterShiftPoint->z, z); }
    void shiftCoords(double x, double y, double z) { shiftX(x), shiftY(y), shiftZ(z); }

    /// These move it along its own, and so away from the point that its local transform turns about.
    void adjustCenterX(double x) { change(_internalCenterPoint->x, x); }
    void adjustCenterY(double y) { change(_internalCenterPoint->y, y); }
    void adjustCenterZ(double z) { change(_internalCenterPoint->z, z); }
    void adjustCenterCoords(double x, double y, double z) {
        adjustCenterX(x), adjustCenterY(y), adjustCenterZ(z);
    }
    const Ref<ThreeDeePoint>& getCenterAdjustPoint() const { return _internalCenterPoint; }

    void knockoutSide(std::string_view label, int sourceIndex) { setSideVisible(label, sourceIndex, false); }
    void restoreSide(std::string_view label, int sourceIndex) { setSideVisible(label, sourceIndex, true); }
    void setSectionVisible(std::string_view label, bool visible);

    /// Each section follows the path of its own label.
    void updateSkeletonWithGroup(const BezierGroup& group);
    void customLocate(const ThreeDeeTransform& transform) override;
    void customRender(const ThreeDeeTransform& transform) override;
    bool needsRender() const { return _totalRedrawFlag || _partialRedrawFlag; }
    void forceUpdate() { _totalRedrawFlag = true; }
    void forceDepthSorting() { updateDepths(); }

    /// The transform of the last render: the local one, then the view's.
    const ThreeDeeTransform& getTotalTransform() const { return _renderTransform; }

    const Array<Ref<DisplayLetterSection>>& getSections() const { return _sections; }

    /// An unknown label is reported, and gives null.
    Ref<DisplayLetterSection> getSection(std::string_view label) const;
    Ref<ThreeDeeLooseShape> getFrontSectionByLabel(std::string_view label) const;
    Ref<Sprite> getFrontLayerByLabel(std::string_view label) const;
    Ref<PointGroup> makeSourcePointReferenceGroupFromSections() const;
    static bool pointsMatch(const PointSet& a, const PointSet& b, int indexA, int indexB);

    /// A hidden letter is not hit.
    bool hitTestPoint(double x, double y, bool shapeFlag = false) const override;
    bool hitTestFace(double x, double y, bool shapeFlag = false) const {
        return visible() && touchesFront(x, y, shapeFlag);
    }

    /// These answer for a hidden letter too.
    bool touchesFront(double x, double y, bool shapeFlag = true) const;
    bool touchesFrontPiece(std::string_view label, double x, double y, bool shapeFlag) const;
    bool checkFrontSectionsHit(double x, double y, const Labels& labels) const;

    TouchInterface getTouchInterface();
    TouchInterface getFaceTouchInterface();
    TouchInterface getMultiSectionTouchInterface(const Labels& labels, std::string_view depthLabel);

    /// The fingers on the face, in the order they landed.
    const Array<Ref<TouchTracker>>& getTouches() const { return _touches; }
    void addTouch(const Ref<TouchTracker>& tracker);
    void removeTouch(const Ref<TouchTracker>& tracker);

    /// Lets go of the fingers on the face and records no more.
    void disableTouches(bool clearFading = false);

    /// Dents the face under each finger, if the settings ask for that.
    void stepTouchImpressions();
    int getNumTouchImpressions() const { return _touches.count() + _fadingTouches.count(); }
    bool isTouchActivity() const { return getNumTouchImpressions() > 0; }

    const Ref<ThreeDeePoint> letterShiftPoint = make<ThreeDeePoint>(anchorPoint);
    const Ref<DepthContainer> fgLayer = addFgClip(make<DepthContainer>());

private:
    /// The dent of a finger that has lifted.
    struct FadingTouch {
        Point2d place;
        ProgCounter age;
    };

    template <class T>
    bool change(T& field, const T& value) {
        if (field == value) return false;
        field = value;
        return _totalRedrawFlag = true;
    }

    void setSideVisible(std::string_view label, int sourceIndex, bool visible);
    void dentAt(Point2d place, double depth);
    void flagForRedraw(DisplayLetterSection& section) { _partialRedrawFlag = section.redrawFlag = true; }

    const Ref<ThreeDeePoint> _internalCenterPoint = make<ThreeDeePoint>(letterShiftPoint);
    Array<Ref<DisplayLetterSection>> _sections;
    Hash<Ref<DisplayLetterSection>> _sectionsHash;
    ThreeDeeTransform _localTransform;
    ThreeDeeTransform _renderTransform;
    double _thickness = 0;
    double _zRote = 0;
    double _xRote = 0;
    double _zoom = 0;
    int _faceColor = 0;
    int _sideColor = 0;
    bool _totalRedrawFlag = false;
    bool _partialRedrawFlag = false;

    Array<Ref<TouchTracker>> _touches;
    Array<ProgCounter> _touchAges;
    Array<FadingTouch> _fadingTouches;
    bool _doTouchSmush = true;
};

} // namespace quillory
