/*
 * Builds the animal heads of the hand, each from a constant fit and a constructor that adds its
 * pieces. The order of the add calls is the painting order: a later piece covers an earlier one,
 * while an atBack piece goes behind what is already there. A bridge is given the floppy piece it
 * joins, so that piece is added first. Beyond that, a subclass changes only how the mouth is timed
 * or how far it opens, or limits the swing.
 */
#include "letters/h/heads/animal_heads.h"

#include "timing/curves.h"

namespace quillory::letter_h {

namespace {

constexpr HeadFit HARE{.animal = "hare", .finger = 0, .scale = 1, .rotation = PI / 3.1, .maxTilt = -PI / 4};
constexpr HeadFit HORSE{
    .animal = "horse", .finger = 1, .scale = 0.85, .rotation = HALF_PI, .maxTilt = -PI / 4};
// Both spring values are given because these braces replace the whole default in HeadFit: a k left
// out would not fall back to 0.01.
constexpr HeadFit HEN{.animal = "hen",
                      .finger = 2,
                      .scale = 0.85,
                      .rotation = 0.33 * PI,
                      .maxTilt = -PI / 20,
                      .spring = {.k = 0.1, .drag = 0.8}};
constexpr HeadFit HOG{.animal = "hog",
                      .finger = 3,
                      .scale = 0.55,
                      .rotation = 0.45 * PI,
                      .maxTilt = PI / 8,
                      .spineFrac = 0.98,
                      .leftSkin = 0.25,
                      .rightSkin = 0.2};
constexpr HeadFit HOUND{.animal = "hound",
                        .finger = 4,
                        .scale = 0.45,
                        .rotation = 0.75 * PI,
                        .maxTilt = PI / 8,
                        .spineFrac = 1.1,
                        .leftSkin = 0.19,
                        .rightSkin = 0.28};

// The fore ear of the hare, horse and hog takes this tuning and the aft ear the next one, so the
// two do not swing in step.
constexpr SpringTuning SPRINGY{.k = 0.03, .drag = 0.95};
constexpr SpringTuning LAGGING{.k = 0.02, .drag = 0.92};
constexpr SpringTuning LIMP{.k = 0.01, .drag = 0.95};

/// The mouth flies open and stays so for most of the call.
double longCry(double x) {
    return curveEaseOut(curveEaseOut(curveScurve(x)));
}

class HareHead : public AnimalHead {
public:
    explicit HareHead(const HeadSetting& setting) : AnimalHead(setting, HARE) {
        addStaticPart("topTeeth", "teeth.outer", {.steps = 1, .inCall = true});
        addStaticPart("bottomTeeth", "teeth.outer", {.steps = 1, .inCall = true});
        const auto earAft = addWobblePart("earAft", "dark", LAGGING, {.steps = 12, .atBack = true});
        // The ear is behind the neck, but its bridge is not atBack and so lies over the neck and
        // teeth, under the base that is added next.
        addBridge(earAft, "base", {.part1 = {0}, .part2 = {0.75}, .anchor1 = {0.095}, .anchor2 = {0.215}},
                  {.steps = 6});
        addStaticPart("base", "base", {.steps = 12});
        addStaticPart("jaw", "base", {.steps = 12, .inCall = true});
        const auto earFore = addWobblePart("earFore", "base", SPRINGY, {.steps = 12});
        addBridge(earFore, "base", {.part1 = {0}, .part2 = {0.75}, .anchor1 = {0.07}, .anchor2 = {0.2}},
                  {.steps = 6});
        addStaticPart("eye", "eye", {.steps = 4});
    }

    /// Its call is a sniff and then a squeak, and the mouth goes with the squeak.
    void setAnimationSounds(const FiredSounds& sounds) override {
        // With two or more sounds this picks index 1; with a single one, 1 - 1 gives index 0, and
        // that sound times the mouth instead.
        _animationSound = sounds[std::min(1, sounds.count() - 1)];
    }
};

class HorseHead : public AnimalHead {
public:
    explicit HorseHead(const HeadSetting& setting) : AnimalHead(setting, HORSE) {
        addWobblePart("earAft", "dark", LAGGING, {.steps = 12, .atBack = true});
        addWobblePart("earFore", "base", SPRINGY, {.steps = 12});
        addStaticPart("teethInner", "teeth.inner", {.inCall = true});
        // These are not marked inCall, so they are drawn at all times, but the base and jaw added
        // after them cover them where they overlap.
        addStaticPart("teethTop", "teeth.outer");
        addStaticPart("teethBottom", "teeth.outer");
        addStaticPart("base", "base");
        addStaticPart("jaw", "base");
        addStaticPart("eye", "eye");
    }

private:
    double animationCurve(double x) const override { return longCry(x); }
};

class HenHead : public AnimalHead {
public:
    explicit HenHead(const HeadSetting& setting) : AnimalHead(setting, HEN) {
        const auto comb = addWobblePart("comb", "dark", SPRINGY, {.steps = 12, .atBack = true});
        // Turning an end by PI puts the handle in drawFillet on the opposite side of its point, so
        // the curve leaves or arrives the other way.
        addBridge(comb, "head", {.part1 = {0.1}, .part2 = {0}, .anchor1 = {0.025, PI}, .anchor2 = {0.1}},
                  {.atBack = true});
        // This web starts where the first one ended, at 0 on the comb and 0.1 on the head, and
        // carries the join on to 0.2.
        addBridge(comb, "head",
                  {.part1 = {0, PI}, .part2 = {0.9}, .anchor1 = {0.1, PI}, .anchor2 = {0.2, PI}},
                  {.atBack = true});
        addStaticPart("beakInner", "dark", {.inCall = true});
        addStaticPart("base", "base");
        const auto wattle = addWobblePart("wattle", "dark", SPRINGY, {.steps = 12});
        addBridge(wattle, "head", {.part1 = {0.75}, .part2 = {0.3}, .anchor1 = {0.6}, .anchor2 = {0.7}}, {});
        addStaticPart("beakLower", "base");
        addStaticPart("head", "base");
        addStaticPart("eye", "eye");
    }
};

class HogHead : public AnimalHead {
public:
    explicit HogHead(const HeadSetting& setting) : AnimalHead(setting, HOG) {
        addStaticPart("mouthInner", "dark", {.inCall = true});
        addWobblePart("earAft", "dark", LAGGING, {.steps = 12, .atBack = true});
        addStaticPart("base", "base");
        addStaticPart("eye", "eye");
        addWobblePart("earFore", "base", SPRINGY, {.steps = 12});
        addStaticPart("jaw", "base");
        addStaticPart("snout", "light");
    }
};

class HoundHead : public AnimalHead {
public:
    explicit HoundHead(const HeadSetting& setting) : AnimalHead(setting, HOUND) {
        addStaticPart("mouthInner", "dark", {.inCall = true});
        const auto earAft = addWobblePart("earAft", "dark", LIMP, {.atBack = true});
        addBridge(earAft, "base", {.part1 = {0}, .part2 = {0.77}, .anchor1 = {5.4 / 7}, .anchor2 = {5.8 / 7}},
                  {.steps = 4});
        addStaticPart("base", "base");
        addStaticPart("jaw", "base");
        addStaticPart("eye", "eye");
        const auto earFore = addWobblePart("earFore", "base", LIMP, {});
        addBridge(earFore, "base",
                  {.part1 = {0}, .part2 = {0.77}, .anchor1 = {5.5 / 7}, .anchor2 = {5.9 / 7}}, {.steps = 4});
        // Keeps the swing between 45 degrees one way and 60 the other. Until bounds are set, a
        // PivotPieceHandler swings without limit.
        _swing.setPivotBounds(-PI / 4, PI / 3);
    }

private:
    double animationCurve(double x) const override { return longCry(x); }
};

} // namespace

// The order must match the finger numbers of the fits, since LetterH uses the number of a pressed
// finger as the index into this array.
Array<Ref<AnimalHead>> makeAnimalHeads(const HeadSetting& setting) {
    return {make<HareHead>(setting), make<HorseHead>(setting), make<HenHead>(setting), make<HogHead>(setting),
            make<HoundHead>(setting)};
}

} // namespace quillory::letter_h
