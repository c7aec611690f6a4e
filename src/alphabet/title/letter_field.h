#pragma once

#include "alphabet/title/title_letter.h"
#include "data/obj_pos_set.h"
#include "data/palette.h"
#include "runtime/hash.h"

namespace quillory {

/// The names of a field's three sets of placements, each with a record for every letter's key.
struct LetterPlacements {
    std::string_view start;
    std::string_view resting;
    std::string_view blownAway;
};

/// Paper letters that are tossed in, rest, and are blown away. A key is a capital, with "_" and a number
/// where that capital comes twice.
class LetterField : public Sprite {
public:
    LetterField(Ref<Palette> palette, const LetterPlacements& placements, double scale);

    void setShadowColor(int color);

    /// Adds a form of the key's menu letter, under the letters that are there.
    TitleLetter& addLetter(std::string_view key, std::string_view formName = "default",
                           Point2d stretch = {1, 1});

    /// Stretches and shifts the group in place.
    TitleLetter& addLetterForm(std::string_view key, Ref<BezierGroup> group, Point2d stretch = {1, 1});
    Ref<TitleLetter> getLetter(std::string_view key) const { return _letterHash.getObject(key); }
    void setLetterColor(std::string_view key, std::string_view colorName);

    /// A letter with `lateness` 0 goes first, and one with 1 last.
    void initToss(std::string_view key, double lateness);
    void initBlowaway(std::string_view key, double lateness);

    void stepIntro(double prog);
    void stepBlowaway(double prog, double floatScale = 1);

private:
    Ref<Palette> _pal;
    Ref<ObjPosSet> _objPosLibInit;
    Ref<ObjPosSet> _objPosLibTogether;
    Ref<ObjPosSet> _objPosLibBlowaway;
    LetterLayers _layers;
    Hash<Ref<TitleLetter>> _letterHash;
};

/// The word Quillory, and beside it the hidden A that is left when the word has blown away.
class LetterFieldTitle : public LetterField {
public:
    static constexpr std::string_view ZOOM_LETTER_KEY = "A_1";

    /// The word stands `restOffset` below its placements, and `hopOffset` below them once it has hopped.
    LetterFieldTitle(Ref<Palette> palette, const LetterPlacements& placements, double scale,
                     double restOffset, double hopOffset);

    void stepHopToInfo(double overlayProg);

private:
    Array<Ref<TitleLetter>> _word;
};

} // namespace quillory
