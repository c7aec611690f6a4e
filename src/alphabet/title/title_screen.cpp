/*
 * Steps the opening screen through its moves, which run on four progress counters and three flags.
 * Touch handlers set the flags and start sounds or the gate; metaStep reads the flags once a step,
 * advances the counters and places the letters and colours from them. A touch on the title sets
 * off the blow-away, whose end activates the loose letter, and a touch on that letter begins the
 * zoom that ends in the first scene. The overlay fades in and out beside all this on its own
 * counter. initCustomScreen has to run first, since metaStep uses everything that it builds.
 */
#include "alphabet/title/title_screen.h"

#include "alphabet/alphabet_module_manager.h"
#include "alphabet/info/info_layer.h"
#include "alphabet/modal/modal_window_manager.h"
#include "alphabet/modal/parental_gate.h"
#include "alphabet/title/info_icon.h"
#include "alphabet/title/letter_field.h"
#include "data/data_manager.h"
#include "display/color_tools.h"
#include "display/frame_bounds.h"
#include "runtime/system_config.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

namespace quillory {
namespace {

// One key serves for the title's loose letter, the palette of the scene it opens, the link to that
// scene and the test for hiding the menu icon.
constexpr std::string_view FIRST_LETTER = "A";
constexpr LetterPlacements PLACEMENTS{"Menu_titleInitStraight", "Menu_titleTogetherStraight",
                                      "Menu_titleBlowaway"};
constexpr double TITLE_INIT_DIST_Y = 9.25;
constexpr int INFO_LINES_DELAY = 30;

/// Once most letters have landed, a touch this far under the word counts as one on it.
constexpr double MOSTLY_LANDED = 0.75;
constexpr double REACH_BELOW_TITLE = 200;

// Negative because y grows downwards: the title hops up.
double titleHopDistY() {
    return SystemConfig::isPhoneOrPod ? -105 : -82.5;
}

/// From the top right corner.
Point2d infoIconInset() {
    if (!SystemConfig::isPhoneOrPod) return {28, 27};
    return SystemConfig::isWidePhoneLikeX ? Point2d{45, 43} : Point2d{35, 33};
}

/// Where the title's A covers the flat letter with which the first scene opens.
ObjPosData getZoomObjPos(const TitleLetter& letter) {
    const Ref<LetterPose> flat = DataManager::getPoseForKey("flat", FIRST_LETTER);
    // The ratio of the two zooms: a flat zoom of 3 over a menu zoom of 1.5 would give 2. The
    // letter was centred on its own middle, so that offset, grown by the same scale, is added back
    // to y; a middle at 40 would move it down by 80.
    const double scale =
        flat->zoom / DataManager::getMenuLetterDataForKey(FIRST_LETTER)->getPose("menu")->zoom;
    return ObjPosData::makeWithScale(flat->offX, flat->offY + scale * letter.getSpinCenter().y, scale);
}

} // namespace

// The palette goes in first, as the drawing and the builders after it take colours from it.
// buildZoomLetter follows buildTitle because it borrows a letter from that field.
void TitleScreen::initCustomScreen(Ref<Palette> palette, std::string_view) {
    setPalette(std::move(palette));
    drawBg(getColor("bg"));
    buildInfoIcon();
    buildInfoLayer();
    buildTitle();
    buildZoomLetter();
    ModalWindowManager::shared().setActive(true);
}

void TitleScreen::buildInfoIcon() {
    _infoIcon = addChild(
        make<InfoIcon>(AlphabetSettings::INFO_ICON_SCALE, getColor("link"), bind(&TitleScreen::onIconTouch)));
    _infoIcon->setActive(true);
    const Point2d inset = infoIconInset();
    _infoIcon->setPosition({_frameW - inset.x, inset.y});
}

void TitleScreen::buildInfoLayer() {
    _infoLayer = addChild(make<InfoLayer>(*getPalette("info")));
    _infoLayer->setBgColor(getColor("bgInfo"));
    _infoLayer->initIntro(INFO_LINES_DELAY);
    _infoLayer->setPosition(FrameBounds::center());
    ParentalGate::setPalettes(getPalette("info.dialog"), getPalette("info.quiz"), getBgColor());
}

void TitleScreen::buildTitle() {
    _titleTossWidget =
        addChild(make<LetterFieldTitle>(getPalette("letters"), PLACEMENTS, AlphabetSettings::TITLE_SCALE,
                                        TITLE_INIT_DIST_Y, titleHopDistY()));
    _titleTossWidget->setShadowColor(getColor("letters.shadow"));
    _titleTossWidget->setPosition(FrameBounds::center());
    // Puts the letters at the start of the toss, so that a frame drawn before the first stepToss
    // already has them in place.
    _titleTossWidget->stepIntro(0);

    const TouchInterface target(bind(&TitleScreen::hitTestTitle), TouchDepthHandler::displayDepth,
                                *_titleTossWidget);
    _titleTouchHandler =
        make<TouchHandler>(*this, target, bind(&TitleScreen::onTitleTouch), nullptr, "title");
    _titleTouchHandler->activate();
}

void TitleScreen::buildZoomLetter() {
    const Ref<Palette> firstScene = DataManager::getPaletteForKey(FIRST_LETTER);
    // This is the field's own letter and not a copy, so the field and this screen both move it.
    _looseLetter = _titleTossWidget->getLetter(LetterFieldTitle::ZOOM_LETTER_KEY);
    _looseLetter->setZoomPos(getZoomObjPos(*_looseLetter), firstScene->getColor("letter.face"));
    _looseLetterTouchHandler =
        make<TouchHandler>(*this, TouchInterface::fromDispObj(_looseLetter->getForm()),
                           bind(&TitleScreen::onLetterLinkTouch), nullptr, "titleLetter");
    // The handler is left inactive here. stepBlowaway activates it at the end, so the letter
    // cannot be pressed while it still belongs to the title.
    _looseLetterTouchHandler->markAsExit();
}

// The target widens as the letters land. Early in the toss a touch must meet the letters' shapes;
// with the overlay open the field's plain bounds count, without the reach below, which would take
// touches meant for the overlay.
bool TitleScreen::hitTestTitle(double x, double y, bool) const {
    if (_intro.getProg() < MOSTLY_LANDED) return _titleTossWidget->hitTestPoint(x, y, true);
    if (_infoActive) return _titleTossWidget->hitTestPoint(x, y, false);
    Bounds reach = FrameBounds::getDisplayObjectBounds(*_titleTossWidget);
    reach.yMax += REACH_BELOW_TITLE;
    return reach.coordsAreWithin(x, y);
}

// The count is tested beside the flag because closeInfo drops the flag at once, while the colours
// and the hop take further steps to run back to 0.
bool TitleScreen::isIdle() const {
    return _intro.isComplete() && !_blowingAway && !_infoActive && _infoIntroCounter.getCount() == 0 &&
           _infoIcon->isComplete() && !ModalWindowManager::shared().windowIsOpen();
}

void TitleScreen::metaStep() {
    _infoIntroCounter.booStep(_infoActive);
    _infoIcon->step();
    _infoLayer->step();

    // Toss and blow-away may overlap, as the title can be touched before it has landed. The end of
    // the blow-away also stops the toss: touched at step 40 of 90, it halts near 70 and the voice
    // at its end is not heard.
    if (!_intro.isComplete() && !_outro.isComplete()) stepToss();
    if (_blowingAway && !_outro.isComplete()) stepBlowaway();
    if (_zoomingIn) stepZoom();
    // Comes after the toss and the blow-away, because the hop is laid over the places where they
    // left the letters.
    _titleTossWidget->stepHopToInfo(_infoIntroCounter.getProg());
    updateColors();
}

void TitleScreen::stepToss() {
    // Tested before the counter moves, so the sound starts with the first step and is not
    // repeated.
    if (_intro.getCount() == 0) fireSound("title.intro");
    _intro.step();
    _titleTossWidget->stepIntro(_intro.getProg());
    if (_intro.isComplete()) fireSound("voice.quillory");
}

void TitleScreen::stepBlowaway() {
    _outro.step();
    const double prog = _outro.getProg();
    _titleTossWidget->stepBlowaway(prog);
    // Comes after the field's step, so that the loose letter's own easing and float decide where
    // it ends up.
    _looseLetter->setBlowaway(Curves::easeOut(prog), curveBell(prog));
    if (_outro.isComplete()) _looseLetterTouchHandler->activate();
}

void TitleScreen::stepZoom() {
    // Tested before the step, so the link opens one step after the zoom is complete and the letter
    // at its full size gets a frame of its own.
    if (_letterZoom.isComplete()) _nav.onLinkActivate(AlphabetModuleManager::TITLE_KEY, FIRST_LETTER);
    _letterZoom.step();
    _looseLetter->setZoom(Curves::easeOut(Curves::scurve(_letterZoom.getProg())));
}

void TitleScreen::updateColors() {
    const double infoProg = _infoIntroCounter.getProg();
    const auto towardInfo = [&](std::string_view plain, std::string_view info) {
        return blendColors(getColor(plain), getColor(info), infoProg);
    };

    drawBg(towardInfo("bg", "bgInfo"));
    _infoLayer->setBgColor(getBgColor());
    _titleTossWidget->setShadowColor(towardInfo("letters.shadow", "info.dropShadow"));

    const int linkColor = towardInfo("link", "linkInfo");
    // Blended twice by the same progress. Halfway, the icon is half highlight and the rest an even
    // mix of link and linkInfo; at the end it is all highlight, while the menu icon stops at
    // linkInfo.
    _infoIcon->updateColor(blendColors(linkColor, getColor("linkInfoHighlight"), infoProg));
    updateMenuIcon(linkColor);
}

// Runs every step and shows the icon again unless a reason to hide it still holds, so a hide made
// elsewhere lasts no longer than its reason.
void TitleScreen::updateMenuIcon(int color) {
    if (ModalWindowManager::shared().windowIsOpen()) return hideMenuIcon();
    showMenuIcon(color);
    if (_blowingAway || _infoActive || AlphabetModuleManager::getMaxLetterKey() == FIRST_LETTER)
        hideMenuIcon();
}

void TitleScreen::onTitleTouch() {
    // Another finger may have called up the gate in this very frame.
    if (ModalWindowManager::shared().windowIsOpen()) return;
    // The title can be touched while the overlay is open, so the overlay is closed along with it.
    closeInfo();
    _infoIcon->setActive(false);
    _blowingAway = true;
    _looseLetter->setVisible(true);
    _titleTouchHandler->deactivate();
    fireSound("title.outro");
    fireSound("portal.expand");
}

void TitleScreen::onLetterLinkTouch() {
    // The exchange keeps a second press from sounding again; the zoom itself starts from metaStep.
    if (!std::exchange(_zoomingIn, true)) fireSound(AlphabetSettings::PORTAL_EXPLODE_SOUND);
}

void TitleScreen::onIconTouch() {
    if (_blowingAway || ModalWindowManager::shared().windowIsOpen()) return;
    // Opening goes through the gate, closing does not. Closing waits until the colours have fully
    // changed, so a second tap during the fade is ignored, as is one while the layer is still
    // active after closeInfo.
    if (!_infoLayer->isActive()) {
        fireSound("info.link.press");
        ParentalGate::launchWithCallback(bind(&TitleScreen::onLinkParentalGateResult));
    } else if (_infoActive && _infoIntroCounter.isComplete()) {
        closeInfo();
        fireSound("info.outro");
    }
}

void TitleScreen::onLinkParentalGateResult(GateResult result) {
    if (result == GateResult::Failed) ParentalGate::showFailure(*getPalette("info.dialog"), getBgColor());
    // Any result but a pass leaves the screen as it was; a failure has shown its message by now.
    if (result != GateResult::Passed) return;
    _infoActive = true;
    _infoLayer->open();
    fireSound("info.intro");
    hideMenuIcon();
}

void TitleScreen::closeInfo() {
    _infoActive = false;
    _infoLayer->close();
}

} // namespace quillory
