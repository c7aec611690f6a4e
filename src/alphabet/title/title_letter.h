#pragma once

#include "data/obj_pos_data.h"
#include "display/shape.h"
#include "display/sprite.h"
#include "geometry/bezier/bezier_group.h"

namespace quillory {

/// The sheets of a letter field, bottom first.
struct LetterLayers {
    Ref<Sprite> shadows = make<Sprite>();
    Ref<Sprite> letters = make<Sprite>();

    /// These cut the overlap shadows to the letters. The letters go into them by turns, and each uses the
    /// other: its own outline in the mask would let a hairline of its shadow through.
    Ref<Sprite> ownMasks = make<Sprite>();
    Ref<Sprite> neighbourMasks = make<Sprite>();
};

/// A paper letter of the title. It lies under those made before it, and shades the ground and its neighbour.
class TitleLetter : public Object {
public:
    /// Centres the group vertically, in place.
    TitleLetter(Ref<BezierGroup> group, const LetterLayers& layers);

    void setColor(int color);
    void setVisible(bool visible);
    void setShadowTargetLetter(const Ref<TitleLetter>& neighbour) { _shadowTarget = neighbour; }
    void setPosSequence(const ObjPosData& start, const ObjPosData& resting, const ObjPosData& blownAway);

    // Each move takes its own share of a progress that all the letters have in common.
    void setLaunchProg(double start, double length) { _toss = {start, length}; }
    void stepIntro(double introProg);

    void initBlowaway(double start, double length) { _blowAway = {start, length}; }
    void setBlowaway(double outroProg, double floatScale = 1, double lift = 1);

    void setZoomPos(const ObjPosData& placement, int color);
    void setZoom(double prog);

    void initHop(double start, double length, double restOffset, double hopOffset);

    /// Shows the letter where the other moves left it, moved by the hop and with the hop's float.
    void overlayHop(double overlayProg);

    /// The middle of the form as it was given.
    Point2d getSpinCenter() const { return _spinCenter; }
    const ObjPosData& getCurrPos() const { return _currPos; }
    double getScale() const { return _currPos.scaleX; }
    Shape& getForm() const { return *_form; }
    double getFloatProg() const { return _currFloatProg; }

private:
    struct Share {
        double at(double prog) const { return fractionBetween(start, start + length, prog); }

        double start = 0;
        double length = 1;
    };

    Ref<Shape> makeSilhouette(int color) const;
    void setPos(const ObjPosData& placement, double floatProg, double liftProg);
    void widenShadow(double scaleX, double liftProg);

    Ref<BezierGroup> _sourceBez;
    Ref<Shape> _form = make<Shape>();
    Ref<Shape> _shadow;
    Ref<Shape> _overlapShadow;
    Ref<Shape> _overlapMask;
    Watch<TitleLetter> _shadowTarget;

    ObjPosData _initPos;
    ObjPosData _endTitlePos;
    ObjPosData _currTitlePos; ///< How far the toss has come; the blow-away starts from here.
    ObjPosData _scatterPos;
    ObjPosData _zoomObjPos;
    ObjPosData _currPos;

    Share _toss;
    Share _blowAway;
    Share _hop;
    Point2d _spinCenter;
    double _minX = 0;
    double _initY = 0;
    double _hopDist = 0;
    double _currFloatProg = 0; ///< How far it is off the ground.
    double _currLiftProg = 1;  ///< How much of its ground shadow shows.
    int _zoomColor = 0;
};

} // namespace quillory
