// The young letter and its yo-yo.
#include "letters/y/letter_y.h"

#include "geometry/bezier/bezier_group.h"
#include "letters/y/yesterday/yesterday_handler.h"
#include "letters/y/yoyo/yoyo_handler.h"
#include "timing/curves.h"

namespace quillory::letter_y {
namespace {

constexpr double INTRO_LENGTH = 60;
constexpr double WORD_DELAY = 120;
constexpr double INTRO_VIEW = 0.3;

/// The string is tied round the stem a little above its foot, and hangs from its right side.
constexpr double STRING_TIE_UP_LEFT_SIDE = 0.075;
constexpr double STRING_TOP_DOWN_RIGHT_SIDE = 0.95;

/// Above the letter's parts, and below its front pieces.
constexpr double STRING_DEPTH = 999;

} // namespace

void LetterY::buildYoYo() {
    const BezierPath& lower = *getLetterShape("default")->getPath("lower");
    const double tieFrac = lower.getRawFracBetween("footLeft", "waistLeft", STRING_TIE_UP_LEFT_SIDE);
    const double topFrac = lower.getRawFracBetween("waistRight", "footRight", STRING_TOP_DOWN_RIGHT_SIDE);

    const Ref<BezierGroup> young = getLetterShape("young_small")->clone();
    young->scalePoints(SMALL_LETTER_SCALE);
    _yoYoHandler =
        make<YoYoHandler>(_contentAnchorPoint, *young->getPath("lower"), getPose("yoyo").thickness, tieFrac,
                          topFrac, *getPalette("yoyo"), _letter->bind(&DisplayLetter::hitTestPoint));
}

void LetterY::initYoYo() {
    showMenuIcon(getColor("linkYoyo"));
    if (isBookmarking()) {
        setLetterForm(*getLetterShape("young_small"));
        drawBg(getColor("yesterday.bg"));
        _poseVel.copyFrom(getPose("default"));
        _poseVel.scale(0);
    }
    _yoYoHandler->setTouchActive(true);
    _letterTouchHandler->setActive(true);
    _letterTouchHandler->setSticky(true);
    _letterTouchHandler->setReserve(true);

    _defaultContent->addFgClip(_yoYoHandler);
    tieStringRoundStem();
    _initYoyoCoords = _finalViewTransform.getValuesFromPoint(_yesterdayHandler->getLetterCoords());
    _letter->setFaceColor(getColor("yesterday.end.letter.face"));
    _letter->setSideColor(getColor("yesterday.end.letter.side"));
    _letter->updateDepths();
    _initYoyoPose.copyFrom(getPose("yesterdayZoom"));
}

/// The string runs behind the letter, through the stem's sides, and across its front, under the stem's left
/// side.
void LetterY::tieStringRoundStem() {
    _letter->addBgClip(_yoYoHandler->stringLayerAft());
    _stringDepthAlias = make<DepthAlias>(STRING_DEPTH);
    _letter->addPart(_yoYoHandler->stringLayerMid(), _stringDepthAlias);
    const auto lower = _letter->getSection("lower");
    if (!lower) return;
    for (const auto& side : lower->getSideShapesBetweenPointsByIndex(1, 2)) {
        _letter->removePart(side);
        _letter->addFgPiece(side);
    }
}

void LetterY::stepYoYo() {
    if (!counterComplete("yoyoIntro")) stepYoYoIntro();
    curlWithYoYo();
    stepLetter();
    _yoYoHandler->onFormUpdate(*_letter->getSection("lower")->getPath());
    _yoYoHandler->step(_letterTouchHandler->isEngaged());
    _yoYoHandler->locateAndRender(_finalViewTransform);
}

/// The young letter glides from where it stood in the mirror to the middle, carrying on the zoom's motion,
/// and the yo-yo grows in under it.
void LetterY::stepYoYoIntro() {
    const double intro = curveScurve(stepCounter("yoyoIntro", INTRO_LENGTH));
    _yoYoHandler->setIntroProg(intro);
    throttleTouchViewSphere((1 - intro) * INTRO_VIEW);
    _initYoyoPose.add(_poseVel);
    setPoseBlend(intro, _initYoyoPose, getPose("yoyo"));

    const Point3d offset =
        _finalViewTransform.getReverseTransform().getValuesFromPoint(_initYoyoCoords * (1 - intro));
    _letter->shiftCoords(offset.x, offset.y, offset.z);
    _yoYoHandler->setCoords(offset);
    if (counterComplete("yoyoIntro")) activateLabel("yo-yo", WORD_DELAY);
}

/// The arms curl up while the letter is pressed, and down while the yo-yo hangs hard on its string.
void LetterY::curlWithYoYo() {
    const double curl = clampToUnit(_yoYoHandler->getCurlProg());
    if (curl >= 0.5)
        setLetterFormBlend(curveEaseOut(2 * curl - 1), "young_small", "youngCurlUp_small");
    else
        setLetterFormBlend(curveEaseIn(2 * curl), "youngCurlDown_small", "young_small");
    _letterBezierGroup->scalePoints(SMALL_LETTER_SCALE);
}

void LetterY::skipToYoyo() {
    drawBg(getColor("yesterday.end.bg"));
}

} // namespace quillory::letter_y
