#pragma once

#include "letters/x/model/part_model.h"
#include "timing/curve_handler.h"

namespace quillory::letter_x {

/// A mallet's way back to rest: quick off the bar, then settling.
class CurveHandlerMalletRetract : public CurveHandler {
public:
    double getVal(double x) const override;
};

/// One of the two long bones, which rolls over into a mallet. As a mallet it bobs beside the xylophone,
/// swings to a bar when given one, strikes it with a rebound, and swings back.
class MalletModel : public PartModel {
public:
    /// Frames of a strike; the return takes twice as long.
    static constexpr double STRIKE_LENGTH = 12;

    /// The side is -1 for the left mallet and +1 for the right one; the base turn is the bone's direction.
    MalletModel(int side, double baseRote, double boneLength, int stemColor, int tipColor);

    /// The bone's middle, and where and how the mallet rests beside the xylophone.
    void configStates(double boneX, double boneY, Point3d restPos, double restYRote);
    void setBoneFormProg(double formProg, double introProg) override;
    void initBoneState() { currState = boneState; }
    void initXyloState() { currState = xyloRestIntro; }

    void setTarget(Point3d pos, int barIndex);
    void stepXylophone();
    bool atRest() const {
        return !hasTarget && xyloProgCounter.isComplete() && xyloSwingCounter.isComplete();
    }
    bool readyForTouch() const { return !hasTarget && xyloProgCounter.getProg() > 0.5; }

    /// Lying level, with its head on a bar at this place.
    PartState getContactState(Point3d barPos) const;
    Point3d getTipPos() const;
    int side() const { return _side; }

    double baseToTipDist = 0;
    double stemRad = 0;
    double tipRad = 22;
    double endStemLength = 200;
    int stemColor = 0;
    int tipColor = 0;

    ProgCounter xyloProgCounter{STRIKE_LENGTH};
    ProgCounter xyloSwingCounter{STRIKE_LENGTH};
    bool hasTarget = false;
    int targetIndex = 0;
    Point3d targetPos;
    bool hitFlag = false; ///< Set in the frame in which a strike lands.

    PartState boneState;
    PartState xyloRestState;
    PartState xyloRestIntro;
    PartState xyloRestFinal;
    PartState bounceVel;        ///< The change per frame while striking, turned back at the hit.
    PartState bounceVelHandoff; ///< The change per frame while returning, carried into the next strike.

    double gripOffset = 0; ///< The whole mallet's shift along its axis.
    double bobOsc = 0;

    // The six circles of the bone's figure, and where they lie along it.
    double baseRadA = 0, baseRadB = 0, baseRadGuide = 0, tipRadGuide = 0, tipRadA = 0, tipRadB = 0;
    double tipOffset = 0, baseOffset = 0;
    double totalLength = 0;
    double tipControlExt = 0, baseControlExt = 0;

private:
    void stepStrike();
    void stepReturn();

    int _side = 1;
    CurveHandlerMalletRetract _retractCurve;
};

} // namespace quillory::letter_x
