/*
 * Holds the fixed layout of the info page, one table for tablets and one for phones, and picks
 * between them by device. `InfoLayer` turns each entry into an `InfoUnit` in table order. The
 * first entry must stay the header, because the layer treats its first line differently.
 */
#include "alphabet/info/info_overlay_data.h"

#include "runtime/system_config.h"

namespace quillory {
namespace {

// Names no link codes, so `InfoUnit` makes no touch areas for it.
constexpr InfoLineData spacerAt(double y) {
    return {"spacer", {0, y}, 24.95, 11.25};
}

// clang-format off
constexpr InfoLineData TABLET_LINES[] = {
    {"tollbrookPresents", {-238.1, -205.25}, 318.25, 127.2},
    {"corvin",    {0.25, 0.8},    307.9,  31.3, {{{"corvin",       {-11.381, -15.5196, 165.3121, 22.1872}}}}},
    spacerAt(33.9),
    {"imela",     {0.25, 70.35},  253.9,  31.5, {{{"imelah",       {-12.6456, -15.4621, 141.343, 31.499}}}}},
    spacerAt(103.6),
    {"orlath",    {0.65, 140.15}, 399.45, 31.2, {{{"orlath",       {48.6854, -15.3471, 150.5972, 31.2116}}}}},
    spacerAt(173.3),
    {"freeSound", {0.2, 209.8},   585.1,  31.2, {{{"freesound",    {34.2005, -15.3471, 128.6399, 22.1872}},
                                                  {"soundcredits", {-217.9636, -15.2322, 87.7143, 22.4171}}}}},
    spacerAt(243),
    {"moreGames", {0.2, 279.45},  303.75, 32.5, {{{"moregames",    {-151.8618, -15.9219, 303.7236, 32.4761}}}}},
};

constexpr InfoLineData PHONE_LINES[] = {
    {"tollbrookPresents_small", {-277.3, -230.25}, 318.25, 30.95},
    {"corvin",    {0.3, -29.75},  339.45, 34.45, {{{"corvin",       {-12.6746, -17.0473, 182.3236, 24.4619}}}}},
    {"imela",     {0.3, 23.85},   279.95, 34.7,  {{{"imelah",       {-13.942, -17.0473, 155.7703, 34.7283}}}}},
    {"orlath",    {0.8, 77.6},    440.4,  34.35, {{{"orlath",       {53.6134, -16.8572, 166.0367, 34.2847}}}}},
    {"freeSound", {0.25, 131.25}, 645.1,  34.45, {{{"freesound",    {37.7068, -16.9205, 141.765, 24.4619}},
                                                   {"soundcredits", {-240.3097, -16.7938, 96.6435, 24.7154}}}}},
    {"moreGames", {0.25, 185},    334.95, 35.9,  {{{"moregames",    {-167.4943, -17.5543, 334.9253, 35.9324}}}}},
};
// clang-format on

} // namespace

// The tables last as long as the program, so the span may be kept.
std::span<const InfoLineData> getInfoOverlayLines() {
    if (SystemConfig::isPhoneOrPod) return PHONE_LINES;
    return TABLET_LINES;
}

} // namespace quillory
