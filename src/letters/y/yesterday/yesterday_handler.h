#pragma once

#include "geometry/pairs.h"
#include "letters/y/yesterday/mirror_scenery.h"
#include "timing/prog_counter.h"
#include "touch/touch_handler.h"

namespace quillory {
class BezierGroupSequence;
class DisplayLetter;
class PaletteBlended;
} // namespace quillory

namespace quillory::letter_y {

/// A copy of the letter, drawn afresh every frame.
class LetterClone : public ThreeDeePart {
public:
    LetterClone(const Ref<ThreeDeePoint>& anchor, const BezierGroup& form, double zAngle, double thickness);
    void updateForm(const BezierGroup& form);
    void updateColors(int faceColor, int sideColor);
    void customRender(const ThreeDeeTransform& transform) override;

private:
    Ref<DisplayLetter> _letter;
};

/// The forms that the letter in the mirror passes through as it grows young.
struct MirrorForms {
    Ref<BezierGroup> first;
    Ref<BezierGroup> middle;
    Ref<BezierGroup> last;
};

/// A framed mirror behind the letter, and in it a smaller copy of the letter on its own ground, under its own
/// sky. The first touch on the copy makes it young again; every later one knocks on the glass.
class YesterdayHandler : public ThreeDeePart {
public:
    /// The copy's thickness at the start and at the end of its change.
    YesterdayHandler(const Ref<ThreeDeePoint>& anchor, const MirrorForms& forms, FloatPair thickness,
                     double zAngle, Ref<Palette> beginPalette, Ref<Palette> endPalette, int outerBgColor);

    void step();
    void updateRender(const ThreeDeeTransform& view);
    void setTouchActive(bool active) { _touchHandler->setActive(active); }
    bool transformComplete() const { return _changeCounter.isComplete(); }
    bool hasBeenClicked() const { return _hasBeenClicked; }
    void setHasBeenClicked(bool clicked) { _hasBeenClicked = clicked; }

    /// The mirror swings round into view, and its colours come up out of the ground's.
    void setIntroProg(double prog);

    /// From the mirror's first colours to its last.
    void setPaletteProg(double prog);

    /// Everything in the mirror fades into its sky.
    void setOutroProg(double prog);
    int getBgColor() const { return _bgColor; }
    int getRimColor() const;
    void setRimColor(int color) { _mirrorFrame->setRimColor(color); }

    /// Where the copy stands, lifted as it is, before the view turns it.
    Point3d getLetterCoords() const;

private:
    static constexpr double CHANGE_LENGTH = 60;
    static constexpr double KNOCK_LENGTH = 16;

    void onTouch(const Ref<TouchTracker>&);
    void stepChange();
    void stepKnock();
    void setKnockPush(double push);

    Ref<ThreeDeePoint> _mirrorAnchor;
    Ref<ThreeDeePoint> _letterAnchor;
    Ref<PaletteBlended> _blendedPalette;
    Ref<BezierGroupSequence> _currGroup;
    Ref<LetterClone> _mirrorLetter;
    Ref<MirrorFrame> _mirrorFrame;
    Ref<MirrorShadow> _mirrorShadow;
    Ref<YesterdayPebbles> _pebbles;
    Ref<YesterdayClouds> _clouds;
    Ref<TouchHandler> _touchHandler;
    FloatPair _thickness;
    ProgCounter _changeCounter{CHANGE_LENGTH};
    ProgCounter _knockCounter{KNOCK_LENGTH};
    double _letterLift = 0;
    double _introProg = 0;
    int _outerBgColr = 0;
    int _bgColor = 0;
    bool _isChanging = false;
    bool _firstClick = false;
    bool _knockFlag = false;
    bool _hasBeenClicked = false;
};

} // namespace quillory::letter_y
