// The knight, from a plain oval to a ball with a hole in it.
#include "letters/k/letter_k.h"

#include "letters/k/knight/knight_handler.h"
#include "timing/curves.h"

namespace quillory::letter_k {
namespace {

// The share of the view's movement that the knight's intro builds up to and its outro takes away
// again.
constexpr double KNIGHT_VIEW_THROTTLE = 0.5;
constexpr int LOOK_BACK_PAUSE = 90;
constexpr int LOOK_BACK_FRAMES = 12;

/// The knight all in the colour of its helmet, but for the feathers.
Ref<Palette> getKnightMonoPalette(const Palette& knight) {
    // The changes go to a copy, so the palette passed in keeps its colours for the other end of
    // the blend.
    const Ref<Palette> mono = knight.copy();
    for (const std::string& path : knight.getAllPathsWithin())
        if (!path.starts_with("feathers")) mono->replaceColor(path, knight.getColor("base"));
    return mono;
}

} // namespace

void LetterK::buildKnight() {
    const Ref<Palette> knight = getPalette("knight");
    // A second mono palette is made because this one gets a hole of its own colour, which the
    // intro's must not show. The hole is coloured last, as the mono pass would paint over it.
    const Ref<Palette> peephole = getKnightMonoPalette(*knight);
    peephole->replaceColor("plume.base.inner", getColor("kaleidoscope.bg"));
    _knightIntroPalette = make<PaletteBlended>(getKnightMonoPalette(*knight), knight);
    _knightOutroPalette = make<PaletteBlended>(knight, peephole);

    _knightHandler = make<KnightHandler>(_contentAnchorPoint);
    _knightHandler->setPalette(*_knightIntroPalette);
}

void LetterK::initKnightIntro() {
    _defaultContent->addFgClip(_knightHandler->getKnight());
    _knightHandler->initIntro();
}

void LetterK::stepKnightIntro(double prog) {
    throttleTouchViewSphere(KNIGHT_VIEW_THROTTLE * prog);
    setPoseBlend(curveScurve(prog), "knightShiftIn", "knight");
    _knightIntroPalette->setBlend(prog);
    // The palette is handed over again after its blend has moved, and before the knight is drawn.
    _knightHandler->setPalette(*_knightIntroPalette);
    _knightHandler->setIntro(prog);
    _knightHandler->stepAndRender(_finalViewTransform);
}

/// When the visor has been up for a while, the knight glances round to see who is holding it.
void LetterK::stepKnight() {
    _knightHandler->stepAndRender(_finalViewTransform);
    if (_knightHandler->visorIsShut())
        resetCounter("lookBackPause");
    else
        stepCounter("lookBackPause", LOOK_BACK_PAUSE);
    // Once the visor has been up for 90 frames the direction turns to 1 and the glance runs
    // forward over 12 frames. Shutting the visor resets the pause, so the direction becomes -1 and
    // the glance runs back from wherever it had got to.
    const int direction = signFromBool(counterComplete("lookBackPause"));
    _knightHandler->setLookback(curveScurve(stepCounter("lookback", LOOK_BACK_FRAMES, direction)));
}

void LetterK::stepKnightOutro(double prog) {
    setPoseBlend(curveScurve(prog), "knight", "knightShiftOut");
    throttleTouchViewSphere(KNIGHT_VIEW_THROTTLE * (1 - prog));
    _knightOutroPalette->setBlend(prog);
    _knightHandler->setPalette(*_knightOutroPalette);
    _knightHandler->setOutro(prog);
    _knightHandler->stepAndRender(_finalViewTransform, curveScurve(prog));
}

void LetterK::endKnightOutro() {
    const Ref<Knight>& knight = _knightHandler->getKnight();
    _defaultContent->removePart(knight);
    _knightHandler->setTouchActive(false);
    // The radii are measured in the last pose and multiplied by its zoom, to give
    // stepKaleidoscopeIntro its starting sizes. The knight has left the container by now, but this
    // reference still reaches it.
    _initKaleidViewRad = knight->getPlumeBaseViewRad() * _poseData.zoom;
    _initKaleidRimRad = knight->getBodyVizRad() * _poseData.zoom;
}

} // namespace quillory::letter_k
