/*
 * Lays out paper letters and steps them together through the intro, the blow-away and, for the
 * title word, a hop. Each added letter takes its record from three scaled placement sets and is
 * given its own share of a progress from 0 to 1. The letters draw into shared layers, so the order
 * of adding decides what lies on top and where overlap shadows fall. A letter must be added before
 * it is coloured or timed, because those calls look it up by key.
 */
#include "alphabet/title/letter_field.h"

#include "data/data_manager.h"
#include "display/display_short_cuts.h"
#include "display/frame_bounds.h"
#include "geometry/bezier/bezier_display_data.h"

namespace quillory {
namespace {

constexpr double TOSS_LENGTH = 0.3;
constexpr double TOSS_STAGGER = 0.08;
constexpr double LATEST_BLOW_AWAY = 0.6;
constexpr double HOP_LENGTH = 0.45;

struct WordLetter {
    std::string_view key;
    double blowAwayLateness = 0;
};

constexpr WordLetter WORD[] = {{"Q", 1},      {"U", 0.85}, {"I", 0.72}, {"L_0", 0.57},
                               {"L_1", 0.44}, {"O", 0.29}, {"R", 0.14}, {"Y", 0}};
constexpr int WORD_LENGTH = std::size(WORD);
constexpr std::string_view COLOR_CYCLE[] = {"red", "violet", "blue", "green", "yellow", "orange"};

/// A set of placements, brought from the drawing's units to the stage's.
Ref<ObjPosSet> getTreatedSet(std::string_view label, double scale) {
    constexpr double SPREAD = 1.5;
    constexpr double LETTER_SIZE = 0.59;
    Ref<ObjPosSet> set = DataManager::getObjPosSet(label);
    // Shifted before scaling, so the 6 is in the drawing's own units.
    set->shiftPositions(6, 0);
    set->scale(SPREAD * scale);
    for (const Ref<ObjPosData>& placement : set->getObjects()) {
        placement->scaleX *= LETTER_SIZE;
        placement->scaleY *= LETTER_SIZE;
    }
    return set;
}

} // namespace

LetterField::LetterField(Ref<Palette> palette, const LetterPlacements& placements, double scale)
    : _pal(std::move(palette)), _objPosLibInit(getTreatedSet(placements.start, scale)),
      _objPosLibTogether(getTreatedSet(placements.resting, scale)),
      _objPosLibBlowaway(getTreatedSet(placements.blownAway, scale)) {
    // Only the starting places spread out on a wider stage; the other two sets keep theirs.
    if (FrameBounds::horizontalOverflowFactor > 1)
        _objPosLibInit->scale(FrameBounds::horizontalOverflowFactor);
    for (const Ref<Sprite>& mask : {_layers.ownMasks, _layers.neighbourMasks})
        mask->setIsTextureMask(true);
    for (const Ref<Sprite>& layer :
         {_layers.shadows, _layers.letters, _layers.ownMasks, _layers.neighbourMasks})
        addChild(layer);
}

void LetterField::setShadowColor(int color) {
    tintFully(*_layers.shadows, color);
}

TitleLetter& LetterField::addLetter(std::string_view key, std::string_view formName, Point2d stretch) {
    // "L_0" looks up the menu letter L. A key without "_" is used whole, as `find` then gives npos
    // and `substr` runs to the end.
    const Ref<LetterData> menuLetter = DataManager::getMenuLetterDataForKey(key.substr(0, key.find('_')));
    const Ref<BezierDisplayData> form = menuLetter ? menuLetter->getDisplayData(formName, "menu") : nullptr;
    // A missing letter or form gives an empty drawing, and the key is still registered.
    return addLetterForm(key, form ? form->bezierGroup : make<BezierGroup>(), stretch);
}

TitleLetter& LetterField::addLetterForm(std::string_view key, Ref<BezierGroup> group, Point2d stretch) {
    group->scalePointsX(stretch.x);
    group->scalePointsY(stretch.y);
    const auto letter = make<TitleLetter>(std::move(group), _layers);
    // Letters take the two mask layers by turns. Q's mask goes into one and its overlap shadow is
    // masked by the other, where U's mask goes, so the shadow shows on U but not on Q itself.
    std::swap(_layers.ownMasks, _layers.neighbourMasks);
    letter->setPosSequence(*_objPosLibInit->getObject(key), *_objPosLibTogether->getObject(key),
                           *_objPosLibBlowaway->getObject(key));
    _letterHash.addObject(key, letter);
    return *letter;
}

void LetterField::setLetterColor(std::string_view key, std::string_view colorName) {
    getLetter(key)->setColor(_pal->getColor(colorName));
}

void LetterField::initToss(std::string_view key, double lateness) {
    // The latest toss still ends at 1: lateness 1 runs from 0.7 to 1, and 0.5 from 0.35 to 0.65.
    getLetter(key)->setLaunchProg((1 - TOSS_LENGTH) * lateness, TOSS_LENGTH);
}

void LetterField::initBlowaway(std::string_view key, double lateness) {
    // The blow-aways all end together at 1, so a late letter has less time: Q gets 0.4 of the
    // progress and Y all of it.
    const double start = LATEST_BLOW_AWAY * lateness;
    getLetter(key)->initBlowaway(start, 1 - start);
}

void LetterField::stepIntro(double prog) {
    for (const Ref<TitleLetter>& letter : _letterHash.getAllObjects())
        letter->stepIntro(prog);
}

void LetterField::stepBlowaway(double prog, double floatScale) {
    for (const Ref<TitleLetter>& letter : _letterHash.getAllObjects())
        letter->setBlowaway(prog, floatScale);
}

LetterFieldTitle::LetterFieldTitle(Ref<Palette> palette, const LetterPlacements& placements, double scale,
                                   double restOffset, double hopOffset)
    : LetterField(std::move(palette), placements, scale) {
    for (int i = 0; i < WORD_LENGTH; ++i) {
        const std::string_view key = WORD[i].key;
        // Q hops from 0 to 0.45 and Y from 0.55 to 1, with the others spaced evenly between.
        addLetter(key, "title")
            .initHop((1 - HOP_LENGTH) * ratio(i, WORD_LENGTH - 1), HOP_LENGTH, restOffset, hopOffset);
        setLetterColor(key, COLOR_CYCLE[i % std::size(COLOR_CYCLE)]);
        // Lateness falls from 1 for Q to 0.44 for Y, so the word is tossed in from its end.
        initToss(key, 1 - TOSS_STAGGER * i);
        initBlowaway(key, WORD[i].blowAwayLateness);
        // The previous letter lies over this one, so its overlap shadow has to follow this one's
        // height.
        if (i > 0) _word.last()->setShadowTargetLetter(getLetter(key));
        _word.push(getLetter(key));
    }
    // Left out of `_word`, so it does not hop, though the intro and the blow-away step it like the
    // others.
    addLetter(ZOOM_LETTER_KEY).setVisible(false);
    setLetterColor(ZOOM_LETTER_KEY, "orange");
}

void LetterFieldTitle::stepHopToInfo(double overlayProg) {
    for (const Ref<TitleLetter>& letter : _word)
        letter->overlayHop(overlayProg);
}

} // namespace quillory
