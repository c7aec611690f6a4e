// The floor turns into waves, and the W floats.
#include "letters/w/letter_w.h"
#include "sound/sound_shortcuts.h"

namespace quillory::letter_w {

namespace {

// The sweep, the sink and the growth of the waves each run on a counter of their own; these are
// their lengths in frames.
constexpr double SWEEP_LENGTH = 90;
constexpr double STRENGTH_LENGTH = 600;
constexpr double SINK_LENGTH = 120;
// The sink waits until the sweep has passed 0.55, which in 90 frames is frame 50 (50 / 90 =
// 0.556), so its 120 frames run on past the sweep's end.
constexpr double SINK_FROM_SWEEP = 0.55;
constexpr double SHADOW_SINK = -3;
/// The wheels hide behind the rows in front of them.
constexpr int FORE_WHEELS_ROW = 9;
constexpr int AFT_WHEELS_ROW = 7;

} // namespace

void LetterW::initWaves() {
    setCurrPose(getPose("waves"));
    _defaultContent->addBgClip(_waveHillHandler);
    // A layer leaves the default content before it joins a row of the hills, so that the rows
    // decide what it is drawn behind.
    _defaultContent->removePart(*_wagonHandler->foreLayer);
    _defaultContent->removePart(*_wagonHandler->aftLayer);
    _waveHillHandler->insertAtYLayer(_wagonHandler->foreLayer, FORE_WHEELS_ROW);
    _waveHillHandler->insertAtYLayer(_wagonHandler->aftLayer, AFT_WHEELS_ROW);
    _waveHillHandler->initWithViewOffset(offsetX);
    updateViewTrackerRangeToStage(1, 0.25);
    fireSound("waves.intro");
}

void LetterW::stepWaves() {
    _wagonHandler->step();
    const PointAnglePair posAng = _wagonHandler->getLetterPosAng();
    stepViewAndLetter(posAng);
    renderWagon(posAng);
    stepWalrusHeadAndTail(posAng);

    // Strength stays 0 for the whole sweep; its 600 frames start on the frame after the sweep
    // completes.
    double strength = 0;
    if (!counterComplete("waveIntro")) {
        _waveHillHandler->setIntroProg(stepCounter("waveIntro", SWEEP_LENGTH), offsetX);
    } else {
        strength = stepCounter("waveStrength", STRENGTH_LENGTH);
        _letterShadow->setZOffset(SHADOW_SINK * strength);
    }
    // Once the counter completes, the wagon keeps the last sink it was given.
    if (getCounterProg("waveIntro") > SINK_FROM_SWEEP && !counterComplete("waveSink"))
        _wagonHandler->setWaveSink(curveScurve(stepCounter("waveSink", SINK_LENGTH)));

    _waveHillHandler->setAX(offsetX);
    _waveHillHandler->step(offsetX, strength);
    _waveHillHandler->locateAndRender(_finalViewTransform);
    sustainSound("waves.bg", 1);
}

} // namespace quillory::letter_w
