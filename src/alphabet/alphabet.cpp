// Launch, the frame, and switching modules.

#include "alphabet/alphabet.h"

#include "alphabet/alphabet_module_manager.h"
#include "alphabet/frame_module.h"
#include "alphabet/info/link_manager.h"
#include "alphabet/modal/modal_window_manager.h"
#include "alphabet/modules.h"
#include "alphabet/tabs/tab_handler.h"
#include "data/data_manager.h"
#include "display/frame_bounds.h"
#include "display/hit_test_util.h"
#include "letters/framework/attention.h"
#include "letters/framework/letter_module.h"
#include "runtime/delayed_event.h"
#include "runtime/device_motion.h"
#include "runtime/journal.h"
#include "runtime/step_clock.h"
#include "runtime/step_manager.h"
#include "sound/sound_coordinator.h"
#include "sound/sound_library.h"
#include "touch/touch_manager.h"
#include "touch/touch_map.h"

namespace quillory {
namespace {

using Modules = AlphabetModuleManager;

constexpr std::string_view NAV_SOUND_SET = "nav";

// All activation in this file passes through here, so silent mode needs only this one test.
// Deactivation is not gated.
void activateSoundSet(std::string_view name) {
    if (!AlphabetSettings::IS_SILENT) SoundCoordinator::activateSet(name);
}

} // namespace

// Puts nothing on stage yet. The calls must run in the order constructor, `prepData`, `begin`,
// `step`, because `step` uses the module and tabs that `begin` sets up.
Alphabet::Alphabet(double width, double height, double overflowFactor) {
    FrameBounds::width = width;
    FrameBounds::height = height;
    FrameBounds::horizontalOverflowFactor = overflowFactor;
    AlphabetSettings::SPEAK_WORDS = true;
    registerModules();
    SoundCoordinator::init();
    HitTestUtil::initHitClip(*this);
    LinkManager::registerLinks(LinkHosts::fromBuildSettings());
    DeviceMotion::resetRotations();
}

void Alphabet::prepData() {
    _letterBounceBezierPath = DataManager::getBezierPath("letter_bounce", "active");
    Modules::updateFromDataManager();
}

void Alphabet::begin() {
    buildAndInitializeStageObjects();
    activateSoundSet(NAV_SOUND_SET);
    ObjPosData::setStageSpace(_frame.get());
    selectModuleNoIntro(Modules::getBeginningModuleKey());
    // The fade counter has not moved yet, so the black start is set by hand; `stepFadeIn` lightens
    // it from there.
    darken(1);
}

void Alphabet::buildAndInitializeStageObjects() {
    // Made but not added. `onModalWindowActivate` adds it on showing, after the frame and the tabs
    // are already in place.
    _modalLayer = make<ModalWindowManager>(bind(&Alphabet::onModalWindowActivate));
    _frame = addChild(make<Sprite>());
    initNav();
}

void Alphabet::onModalWindowActivate(bool shown) {
    if (shown)
        addChild(_modalLayer);
    else
        removeChild(_modalLayer);
}

void Alphabet::step() {
    SoundCoordinator::step();
    // The first module is not stepped while it fades in. Nothing here resets the counter, so later
    // modules step at once.
    if (_firstModuleFadeIn.isComplete())
        _currModule->metaStep();
    else
        stepFadeIn();
    // Comes after the module's own step, so that a module is not replaced while it is still
    // running. The key is emptied before the switch begins, so a request made during the switch is
    // kept for the next step.
    if (!_pendingModuleKey.empty()) selectModuleNoIntro(std::exchange(_pendingModuleKey, {}));
    stepNav();
    stepCompletion();
}

void Alphabet::stepFadeIn() {
    _firstModuleFadeIn.step();
    darken(1 - _firstModuleFadeIn.getProg());
}

// The tabs are siblings of the frame, not its children, so they need a tint of their own.
void Alphabet::darken(double darkness) {
    _frame->setTint(0x000000, darkness);
    _navTabs->setTint(0x000000, darkness);
}

void Alphabet::stepCompletion() {
    // Once the flag is set the module is no longer asked, so completion is journalled and the tabs
    // are opened here once per module.
    if (_currModule->moduleCompleteFlag() || !_currModule->stepModuleComplete()) return;
    _currModule->setModuleCompleteFlag(true);
    Journal::record(Journal::Kind::Complete, Modules::getCurrModuleKey());
    activateTabs();
}

void Alphabet::setPendingModule(std::string_view key, bool autoPop) {
    _pendingModuleKey = key;
    _autoPopNextLetter = autoPop;
}

void Alphabet::onTabTouch(int, TabClick click) {
    // The second tap only silences the module. The switch itself is asked for through
    // `setPendingModule`.
    if (click == TabClick::Second) leaveModule();
}

/// The module may still be on stage for a while, but it is heard no more.
void Alphabet::leaveModule() {
    const std::string& key = Modules::getCurrModuleKey();
    SoundCoordinator::deactivateSet(key);
    SoundCoordinator::stopAllSoundsInSet(key);
    SoundCoordinator::clearAllPendingSounds();
    SoundLibrary::releaseSoundsForSet(key);
    _modalLayer->setActive(false);
}

void Alphabet::selectModuleNoIntro(std::string key) {
    // Tested before anything is torn down, so an unknown key leaves the current module in place.
    if (!Modules::getModuleClassForKey(key)) {
        reportMissing("module", key);
        return;
    }
    selectModule(key);
    if (auto* letter = dynamic_cast<LetterModule*>(_currModule.get()))
        beginLetterRunning(*letter, std::exchange(_autoPopNextLetter, false));
    if (AlphabetSettings::TOUCH_MAP_TRACE) updateTouchMap();
}

void Alphabet::selectModule(const std::string& key) {
    _modalLayer->setActive(false);
    _frame->removeChild(std::exchange(_currModule, nullptr));
    // Must come before `resetSharedState`, which overwrites the current key; after that the old
    // module's set could no longer be named.
    SoundCoordinator::deactivateSet(Modules::getCurrModuleKey());
    resetSharedState(key);
    activateSoundSet(key);
    Journal::record(Journal::Kind::Module, key);
    // Counted before `resetTabs`, because `offerMenuTab` compares it with 1 to recognise the first
    // module of the run.
    ++_modulesSelected;

    // The class is looked up by the current key, which `resetSharedState` has just set.
    _currModule = _frame->addChild(Modules::getCurrModuleClass()());
    _currModule->setOrientation();
    _currModule->setMenuIconUpdateCallbackListener(bind(&Alphabet::onMenuIconChange));
    // A module must be a `LetterModule` or a `FrameModule`; with anything else the reference cast
    // throws `std::bad_cast`.
    if (auto* letter = dynamic_cast<LetterModule*>(_currModule.get()))
        initLetterModule(*letter, key);
    else
        initScreen(dynamic_cast<FrameModule&>(*_currModule), key);

    // Waits until the module is initialised, since the tabs take their colours from it.
    resetTabs();
    if (AlphabetSettings::ACTIVATE_NAV_IMMEDIATELY) activateTabs();
    updateSaveData();
}

// Runs when the old module has left the frame and the new one is not yet made, so that nothing the
// new one registers while it is built gets wiped.
void Alphabet::resetSharedState(std::string_view key) {
    StepManager::reset();
    TouchManager::reset(key);
    HitTestUtil::reset();
    Modules::setCurrModule(key);
    AttentionManager::reset();
    DeviceMotion::resetRotations();
}

void Alphabet::initLetterModule(LetterModule& letter, std::string_view key) {
    letter.initLetter(DataManager::getPaletteForKey(key), DataManager::getLetterDataForKey(key),
                      DataManager::getMenuLetterDataForKey(key)->getDisplayData(), _letterBounceBezierPath);
}

void Alphabet::initScreen(FrameModule& screen, std::string_view key) {
    screen.initCustomScreen(DataManager::getPaletteForKey(key), Modules::getMaxLetterKey());
    // These are the handlers that the root's own tabs use, so leaving a screen takes the same path
    // as leaving a letter.
    screen.setNavCallbacks(
        {bind(&Alphabet::onTabTouch), bind(&Alphabet::setPendingModule), bind(&Alphabet::onLinkActivate)});
}

void Alphabet::beginLetterRunning(LetterModule& letter, bool autoPop) {
    letter.initMain();
    letter.initBehaviors();
    if (AlphabetSettings::DO_FLAT_LETTER_INTRO) letter.initLetterPop(autoPop);
}

void Alphabet::updateSaveData() {
    DataManager::updateSaveData(Modules::getMaxLetterKey(), Modules::getCurrModuleKey());
}

void Alphabet::onDataFill() {
    // Goes first because it finds the sounds by the current key, which `updateFromDataManager` may
    // replace.
    leaveModule();
    DataManager::setProgressToMax();
    Modules::updateFromDataManager();
    setPendingModule(Modules::MENU_KEY, false);
}

void Alphabet::onDataClear() {
    leaveModule();
    DataManager::resetUserData();
    // Without this the manager would keep the old progress, and the next `updateSaveData` would
    // write it back.
    Modules::updateFromDataManager();
    setPendingModule(Modules::TITLE_KEY, false);
}

void Alphabet::resetModule() {
    // The switch waits for the next `step`, so the sounds are cut now.
    SoundCoordinator::stopAllSounds();
    setPendingModule(Modules::getCurrModuleKey(), false);
}

void Alphabet::resetSoundEvents() {
    SoundCoordinator::deactivateAllSets();
    // Brings back the two sets that `begin` and `selectModule` had switched on.
    activateSoundSet(NAV_SOUND_SET);
    activateSoundSet(Modules::getCurrModuleKey());
}

/// A development aid: once a second, paints the stage in the colours of its touch targets.
void Alphabet::updateTouchMap() {
    constexpr double CELL_SIZE = 10;
    if (!_touchTraceMap) _touchTraceMap = addChild(make<Shape>());
    _touchTraceMap->graphics().clear();
    TouchMap::drawTouchTraces(_touchTraceMap->graphics(), {0, 0, FrameBounds::width, FrameBounds::height},
                              CELL_SIZE);
    // Each run books the next one.
    make<DelayedEvent>(bind(&Alphabet::updateTouchMap), STEPS_PER_SECOND);
}

} // namespace quillory
