/*
 * Resolves the instrument named in a recipe to a bank and program of the Fluid sound fonts, and
 * answers which font file plays it and whether its notes ring on. The table of names is tried
 * first, and anything else is read as numbers, so a preset without a name can still be reached.
 */
#include "bundler/sound/score.h"

#include "bundler/text.h"

#include <fmt/format.h>
#include <map>

namespace quillory::bundler {
namespace {

// clang-format off
const std::map<std::string_view, Instrument> NAMED_INSTRUMENTS{
    {"piano", {0, 0}},       {"celesta", {0, 8}},      {"glockenspiel", {0, 9}}, {"musicbox", {0, 10}},
    {"vibraphone", {0, 11}}, {"marimba", {0, 12}},     {"xylophone", {0, 13}},   {"bells", {0, 14}},
    {"accordion", {0, 21}},  {"guitar", {0, 24}},      {"ukulele", {8, 24}},     {"bass", {0, 32}},
    {"violin", {0, 40}},     {"cello", {0, 42}},       {"pizzicato", {0, 45}},   {"harp", {0, 46}},
    {"timpani", {0, 47}},    {"strings", {0, 49}},     {"aah", {0, 52}},         {"ooh", {0, 53}},
    {"trumpet", {0, 56}},    {"trombone", {0, 57}},    {"tuba", {0, 58}},        {"horn", {0, 60}},
    {"oboe", {0, 68}},       {"bassoon", {0, 70}},     {"clarinet", {0, 71}},    {"piccolo", {0, 72}},
    {"flute", {0, 73}},      {"recorder", {0, 74}},    {"panflute", {0, 75}},    {"bottle", {0, 76}},
    {"whistle", {0, 78}},    {"ocarina", {0, 79}},     {"pad", {0, 89}},         {"glass", {0, 92}},
    {"banjo", {0, 105}},     {"kalimba", {0, 108}},    {"tinkle", {0, 112}},     {"steeldrum", {0, 114}},
    {"woodblock", {0, 115}}, {"castanets", {8, 115}},  {"taiko", {0, 116}},      {"tom", {0, 117}},
    {"fret", {0, 120}},      {"breath", {0, 121}},     {"keyclick", {1, 121}},   {"sea", {0, 122}},
    {"rain", {1, 122}},      {"thunder", {2, 122}},    {"wind", {3, 122}},       {"stream", {4, 122}},
    {"bubbles", {5, 122}},   {"bird", {0, 123}},       {"gallop", {2, 123}},     {"creak", {2, 124}},
    {"door", {3, 124}},      {"windchimes", {5, 124}}, {"engine", {1, 125}},     {"train", {6, 125}},
    {"jet", {7, 125}},       {"applause", {0, 126}},   {"laugh", {1, 126}},      {"heartbeat", {4, 126}},
    {"footsteps", {5, 126}}, {"drums", {128, 0}},      {"brushes", {128, 40}},   {"orchestra", {128, 48}},
};
// clang-format on

} // namespace

// Most presets come from the GM font. The GS font serves program 56 of the drum bank, and programs
// from 120 in banks 1 to 8. So "sea" {0, 122} stays with GM while "rain" {1, 122} goes to GS, and
// "ukulele" {8, 24} stays with GM because its program is below 120.
Path Instrument::soundFont() const {
    const bool isEffect = bank == DRUM_BANK ? program == 56 : bank >= 1 && bank <= 8 && program >= 120;
    return isEffect ? "/usr/share/sounds/sf2/FluidR3_GS.sf2" : "/usr/share/sounds/sf2/FluidR3_GM.sf2";
}

// Outside the drum bank only the program counts, so "ukulele" {8, 24} rings just as "guitar" {0,
// 24} does.
bool Instrument::rings() const {
    const auto within = [this](int first, int last) { return program >= first && program <= last; };
    return bank == DRUM_BANK || within(0, 15) || within(24, 25) || within(45, 47) || within(104, 108) ||
           within(112, 118);
}

Instrument findInstrument(std::string_view name) {
    if (const auto named = NAMED_INSTRUMENTS.find(name); named != NAMED_INSTRUMENTS.end())
        return named->second;

    // Without a colon, npos + 1 wraps round to 0 and the whole name is read as the program: "12"
    // gives {0, 12}, "8:24" gives {8, 24}. A part that is no number becomes -1, which the range
    // check refuses.
    const size_t colon = name.find(':');
    const double bank = colon == name.npos ? 0 : parseNumber(name.substr(0, colon)).value_or(-1);
    const double program = parseNumber(name.substr(colon + 1)).value_or(-1);
    // Checked while still doubles, so a huge number is refused before the casts could overflow.
    if (bank < 0 || bank > Instrument::DRUM_BANK || program < 0 || program > 127)
        throw std::runtime_error(fmt::format("there is no instrument \"{}\"", name));
    return {static_cast<int>(bank), static_cast<int>(program)};
}

} // namespace quillory::bundler
