/*
 * Lays out the atlas page as a compile-time table and turns it into the entries that AtlasLibrary
 * sorts into sets. A row gives a name, a scale, a rectangle and a registration point.
 * getAtlasEntries copies the rows into AtlasEntry objects on its first call and hands out that
 * same list from then on. The library copies the entries once more, and hit maps are built on its
 * copies, not on this list. getHitTest reads such a map, which an entry has only between a load
 * and the next clear.
 */
#include "display/atlas_entry.h"

#include <string_view>

namespace quillory {
namespace {

// Page units a stage unit, for each kind of image.
constexpr double ORNAMENT = 0.75;
constexpr double FEATHER = 0.6649932861328125;
constexpr double GLYPH = 1.3300018310546875;
constexpr double TEXT = 1.25;
// Below 1, a picture covers more units on the stage than on the page: the 141 units of
// link_freesound span 141 / 0.5 = 282.
constexpr double LINK = 0.5;

// Views its name where AtlasEntry owns a string, which lets the table be a constant. The rows are
// filled by position, so the order of the members matters.
struct Row {
    std::string_view name;
    double scale;
    // For "A" the middle is at x = 2 + 72 / 2 = 38, and cx = -35 puts the registration point at 3,
    // just inside the left edge. The point may also lie outside the rectangle: pg_header is 47
    // high but has a cy of 216.
    int x, y, w, h, cx, cy;
};

// A rectangle has to fit in the 1024 units of the page and keep out of the paper corner (x under
// 420, y from 750 down), or its picture would show up in fills and lines. Rectangles may share
// pixels: link_freesound, at x 364 to 505, lies within freeSound, at 9 to 646. Names must differ,
// because a lookup stops at the first match.
constexpr Row ROWS[] = {
    // Ornaments
    {"octocross", ORNAMENT, 723, 316, 146, 146, 0, 1},
    {"pentagon", ORNAMENT, 872, 157, 151, 151, 0, 0},
    {"reel", ORNAMENT, 867, 465, 154, 153, -1, 0},
    {"spindle", ORNAMENT, 721, 10, 147, 147, 0, 0},
    {"curvestar", ORNAMENT, 720, 162, 151, 151, 0, 0},
    {"bullseye", ORNAMENT, 872, 4, 150, 150, 0, 0},
    {"fatflower", ORNAMENT, 873, 311, 151, 151, 0, 0},
    {"flower", ORNAMENT, 873, 622, 151, 151, 0, 0},

    // Feathers
    {"featherDarkDarkRoot", FEATHER, 932, 969, 84, 23, -41, 6},
    {"featherDarkLightRoot", FEATHER, 931, 888, 84, 23, -41, 6},
    {"featherLightDarkRoot", FEATHER, 931, 915, 84, 23, -41, 6},
    {"featherLightLightRoot", FEATHER, 931, 943, 84, 23, -41, 6},
    {"featherShadow", FEATHER, 928, 996, 84, 23, -41, 6},

    // Capitals
    {"A", GLYPH, 2, 28, 72, 76, -35, 38},
    {"B", GLYPH, 76, 5, 52, 75, -26, 37},
    {"C", GLYPH, 130, 4, 66, 77, -33, 37},
    {"D", GLYPH, 198, 5, 65, 75, -32, 37},
    {"E", GLYPH, 266, 5, 48, 75, -24, 37},
    {"F", GLYPH, 316, 5, 48, 75, -24, 37},
    {"G", GLYPH, 367, 4, 66, 77, -33, 37},
    {"H", GLYPH, 435, 5, 63, 75, -31, 37},
    {"I", GLYPH, 91, 188, 14, 75, -7, 37},
    {"J", GLYPH, 501, 5, 40, 76, -19, 37},
    {"K", GLYPH, 543, 5, 59, 75, -29, 37},
    {"L", GLYPH, 604, 5, 44, 75, -22, 37},
    {"M", GLYPH, 2, 187, 84, 78, -42, 37},
    {"N", GLYPH, 650, 4, 63, 77, -31, 37},
    {"O", GLYPH, 190, 167, 77, 77, -38, 37},
    {"P", GLYPH, 56, 107, 51, 75, -25, 37},
    {"Q", GLYPH, 111, 87, 77, 97, -38, 27},
    {"R", GLYPH, 191, 88, 56, 75, -28, 37},
    {"S", GLYPH, 250, 87, 49, 77, -24, 37},
    {"T", GLYPH, 303, 88, 51, 75, -25, 37},
    {"U", GLYPH, 357, 88, 60, 76, -30, 37},
    {"V", GLYPH, 420, 88, 72, 76, -35, 37},
    {"W", GLYPH, 495, 87, 90, 77, -45, 37},
    {"X", GLYPH, 588, 88, 62, 75, -31, 37},
    {"Y", GLYPH, 654, 83, 64, 75, -32, 37},
    {"Z", GLYPH, 1, 107, 52, 75, -26, 37},

    // Small letters
    {"_a", GLYPH, 3, 299, 37, 46, -18, 21},
    {"_b", GLYPH, 42, 268, 45, 76, -22, 36},
    {"_c", GLYPH, 111, 216, 40, 46, -20, 21},
    {"_d", GLYPH, 89, 268, 44, 76, -22, 37},
    {"_e", GLYPH, 136, 299, 42, 46, -21, 21},
    {"_f", GLYPH, 181, 249, 40, 76, -19, 38},
    {"_g", GLYPH, 223, 269, 47, 77, -23, 5},
    {"_h", GLYPH, 273, 223, 44, 75, -22, 37},
    {"_i", GLYPH, 319, 226, 15, 73, -7, 36},
    {"_j", GLYPH, 340, 226, 35, 106, -17, 20},
    {"_k", GLYPH, 380, 223, 46, 75, -23, 37},
    {"_l", GLYPH, 431, 223, 14, 75, -6, 37},
    {"_m", GLYPH, 449, 254, 72, 44, -35, 22},
    {"_n", GLYPH, 1, 347, 44, 44, -22, 22},
    {"_o", GLYPH, 47, 347, 44, 46, -22, 21},
    {"_p", GLYPH, 94, 347, 44, 76, -22, 6},
    {"_q", GLYPH, 140, 347, 44, 76, -22, 6},
    {"_r", GLYPH, 186, 329, 31, 44, -15, 22},
    {"_s", GLYPH, 272, 174, 33, 45, -16, 21},
    {"_t", GLYPH, 382, 304, 32, 58, -16, 28},
    {"_u", GLYPH, 309, 175, 42, 44, -21, 21},
    {"_v", GLYPH, 355, 175, 44, 44, -22, 21},
    {"_w", GLYPH, 403, 174, 63, 45, -31, 21},
    {"_x", GLYPH, 470, 175, 45, 43, -22, 21},
    {"_y", GLYPH, 420, 306, 49, 75, -24, 5},
    {"_z", GLYPH, 473, 305, 34, 43, -17, 21},
    {"_hyphen", GLYPH, 236, 251, 28, 12, -17, 26},

    // Buttons, credits, links and the parental gate
    {"btn_okay", TEXT, 538, 207, 87, 24, 0, 0},
    {"btn_rate_this_app", TEXT, 509, 323, 209, 17, 0, 0},
    {"btn_reset_progress", TEXT, 530, 241, 186, 17, -1, 0},
    {"freeSound", TEXT, 9, 467, 637, 35, 0, 0},
    {"link_freesound", LINK, 364, 467, 141, 25, 0, 0},
    {"link_soundcredits", LINK, 90, 467, 96, 25, -4, 4},
    {"orlath", TEXT, 285, 429, 435, 34, 1, 0},
    {"link_orlath", LINK, 556, 429, 164, 34, 0, 0},
    {"tollbrookPresents", TEXT, 515, 826, 398, 160, 3, 3},
    {"corvin", TEXT, 517, 989, 336, 35, 0, 0},
    {"link_corvin", LINK, 672, 989, 181, 25, -78, 5},
    {"imela", TEXT, 6, 428, 276, 35, -1, 0},
    {"link_imelah", LINK, 127, 428, 154, 35, 0, 0},
    {"moreGames", TEXT, 517, 584, 331, 36, 0, 0},
    {"link_moregames", LINK, 517, 584, 331, 36, 0, 0},
    {"spacer", TEXT, 686, 296, 28, 13, 0, 0},
    {"lbl_parental_gate_fail", TEXT, 517, 714, 355, 73, -172, -37},
    {"lbl_progress_reset", TEXT, 516, 623, 346, 34, -167, -17},
    {"pg_cancel", TEXT, 532, 268, 89, 17, 0, 0},
    {"pg_header", TEXT, 517, 663, 348, 47, 210, 216},
    {"pg_quiz_instructions", TEXT, 520, 789, 422, 34, -211, 6},
    {"pg_submit", TEXT, 632, 267, 81, 17, 0, 0},
    {"tollbrookPresents_small", TEXT, 186, 387, 398, 39, 3, -57},
    {"btn_website", TEXT, 528, 294, 151, 17, 1, 0},
    {"btn_no", TEXT, 591, 175, 48, 24, -1, 0},
    {"btn_yes", TEXT, 527, 176, 56, 24, 1, 1},
    {"lbl_are_you_sure_you_want_to_reset", TEXT, 519, 504, 288, 75, -144, -37},
    {"lbl_and", TEXT, 623, 353, 45, 24, -22, 11},
    {"lbl_comma", TEXT, 655, 180, 7, 12, -4, -1},
    {"lbl_period", TEXT, 673, 187, 6, 6, -3, 2},
    {"lbl_shape_cone", TEXT, 276, 306, 59, 14, -29, 6},
    {"lbl_shape_cube", TEXT, 3, 396, 60, 24, -30, 11},
    {"lbl_shape_cylinder", TEXT, 597, 390, 103, 33, -51, 6},
    {"lbl_shape_hemisphere", TEXT, 225, 351, 147, 33, -75, 6},
    {"lbl_shape_pyramid", TEXT, 513, 346, 102, 33, -52, 6},
    {"lbl_shape_sphere", TEXT, 655, 465, 84, 33, -42, 6},
};

} // namespace

std::span<const AtlasEntry> getAtlasEntries() {
    // Built on the first call and kept until the program exits, so the returned span stays valid
    // between calls.
    static const std::vector<AtlasEntry> entries = [] {
        std::vector<AtlasEntry> all;
        // The eight values fill the first members of AtlasEntry in their declared order. The
        // others keep their defaults, which puts the entry on page 0 of "main" with no hit map
        // wanted.
        for (const Row& row : ROWS)
            all.push_back({std::string(row.name), row.scale, row.x, row.y, row.w, row.h, row.cx, row.cy});
        return all;
    }();
    return entries;
}

bool AtlasEntry::getHitTest(int unitX, int unitY) const {
    // Without a map even a unit outside the rectangle counts as a hit; with one it is a miss.
    if (alphaData.empty()) return true;
    // The range checks must come before the lookup, since a unitX equal to w would otherwise read
    // the start of the next row. In an entry 10 wide, unit (3, 2) is at index 3 + 2 * 10 = 23.
    return unitX >= 0 && unitX < w && unitY >= 0 && unitY < h && alphaData[unitX + unitY * w] != 0;
}

} // namespace quillory
