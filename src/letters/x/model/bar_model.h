#pragma once

#include "letters/x/model/part_model.h"
#include "motion/springs/simple_oscillator.h"

namespace quillory::letter_x {

/// One vertebra of the spine, which rolls over into one bar of the xylophone. It knows the sizes and places
/// of both, blends between them, and dips with a spring when a mallet strikes it.
class BarModel : public PartModel {
public:
    /// The width factor stretches the bar, the size factor thickens it.
    BarModel(double widthFactor, double sizeFactor, int lightColor, int darkColor);

    /// From the vertebra's place on the spine.
    void configStates(double x, double y);
    void setBoneFormProg(double formProg, double introProg) override;
    void initBoneState() { currState = boneState; }
    void initXyloState() { currState = xyloState; }
    void stepXylophone();
    void onHit() { bounceTracker.setVel(HIT_DIP); }

    int getLightColor() const { return _lightColor; }
    int getDarkColor() const { return _darkColor; }

    double capRad = 0;     ///< The round ends.
    double capX = 0;       ///< How far each end lies from the middle.
    double controlRad = 0; ///< The waist between the ends.
    double controlX = 0;

    PartState boneState;
    PartState xyloState; ///< Between where the bar starts the xylophone's intro and where it ends it.
    PartState xyloStateInit;
    PartState xyloStateEnd;
    SimpleSpringTracker bounceTracker{0, 0, 0.2, 0.8};

private:
    static constexpr double HIT_DIP = -1;

    /// How far the bars slide sideways, at the foot of the spine and for each unit up it.
    static constexpr double XYLO_SLIDE = 415.0 / 7;
    static constexpr double XYLO_SLIDE_PER_HEIGHT = 0.25;

    int _lightColor = 0;
    int _darkColor = 0;
    double _capRadBone = 0, _capRadXylo = 0;
    double _capXBone = 0, _capXXylo = 0;
    double _controlRadBone = 0, _controlRadXylo = 0;
    double _controlXBone = 0, _controlXXylo = 0;
};

} // namespace quillory::letter_x
