/*
 * Keeps recorded input for the scenes as plain text, one string of commands per scene, and ties
 * each letter from H to Z to its string and to a place in the menu. The commands move the pointer,
 * press and release button 1 or an arrow key, and sleep, so pauses are part of the script and
 * order is everything. Adjacent literals join with nothing between them, so a literal that is
 * followed by another must end in a space. Two plays are put together at start-up from an opening,
 * a repeated round and an ending; the others are compile-time constants. Each whole play begins
 * with two seconds of sleep and leaves button and keys released.
 */
#pragma once

#include <string>
#include <string_view>

// The touches that play each scene from H to Z to its way out in the real window, made from its play in
// `tests/plays`: the stage's places at the window's scale (half of the tablet's), its frames as sleeps at 60
// a second, and a finger's slide kept every third frame. Each ends once nothing more needs touching.
// In L, O, Q, T, W, X and Z chance moves nothing that is touched: the same touches finish each of them under
// thirty seeds of the replay. Where it does, as with the juggler's arms, the script stops and the walk reads
// the screen.

namespace quillory {

/// A point on the stroke of each scene's tile in the menu, once every letter is open, and the touches that
/// play the scene to its end.
struct Tile {
    // The table fills these fields by position, so their order here is the order inside each row's
    // braces. The letter is a view of a string literal, which lives as long as the program; a view
    // of a temporary string would dangle as soon as the row was built.
    std::string_view letter;
    // The points can't be worked out from a letter's place in the alphabet, as the tiles follow no
    // even grid: along the first row the steps from H to M are 46, 50, 46, 48 and 61. Heights
    // differ within a row too, with O at 232 and Q at 234 while their neighbours are at 227. If a
    // tile moves in the menu, its pair has to be measured again.
    int x, y;
    // This is a view and owns nothing, so the text behind it must outlive the tile; literals and
    // the namespace-scope strings do. Left out of a row, it is empty, which means a tile with no
    // touches to play. Times in the text are frames rounded to hundredths of a second: three
    // frames at 60 a second are 0.05, two are 0.03 and one is 0.02. A slide's last steps are often
    // the shorter ones, because its length is seldom a multiple of three frames.
    std::string_view play = {};
};

/// A play that goes through one round of touches a number of times between its opening and its ending.
inline std::string withRepeats(std::string_view opening, std::string_view round, int times,
                               std::string_view ending) {
    // The text is copied because the result grows, and a view can't be added to. The pieces must
    // fit where they meet, in the button as well as in place. The snake's opening stops at 132 178
    // with the button still down, its round starts from there and comes back to the same point
    // without letting go, and only the ending releases it. The zipper's round instead presses and
    // releases within itself, so its opening has to end with the button up. A round must leave the
    // button and the pointer as the next round expects them.
    std::string play(opening);
    // Each pass puts a space before its round and none after it, so the pieces need no blanks at
    // their own ends. Without that space the last number of one piece would run into the next
    // command: "sleep 0.43" and "mousemove 138 118" would become "sleep 0.43mousemove 138 118".
    // The parentheses are needed because compound assignment groups from the right; the inner
    // append returns the string itself, and the round is then added to that. With zero or a
    // negative count the loop adds nothing and the ending follows the opening directly.
    for (int i = 0; i < times; ++i)
        (play += ' ') += round;
    // The ending is joined in the same way, so an opening "a", a round "b" repeated twice and an
    // ending "c" give "a b b c". For the snake, five rounds make seven pieces and six joining
    // spaces; for the zippers, three rounds make five pieces and four spaces. The space is added
    // whatever the ending holds, so an empty ending would leave one blank at the end of the text.
    // The caller gets a string of its own, which must be stored before a view is taken of it.
    return (play += ' ') += ending;
}

/// The letter is popped and tapped again to become a hand, and each finger grows a head in turn.
constexpr std::string_view PLAY_H =
    "sleep 2 mousemove 206 198 click 1 sleep 1 mousemove 198 214 click 1 sleep 3.5 "
    "mousemove 190 226 click 1 sleep 1.3 mousemove 214 210 click 1 sleep 1.3 "
    "mousemove 246 206 click 1 sleep 1.3 mousemove 294 206 click 1 sleep 1.3 "
    "mousemove 318 254 click 1";

/// The iceberg is pulled until it grows an igloo, the igloo is opened and the ball inside is held until it
/// fills.
constexpr std::string_view PLAY_I =
    "sleep 2 mousemove 254 182 mousedown 1 sleep 0.05 mouseup 1 sleep 1.02 mousemove 254 158 "
    "mousedown 1 sleep 0.02 mouseup 1 sleep 4.75 mousemove 238 302 mousedown 1 sleep 0.05 mousemove "
    "243 304 sleep 0.05 mousemove 249 307 sleep 0.05 mousemove 254 309 sleep 0.05 mousemove 260 312 "
    "sleep 0.05 mousemove 265 314 sleep 0.05 mousemove 270 316 sleep 0.05 mousemove 276 319 sleep "
    "0.05 mousemove 281 321 sleep 0.02 mousemove 283 322 sleep 0.02 mouseup 1 sleep 20.02 mousemove "
    "238 122 mousedown 1 sleep 0.05 mouseup 1 sleep 2.05 mousemove 282 194 mousedown 1 sleep 0.05 "
    "mouseup 1 sleep 1.65 mousemove 206 192 mousedown 1 sleep 0.05 mousemove 216 192 sleep 0.05 "
    "mousemove 226 192 sleep 0.05 mousemove 235 192 sleep 0.05 mousemove 245 192 sleep 0.05 "
    "mousemove 255 192 sleep 0.05 mousemove 264 192 sleep 0.05 mousemove 274 192 sleep 0.05 "
    "mousemove 284 192 sleep 0.05 mousemove 294 192 sleep 0.05 mousemove 304 192 sleep 0.05 "
    "mousemove 313 192 sleep 0.05 mousemove 323 192 sleep 0.05 mousemove 333 192 sleep 0.02 "
    "mousemove 336 192 sleep 0.02 mouseup 1 sleep 2.28 mousemove 234 254 mousedown 1 sleep 0.05 "
    "mouseup 1 sleep 5.02 mousemove 230 250 mousedown 1 sleep 1.83 mousemove 235 247 sleep 0.05 "
    "mousemove 250 238 sleep 0.05 mousemove 265 229 sleep 0.05 mousemove 280 220 sleep 0.05 "
    "mousemove 295 211 sleep 0.05 mousemove 310 202 sleep 0.05 mousemove 325 193 sleep 0.02 "
    "mousemove 330 190 sleep 0.02 mouseup 1";

/// The J is tugged until it snaps three times and becomes a juggler, who is left to catch every ball once.
constexpr std::string_view PLAY_J =
    "sleep 2 mousemove 298 202 mousedown 1 sleep 0.05 mouseup 1 sleep 1.02 mousemove 246 274 "
    "mousedown 1 sleep 0.02 mouseup 1 sleep 0.08 mousemove 301 142 mousedown 1 sleep 0.05 mousemove "
    "339 142 sleep 0.05 mousemove 377 142 sleep 0.05 mousemove 415 142 sleep 0.05 mousemove 453 142 "
    "sleep 0.05 mousemove 491 142 sleep 0.27 mouseup 1 sleep 0.85 mousemove 301 142 mousedown 1 "
    "sleep 0.05 mousemove 339 142 sleep 0.05 mousemove 377 142 sleep 0.05 mousemove 415 142 sleep "
    "0.05 mousemove 453 142 sleep 0.05 mousemove 491 142 sleep 0.27 mouseup 1 sleep 0.85 mousemove "
    "301 142 mousedown 1 sleep 0.05 mousemove 339 142 sleep 0.05 mousemove 377 142 sleep 0.05 "
    "mousemove 415 142 sleep 0.05 mousemove 453 142 sleep 0.05 mousemove 491 142 sleep 0.27 mouseup "
    "1 sleep 7.75";

/// The three jellyfish are opened, and one is led away by its tails.
constexpr std::string_view PLAY_JELLYFISH =
    "sleep 2 mousemove 250 106 mousedown 1 sleep 0.05 mouseup 1 sleep 1.02 mousemove 162 186 "
    "mousedown 1 sleep 0.05 mouseup 1 sleep 0.02 mousemove 278 258 mousedown 1 sleep 0.05 mouseup 1 "
    "sleep 4.88 mousemove 314 310 mousedown 1 sleep 0.05 mousemove 316 300 sleep 0.05 mousemove 318 "
    "291 sleep 0.05 mousemove 320 281 sleep 0.05 mousemove 322 271 sleep 0.05 mousemove 324 262 "
    "sleep 0.05 mousemove 327 252 sleep 0.05 mousemove 329 242 sleep 0.05 mousemove 331 233 sleep "
    "0.05 mousemove 333 223 sleep 0.05 mousemove 335 214 sleep 0.05 mousemove 337 204 sleep 0.05 "
    "mousemove 339 194 sleep 0.05 mousemove 341 185 sleep 0.05 mousemove 343 175 sleep 0.05 "
    "mousemove 346 165 sleep 0.05 mousemove 348 156 sleep 0.05 mousemove 350 146 sleep 0.05 "
    "mousemove 352 136 sleep 0.05 mousemove 354 127 sleep 0.05 mousemove 356 117 sleep 0.02 mouseup "
    "1";

/// The kettle, the knight and the kaleidoscope, which the right arrow leans over for two seconds and the down
/// arrow then lays flat for two more.
constexpr std::string_view PLAY_K =
    "sleep 2 mousemove 210 198 mousedown 1 sleep 0.05 mouseup 1 sleep 1.23 mousemove 218 202 "
    "mousedown 1 sleep 0.05 mouseup 1 sleep 3.82 mousemove 226 242 mousedown 1 sleep 1.18 mouseup 1 "
    "sleep 1.52 mousemove 226 118 mousedown 1 sleep 0.05 mousemove 226 110 sleep 0.05 mousemove 226 "
    "102 sleep 0.05 mousemove 226 93 sleep 0.05 mousemove 226 85 sleep 0.05 mousemove 226 77 sleep "
    "0.05 mousemove 226 68 sleep 0.03 mousemove 226 63 sleep 1.02 mouseup 1 sleep 2.02 mousemove 226 "
    "242 mousedown 1 sleep 0.05 mouseup 1 sleep 0.02 mousemove 350 222 mousedown 1 sleep 0.52 "
    "mouseup 1 sleep 5.77 mousemove 234 190 mousedown 1 sleep 0.05 mouseup 1 sleep 0.02 mousemove "
    "318 234 mousedown 1 sleep 0.05 mousemove 318 220 sleep 0.05 mousemove 318 206 sleep 0.05 "
    "mousemove 318 191 sleep 0.05 mousemove 318 177 sleep 0.05 mousemove 318 163 sleep 0.05 "
    "mousemove 318 148 sleep 0.03 mousemove 318 139 sleep 1.85 mouseup 1 sleep 2.02 mousemove 238 74 "
    "mousedown 1 sleep 0.05 mousemove 242 70 sleep 0.05 mousemove 247 65 sleep 0.05 mousemove 252 60 "
    "sleep 0.05 mousemove 256 56 sleep 0.05 mousemove 260 52 sleep 0.05 mousemove 265 47 sleep 0.03 "
    "mousemove 268 44 sleep 0.18 mouseup 1 sleep 0.43 mousemove 294 82 mousedown 1 sleep 0.05 "
    "mouseup 1 sleep 0.43 mousemove 186 58 mousedown 1 sleep 0.05 mouseup 1 sleep 0.43 mousemove 326 "
    "62 mousedown 1 sleep 0.05 mouseup 1 sleep 0.43 mousemove 238 34 mousedown 1 sleep 0.05 mouseup "
    "1 sleep 0.43 mousemove 298 46 mousedown 1 sleep 0.05 mouseup 1 sleep 0.43 mousemove 270 66 "
    "mousedown 1 sleep 0.05 mouseup 1 sleep 4.52 mousemove 356 192 mousedown 1 sleep 0.05 mousemove "
    "331 217 sleep 0.05 mousemove 306 242 sleep 0.05 mousemove 281 267 sleep 0.05 mousemove 256 292 "
    "sleep 0.05 mousemove 231 267 sleep 0.05 mousemove 206 242 sleep 0.05 mousemove 181 217 sleep "
    "0.05 mousemove 156 192 sleep 0.05 mousemove 181 167 sleep 0.05 mousemove 206 142 sleep 0.05 "
    "mousemove 231 117 sleep 0.05 mousemove 256 92 sleep 0.05 mousemove 281 117 sleep 0.05 mousemove "
    "306 142 sleep 0.05 mousemove 331 167 sleep 0.05 mousemove 356 192 sleep 0.05 mousemove 331 217 "
    "sleep 0.05 mousemove 306 242 sleep 0.05 mousemove 281 267 sleep 0.05 mousemove 256 292 sleep "
    "0.05 mousemove 231 267 sleep 0.05 mousemove 206 242 sleep 0.05 mousemove 181 217 sleep 0.05 "
    "mousemove 156 192 sleep 0.05 mousemove 181 167 sleep 0.05 mousemove 206 142 sleep 0.05 "
    "mousemove 231 117 sleep 0.05 mousemove 256 92 sleep 0.05 mousemove 281 117 sleep 0.05 mousemove "
    "306 142 sleep 0.05 mousemove 331 167 sleep 0.05 mousemove 356 192 sleep 0.02 mouseup 1 sleep "
    "1.98 keydown Right sleep 2 keyup Right keydown Down sleep 2 keyup Down";

/// The log is launched and dragged, the lazy L's dream is touched, and the loop is drawn twice.
constexpr std::string_view PLAY_L =
    "sleep 2 mousemove 226 266 mousedown 1 sleep 0.05 mouseup 1 sleep 1.4 mousemove 222 266 "
    "mousedown 1 sleep 0.05 mouseup 1 sleep 4.52 mousemove 98 238 mousedown 1 sleep 0.05 mousemove "
    "106 238 sleep 0.05 mousemove 113 238 sleep 0.05 mousemove 120 238 sleep 0.05 mousemove 128 238 "
    "sleep 0.05 mousemove 136 238 sleep 0.05 mousemove 143 238 sleep 0.05 mousemove 150 238 sleep "
    "0.05 mousemove 158 238 sleep 0.05 mousemove 166 238 sleep 0.05 mousemove 173 238 sleep 0.05 "
    "mousemove 180 238 sleep 0.05 mousemove 188 238 sleep 0.05 mousemove 196 238 sleep 0.02 "
    "mousemove 198 238 sleep 0.02 mouseup 1 sleep 6.2 mousemove 226 214 mousedown 1 sleep 0.05 "
    "mouseup 1 sleep 1.93 mousemove 238 126 mousedown 1 sleep 0.05 mouseup 1 sleep 4.98 mousemove "
    "256 162 mousedown 1 sleep 0.05 mousemove 262 162 sleep 0.05 mousemove 268 162 sleep 0.05 "
    "mousemove 273 162 sleep 0.05 mousemove 279 162 sleep 0.05 mousemove 285 162 sleep 0.05 "
    "mousemove 291 162 sleep 0.05 mousemove 296 162 sleep 0.05 mousemove 302 162 sleep 0.05 "
    "mousemove 308 162 sleep 0.05 mousemove 314 162 sleep 0.05 mousemove 319 162 sleep 0.05 "
    "mousemove 325 162 sleep 0.05 mousemove 331 162 sleep 0.05 mousemove 337 162 sleep 0.05 "
    "mousemove 342 162 sleep 0.05 mousemove 348 162 sleep 0.05 mousemove 354 162 sleep 0.05 "
    "mousemove 360 162 sleep 0.03 mousemove 364 162 sleep 0.02 mouseup 1 sleep 5.92 mousemove 256 67 "
    "mousedown 1 sleep 0.05 mousemove 265 67 sleep 0.05 mousemove 275 67 sleep 0.05 mousemove 284 67 "
    "sleep 0.05 mousemove 294 67 sleep 0.05 mousemove 303 67 sleep 0.05 mousemove 312 67 sleep 0.05 "
    "mousemove 322 67 sleep 0.05 mousemove 331 67 sleep 0.05 mousemove 340 67 sleep 0.05 mousemove "
    "350 67 sleep 0.05 mousemove 359 67 sleep 0.05 mousemove 368 67 sleep 0.05 mousemove 378 67 "
    "sleep 0.02 mousemove 381 67 sleep 0.02 mouseup 1";

/// The M marches on its stems and fattens into a furry monster, whose mouth is opened.
constexpr std::string_view PLAY_M =
    "sleep 2 "
    "mousemove 318 162 mousedown 1 sleep 0.05 mouseup 1 sleep 1.25 "
    "mousemove 230 206 mousedown 1 sleep 0.6 mouseup 1 sleep 9.43 "
    "mousemove 214 218 mousedown 1 sleep 0.05 mouseup 1 sleep 1.93 "
    "mousemove 234 246 mousedown 1 sleep 0.52 mouseup 1 sleep 0.35 "
    "mousemove 242 246 mousedown 1 sleep 0.05 mouseup 1 sleep 2.05 "
    "mousemove 350 70 mousedown 1 sleep 0.02 mousemove 353 72 sleep 0.05 mousemove 362 78 "
    "sleep 0.05 mousemove 371 84 sleep 0.05 mousemove 380 90 sleep 0.02 mouseup 1 sleep 0.35 "
    "mousemove 250 202 mousedown 1 sleep 0.02 mousemove 245 200 sleep 0.05 mousemove 230 195 "
    "sleep 0.05 mousemove 215 190 sleep 0.05 mousemove 200 185 sleep 0.05 mousemove 198 182 "
    "sleep 0.05 mousemove 223 182 sleep 0.05 mousemove 248 182 sleep 0.05 mousemove 273 182 "
    "sleep 0.03 mousemove 290 182 sleep 0.02 mouseup 1";

/// Neighbours open the windows of the N, its nose is pulled out and its neck nods.
constexpr std::string_view PLAY_N =
    "sleep 2 "
    "mousemove 214 162 mousedown 1 sleep 0.05 mouseup 1 sleep 0.57 "
    "mousemove 184 147 mousedown 1 sleep 0.05 mouseup 1 sleep 0.85 "
    "mousemove 184 246 mousedown 1 sleep 0.05 mouseup 1 sleep 0.02 "
    "mousemove 244 200 mousedown 1 sleep 0.05 mouseup 1 sleep 0.02 "
    "mousemove 306 158 mousedown 1 sleep 0.05 mouseup 1 sleep 0.02 "
    "mousemove 306 260 mousedown 1 sleep 0.05 mouseup 1 sleep 5.03 "
    "mousemove 154 146 mousedown 1 sleep 0.02 mousemove 155 145 sleep 0.17 mousemove 168 135 "
    "sleep 0.15 mousemove 179 126 sleep 0.02 mouseup 1 sleep 0.52 "
    "mousemove 286 162 mousedown 1 sleep 0.02 mousemove 285 163 sleep 0.17 mousemove 275 170 "
    "sleep 0.15 mousemove 266 177 sleep 0.02 mouseup 1 sleep 1.87 "
    "mousemove 350 230 mousedown 1 sleep 0.28 mouseup 1 sleep 1.65 "
    "mousemove 222 266 mousedown 1 sleep 0.05 mouseup 1 sleep 1.87 "
    "mousemove 226 122 mousedown 1 sleep 0.02 mousemove 228 122 sleep 0.17 mousemove 248 122 "
    "sleep 0.15 mousemove 266 122 sleep 0.02 mouseup 1 sleep 0.68 "
    "mousemove 234 110 mousedown 1 sleep 0.02 mousemove 234 108 sleep 0.17 mousemove 234 88 "
    "sleep 0.15 mousemove 234 70 sleep 0.02 mouseup 1";

/// The orange is thrown and pressed, mars and jupiter are dragged, and the ostrich is poked.
constexpr std::string_view PLAY_O =
    "sleep 2 mousemove 326 202 mousedown 1 sleep 0.05 mouseup 1 sleep 0.73 mousemove 186 222 "
    "mousedown 1 sleep 0.05 mouseup 1 sleep 1.47 mousemove 230 262 mousedown 1 sleep 0.05 mousemove "
    "230 251 sleep 0.05 mousemove 230 240 sleep 0.05 mousemove 230 228 sleep 0.05 mousemove 230 217 "
    "sleep 0.05 mousemove 230 206 sleep 0.05 mousemove 230 194 sleep 0.05 mousemove 238 187 sleep "
    "0.05 mousemove 260 187 sleep 0.05 mousemove 282 187 sleep 0.05 mousemove 305 187 sleep 0.02 "
    "mouseup 1 sleep 0.35 mousemove 430 246 mousedown 1 sleep 0.05 mousemove 430 255 sleep 0.05 "
    "mousemove 430 264 sleep 0.05 mousemove 430 273 sleep 0.05 mousemove 430 282 sleep 0.05 "
    "mousemove 430 291 sleep 0.05 mousemove 430 300 sleep 0.03 mousemove 430 306 sleep 0.18 mouseup "
    "1 sleep 0.52 mousemove 430 190 mousedown 1 sleep 0.05 mousemove 415 182 sleep 0.05 mousemove "
    "400 175 sleep 0.05 mousemove 385 168 sleep 0.05 mousemove 370 160 sleep 0.02 mouseup 1 sleep "
    "3.35 mousemove 426 182 mousedown 1 sleep 0.05 mousemove 426 176 sleep 0.05 mousemove 426 171 "
    "sleep 0.05 mousemove 426 165 sleep 0.05 mousemove 426 160 sleep 0.05 mousemove 426 154 sleep "
    "0.05 mousemove 426 148 sleep 0.05 mousemove 426 143 sleep 0.05 mousemove 426 137 sleep 0.05 "
    "mousemove 426 131 sleep 0.05 mousemove 426 126 sleep 0.05 mousemove 426 120 sleep 0.05 "
    "mousemove 426 114 sleep 0.05 mousemove 426 109 sleep 0.02 mousemove 426 107 sleep 0.02 mouseup "
    "1 sleep 7.87 mousemove 254 150 mousedown 1 sleep 0.05 mousemove 249 156 sleep 0.05 mousemove "
    "244 162 sleep 0.05 mousemove 239 168 sleep 0.05 mousemove 234 174 sleep 0.05 mousemove 229 180 "
    "sleep 0.05 mousemove 224 186 sleep 0.05 mousemove 219 192 sleep 0.05 mousemove 214 198 sleep "
    "0.05 mousemove 209 204 sleep 0.05 mousemove 204 210 sleep 0.02 mouseup 1 sleep 18.67 mousemove "
    "318 294 mousedown 1 sleep 0.05 mousemove 312 286 sleep 0.05 mousemove 306 279 sleep 0.05 "
    "mousemove 300 272 sleep 0.05 mousemove 294 264 sleep 0.05 mousemove 288 256 sleep 0.05 "
    "mousemove 282 249 sleep 0.05 mousemove 276 242 sleep 0.05 mousemove 270 234 sleep 0.05 "
    "mousemove 264 226 sleep 0.05 mousemove 258 219 sleep 0.02 mouseup 1 sleep 1.18 mousemove 190 "
    "154 mousedown 1 sleep 0.05 mouseup 1 sleep 0.68 mousemove 202 218 mousedown 1 sleep 0.05 "
    "mousemove 206 216 sleep 0.05 mousemove 211 214 sleep 0.05 mousemove 216 211 sleep 0.05 "
    "mousemove 220 209 sleep 0.05 mousemove 224 207 sleep 0.05 mousemove 229 204 sleep 0.03 "
    "mousemove 232 203 sleep 0.02 mouseup 1";

/// The P opens into a wheel of paper pages, which is spun, and the marching band is dressed.
constexpr std::string_view PLAY_P =
    "sleep 2 "
    "mousemove 214 214 mousedown 1 sleep 0.05 mouseup 1 sleep 1.23 "
    "mousemove 214 206 mousedown 1 sleep 0.05 mouseup 1 sleep 2.38 "
    "mousemove 350 206 mousedown 1 sleep 0.02 mousemove 348 206 sleep 0.17 mousemove 332 206 "
    "sleep 0.17 mousemove 315 206 sleep 0.17 mousemove 298 206 sleep 0.17 mousemove 282 206 "
    "sleep 0.17 mousemove 265 206 sleep 0.15 mousemove 250 206 sleep 0.02 mouseup 1 sleep 10.05 "
    "mousemove 306 182 mousedown 1 sleep 0.02 mousemove 306 184 sleep 0.17 mousemove 306 210 "
    "sleep 0.17 mousemove 306 234 sleep 0.17 mousemove 306 260 sleep 0.15 mousemove 306 282 "
    "sleep 0.02 mouseup 1 sleep 0.35 "
    "mousemove 254 194 mousedown 1 sleep 0.05 mouseup 1 sleep 9.78 "
    "mousemove 266 162 mousedown 1 sleep 0.02 mousemove 266 161 sleep 0.17 mousemove 270 147 "
    "sleep 0.17 mousemove 273 134 sleep 0.15 mousemove 276 122 sleep 0.02 mouseup 1 sleep 0.18 "
    "mousemove 250 298 mousedown 1 sleep 0.05 mouseup 1 sleep 0.03 "
    "mousemove 378 238 mousedown 1 sleep 0.05 mouseup 1 sleep 0.22 "
    "mousemove 330 318 mousedown 1 sleep 0.05 mouseup 1 sleep 0.05 "
    "mousemove 266 166 mousedown 1 sleep 0.35 mouseup 1";

/// The Q quacks until the herd answers and quakes apart, and each patch is laid in the quilt.
constexpr std::string_view PLAY_Q =
    "sleep 2 mousemove 310 254 mousedown 1 sleep 0.05 mouseup 1 sleep 0.57 mousemove 242 270 mousedown "
    "1 sleep 0.05 mouseup 1 sleep 8.73 mousemove 302 146 mousedown 1 sleep 0.05 mouseup 1 sleep 0.7 "
    "mousemove 454 286 mousedown 1 sleep 0.05 mouseup 1 sleep 0.7 mousemove 302 146 mousedown 1 sleep "
    "0.05 mouseup 1 sleep 0.7 mousemove 42 250 mousedown 1 sleep 0.05 mouseup 1 sleep 0.7 mousemove "
    "302 146 mousedown 1 sleep 0.05 mouseup 1 sleep 0.7 mousemove 306 146 mousedown 1 sleep 0.05 "
    "mouseup 1 sleep 4.45 mousemove 310 254 mousedown 1 sleep 0.02 mouseup 1 sleep 0.93 mousemove 298 "
    "62 mousedown 1 sleep 0.02 mouseup 1 sleep 0.75 mousemove 122 194 mousedown 1 sleep 0.05 mousemove "
    "126 174 sleep 0.05 mousemove 131 154 sleep 0.05 mousemove 135 134 sleep 0.05 mousemove 140 114 "
    "sleep 0.05 mousemove 144 94 sleep 0.05 mousemove 149 74 sleep 0.03 mousemove 152 60 sleep 0.18 "
    "mouseup 1 sleep 0.55 mousemove 214 286 mousedown 1 sleep 0.05 mousemove 214 253 sleep 0.05 "
    "mousemove 215 219 sleep 0.05 mousemove 215 186 sleep 0.05 mousemove 216 152 sleep 0.05 mousemove "
    "216 119 sleep 0.05 mousemove 216 86 sleep 0.03 mousemove 216 64 sleep 0.18 mouseup 1 sleep 0.22 "
    "mousemove 338 298 mousedown 1 sleep 0.05 mousemove 329 264 sleep 0.05 mousemove 320 229 sleep "
    "0.05 mousemove 311 194 sleep 0.05 mousemove 302 160 sleep 0.05 mousemove 293 126 sleep 0.05 "
    "mousemove 284 91 sleep 0.03 mousemove 278 68 sleep 0.18 mouseup 1 sleep 0.22 mousemove 394 290 "
    "mousedown 1 sleep 0.05 mousemove 386 257 sleep 0.05 mousemove 378 223 sleep 0.05 mousemove 370 "
    "190 sleep 0.05 mousemove 362 156 sleep 0.05 mousemove 355 123 sleep 0.05 mousemove 347 90 sleep "
    "0.03 mousemove 342 68 sleep 0.18 mouseup 1 sleep 0.22 mousemove 158 354 mousedown 1 sleep 0.05 "
    "mousemove 157 320 sleep 0.05 mousemove 156 286 sleep 0.05 mousemove 156 251 sleep 0.05 mousemove "
    "155 217 sleep 0.05 mousemove 154 183 sleep 0.05 mousemove 153 149 sleep 0.03 mousemove 152 126 "
    "sleep 0.18 mouseup 1 sleep 0.22 mousemove 210 290 mousedown 1 sleep 0.05 mousemove 211 266 sleep "
    "0.05 mousemove 212 242 sleep 0.05 mousemove 213 218 sleep 0.05 mousemove 214 193 sleep 0.05 "
    "mousemove 216 169 sleep 0.05 mousemove 217 145 sleep 0.03 mousemove 218 129 sleep 0.18 mouseup 1 "
    "sleep 0.22 mousemove 298 362 mousedown 1 sleep 0.05 mousemove 295 327 sleep 0.05 mousemove 293 "
    "293 sleep 0.05 mousemove 290 258 sleep 0.05 mousemove 288 223 sleep 0.05 mousemove 285 188 sleep "
    "0.05 mousemove 283 154 sleep 0.03 mousemove 281 130 sleep 0.18 mouseup 1 sleep 0.22 mousemove 362 "
    "294 mousedown 1 sleep 0.05 mousemove 360 269 sleep 0.05 mousemove 357 244 sleep 0.05 mousemove "
    "355 220 sleep 0.05 mousemove 353 195 sleep 0.05 mousemove 350 170 sleep 0.05 mousemove 348 145 "
    "sleep 0.03 mousemove 346 128 sleep 0.18 mouseup 1 sleep 0.22 mousemove 98 290 mousedown 1 sleep "
    "0.05 mousemove 106 275 sleep 0.05 mousemove 115 261 sleep 0.05 mousemove 123 246 sleep 0.05 "
    "mousemove 131 232 sleep 0.05 mousemove 140 217 sleep 0.05 mousemove 148 203 sleep 0.03 mousemove "
    "154 193 sleep 0.18 mouseup 1 sleep 0.22 mousemove 246 330 mousedown 1 sleep 0.05 mousemove 242 "
    "310 sleep 0.05 mousemove 238 290 sleep 0.05 mousemove 234 269 sleep 0.05 mousemove 230 249 sleep "
    "0.05 mousemove 226 229 sleep 0.05 mousemove 222 208 sleep 0.03 mousemove 219 195 sleep 0.18 "
    "mouseup 1 sleep 0.22 mousemove 278 290 mousedown 1 sleep 0.05 mousemove 279 276 sleep 0.05 "
    "mousemove 280 261 sleep 0.05 mousemove 281 247 sleep 0.05 mousemove 282 232 sleep 0.05 mousemove "
    "283 218 sleep 0.05 mousemove 284 204 sleep 0.03 mousemove 284 194 sleep 0.18 mouseup 1 sleep 0.22 "
    "mousemove 386 362 mousedown 1 sleep 0.05 mousemove 381 336 sleep 0.05 mousemove 376 311 sleep "
    "0.05 mousemove 370 285 sleep 0.05 mousemove 365 260 sleep 0.05 mousemove 360 234 sleep 0.05 "
    "mousemove 355 209 sleep 0.03 mousemove 352 192 sleep 0.18 mouseup 1 sleep 0.22 mousemove 122 326 "
    "mousedown 1 sleep 0.05 mousemove 127 316 sleep 0.05 mousemove 132 307 sleep 0.05 mousemove 136 "
    "297 sleep 0.05 mousemove 141 288 sleep 0.05 mousemove 146 278 sleep 0.05 mousemove 151 268 sleep "
    "0.03 mousemove 154 262 sleep 0.18 mouseup 1 sleep 0.22 mousemove 210 326 mousedown 1 sleep 0.05 "
    "mousemove 212 316 sleep 0.05 mousemove 213 307 sleep 0.05 mousemove 215 297 sleep 0.05 mousemove "
    "217 287 sleep 0.05 mousemove 218 278 sleep 0.05 mousemove 220 268 sleep 0.03 mousemove 221 262 "
    "sleep 0.18 mouseup 1 sleep 0.22 mousemove 302 326 mousedown 1 sleep 0.05 mousemove 300 316 sleep "
    "0.05 mousemove 298 306 sleep 0.05 mousemove 296 296 sleep 0.05 mousemove 294 286 sleep 0.05 "
    "mousemove 292 276 sleep 0.05 mousemove 290 266 sleep 0.03 mousemove 289 259 sleep 0.18 mouseup 1 "
    "sleep 0.22 mousemove 390 326 mousedown 1 sleep 0.05 mousemove 385 316 sleep 0.05 mousemove 380 "
    "305 sleep 0.05 mousemove 374 295 sleep 0.05 mousemove 369 285 sleep 0.05 mousemove 364 274 sleep "
    "0.05 mousemove 359 264 sleep 0.03 mousemove 356 257 sleep 0.18 mouseup 1";

/// The R brings the rain and becomes a wind-up robot, which is wound up.
constexpr std::string_view PLAY_R = "sleep 2 "
                                    "mousemove 210 206 mousedown 1 sleep 0.05 mouseup 1 sleep 1.23 "
                                    "mousemove 214 202 mousedown 1 sleep 0.05 mouseup 1 sleep 4.05 "
                                    "mousemove 222 226 mousedown 1 sleep 0.05 mouseup 1 sleep 0.18 "
                                    "mousemove 222 226 mousedown 1 sleep 0.05 mouseup 1 sleep 0.18 "
                                    "mousemove 222 226 mousedown 1 sleep 0.05 mouseup 1 sleep 2.3 "
                                    "mousemove 238 214 mousedown 1 sleep 0.05 mouseup 1";

/// Both socks are freed and drawn tight, and the same finger drags the snake away and round.
constexpr std::string_view SOCKS_AND_SNAKE =
    "sleep 2 mousemove 254 206 mousedown 1 sleep 0.05 mouseup 1 sleep 1.02 mousemove 261 117 "
    "mousedown 1 sleep 0.18 mouseup 1 sleep 1.58 mousemove 256 242 mousedown 1 sleep 0.05 mouseup 1 "
    "sleep 1.18 mousemove 254 198 mousedown 1 sleep 0.05 mousemove 259 201 sleep 0.05 mousemove 264 "
    "205 sleep 0.05 mousemove 269 208 sleep 0.2 mousemove 266 209 sleep 0.05 mousemove 258 213 sleep "
    "0.05 mousemove 250 216 sleep 0.05 mousemove 241 220 sleep 0.05 mousemove 233 223 sleep 0.05 "
    "mousemove 225 227 sleep 0.05 mousemove 217 230 sleep 0.05 mousemove 208 234 sleep 0.05 "
    "mousemove 200 238 sleep 0.05 mousemove 192 241 sleep 0.05 mousemove 183 245 sleep 0.05 "
    "mousemove 175 248 sleep 0.05 mousemove 167 252 sleep 0.05 mousemove 159 255 sleep 0.05 "
    "mousemove 150 259 sleep 0.05 mousemove 142 262 sleep 0.05 mousemove 134 266 sleep 0.05 "
    "mousemove 134 268 sleep 0.05 mousemove 137 270 sleep 0.05 mousemove 141 272 sleep 0.05 "
    "mousemove 145 274 sleep 0.05 mousemove 148 276 sleep 0.05 mousemove 152 278 sleep 0.05 "
    "mousemove 156 280 sleep 0.05 mousemove 160 281 sleep 0.05 mousemove 164 283 sleep 0.05 "
    "mousemove 167 285 sleep 0.05 mousemove 171 287 sleep 0.05 mousemove 175 289 sleep 0.05 "
    "mousemove 178 291 sleep 0.05 mousemove 179 290 sleep 0.05 mousemove 172 285 sleep 0.05 "
    "mousemove 166 280 sleep 0.05 mousemove 160 274 sleep 0.05 mousemove 153 269 sleep 0.05 "
    "mousemove 147 264 sleep 0.05 mousemove 141 259 sleep 0.05 mousemove 134 254 sleep 0.05 "
    "mousemove 128 248 sleep 0.05 mousemove 122 243 sleep 0.05 mousemove 115 238 sleep 0.05 "
    "mousemove 109 232 sleep 0.05 mousemove 102 227 sleep 0.05 mousemove 96 222 sleep 0.05 mousemove "
    "100 218 sleep 0.05 mousemove 104 213 sleep 0.05 mousemove 107 208 sleep 0.05 mousemove 111 204 "
    "sleep 0.05 mousemove 115 200 sleep 0.05 mousemove 118 195 sleep 0.05 mousemove 122 190 sleep "
    "0.05 mousemove 126 186 sleep 0.05 mousemove 130 182 sleep 0.03 mousemove 132 178";

/// One of the snake's rounds, down to the left, far to the left and back up, with the finger down.
constexpr std::string_view SNAKE_ROUND =
    "sleep 0.02 mousemove 134 177 sleep 0.05 mousemove 137 172 sleep 0.05 mousemove 141 168 sleep "
    "0.05 mousemove 145 164 sleep 0.05 mousemove 148 168 sleep 0.05 mousemove 150 178 sleep 0.05 "
    "mousemove 153 188 sleep 0.05 mousemove 156 198 sleep 0.05 mousemove 158 208 sleep 0.05 "
    "mousemove 161 217 sleep 0.05 mousemove 164 227 sleep 0.05 mousemove 166 237 sleep 0.05 "
    "mousemove 169 246 sleep 0.05 mousemove 171 256 sleep 0.05 mousemove 174 266 sleep 0.05 "
    "mousemove 177 276 sleep 0.05 mousemove 179 286 sleep 0.05 mousemove 179 290 sleep 0.05 "
    "mousemove 172 285 sleep 0.05 mousemove 166 280 sleep 0.05 mousemove 160 274 sleep 0.05 "
    "mousemove 153 269 sleep 0.05 mousemove 147 264 sleep 0.05 mousemove 141 259 sleep 0.05 "
    "mousemove 134 254 sleep 0.05 mousemove 128 248 sleep 0.05 mousemove 122 243 sleep 0.05 "
    "mousemove 115 238 sleep 0.05 mousemove 109 232 sleep 0.05 mousemove 102 227 sleep 0.05 "
    "mousemove 96 222 sleep 0.05 mousemove 100 218 sleep 0.05 mousemove 104 213 sleep 0.05 mousemove "
    "107 208 sleep 0.05 mousemove 111 204 sleep 0.05 mousemove 115 200 sleep 0.05 mousemove 118 195 "
    "sleep 0.05 mousemove 122 190 sleep 0.05 mousemove 126 186 sleep 0.05 mousemove 130 182 sleep "
    "0.03 mousemove 132 178";

/// The finger waits for the shadow, leads it on and lets go once it has risen.
constexpr std::string_view SHADOW =
    "sleep 0.02 mousemove 134 177 sleep 0.05 mousemove 137 172 sleep 0.05 mousemove 141 168 sleep "
    "0.05 mousemove 145 164 sleep 2.07 mousemove 147 166 sleep 0.05 mousemove 151 179 sleep 0.05 "
    "mousemove 154 192 sleep 0.05 mousemove 158 205 sleep 0.05 mousemove 161 218 sleep 0.05 "
    "mousemove 165 231 sleep 0.05 mousemove 168 244 sleep 0.05 mousemove 172 257 sleep 0.05 "
    "mousemove 175 270 sleep 0.05 mousemove 179 283 sleep 0.05 mousemove 178 290 sleep 0.05 "
    "mousemove 170 283 sleep 0.05 mousemove 161 276 sleep 0.05 mousemove 153 269 sleep 0.05 "
    "mousemove 144 262 sleep 0.05 mousemove 136 255 sleep 0.05 mousemove 127 248 sleep 0.05 "
    "mousemove 119 241 sleep 0.05 mousemove 110 234 sleep 0.05 mousemove 102 227 sleep 0.63 "
    "mousemove 97 220 sleep 0.05 mousemove 101 216 sleep 0.05 mousemove 105 212 sleep 0.05 mousemove "
    "108 207 sleep 0.05 mousemove 112 202 sleep 0.05 mousemove 116 198 sleep 0.05 mousemove 120 194 "
    "sleep 0.05 mousemove 124 189 sleep 0.05 mousemove 127 184 sleep 0.05 mousemove 131 180 sleep "
    "0.05 mousemove 135 176 sleep 0.05 mousemove 138 171 sleep 0.05 mousemove 142 166 sleep 0.05 "
    "mousemove 146 162 sleep 3.75 mouseup 1";

/// The snake is led five times round before the shadow comes.
inline const std::string PLAY_S = withRepeats(SOCKS_AND_SNAKE, SNAKE_ROUND, 5, SHADOW);

/// Each bulb of the tree is touched and dragged: the tongue, the tassels, the tambourine, the telescope and
/// the table.
constexpr std::string_view PLAY_T =
    "sleep 2 mousemove 254 138 mousedown 1 sleep 0.05 mouseup 1 sleep 1.23 mousemove 254 130 "
    "mousedown 1 sleep 0.05 mouseup 1 sleep 5.97 mousemove 170 158 mousedown 1 sleep 0.05 mouseup 1 "
    "sleep 1.88 mousemove 130 186 mousedown 1 sleep 0.05 mousemove 138 189 sleep 0.05 mousemove 145 "
    "192 sleep 0.05 mousemove 152 195 sleep 0.05 mousemove 160 198 sleep 0.05 mousemove 168 201 "
    "sleep 0.05 mousemove 175 204 sleep 0.05 mousemove 182 207 sleep 0.05 mousemove 190 210 sleep "
    "0.05 mousemove 198 213 sleep 0.05 mousemove 205 216 sleep 0.02 mouseup 1 sleep 1.02 mousemove "
    "62 206 mousedown 1 sleep 0.05 mouseup 1 sleep 1.88 mousemove 40 318 mousedown 1 sleep 0.05 "
    "mousemove 55 318 sleep 0.05 mousemove 70 318 sleep 0.05 mousemove 85 318 sleep 0.05 mousemove "
    "100 318 sleep 0.02 mouseup 1 sleep 0.18 mousemove 398 82 mousedown 1 sleep 0.05 mouseup 1 sleep "
    "1.88 mousemove 394 130 mousedown 1 sleep 0.05 mouseup 1 sleep 0.12 mousemove 154 58 mousedown 1 "
    "sleep 0.05 mouseup 1 sleep 1.88 mousemove 134 82 mousedown 1 sleep 0.05 mousemove 143 82 sleep "
    "0.05 mousemove 152 82 sleep 0.05 mousemove 161 82 sleep 0.05 mousemove 170 82 sleep 0.05 "
    "mousemove 179 82 sleep 0.05 mousemove 188 82 sleep 0.03 mousemove 194 82 sleep 0.02 mouseup 1 "
    "sleep 2.1 mousemove 418 202 mousedown 1 sleep 0.05 mouseup 1 sleep 1.88 mousemove 430 206 "
    "mousedown 1 sleep 0.05 mousemove 438 209 sleep 0.05 mousemove 445 212 sleep 0.05 mousemove 452 "
    "215 sleep 0.05 mousemove 460 218 sleep 0.05 mousemove 468 221 sleep 0.05 mousemove 475 224 "
    "sleep 0.05 mousemove 482 227 sleep 0.05 mousemove 490 230 sleep 0.05 mousemove 498 233 sleep "
    "0.05 mousemove 505 236 sleep 0.18 mouseup 1";

/// The U is dressed, upset, rolled till it cheers up, and pumps its umbrella until it floats away.
constexpr std::string_view PLAY_U =
    "sleep 2 mousemove 202 190 mousedown 1 sleep 0.05 mouseup 1 sleep 1.23 mousemove 278 270 "
    "mousedown 1 sleep 0.05 mouseup 1 sleep 1.72 mousemove 242 294 mousedown 1 sleep 0.05 mouseup 1 "
    "sleep 3.02 mousemove 198 262 mousedown 1 sleep 0.05 mousemove 205 262 sleep 0.05 mousemove 212 "
    "262 sleep 0.05 mousemove 218 262 sleep 0.05 mousemove 225 262 sleep 0.05 mousemove 232 262 "
    "sleep 0.05 mousemove 238 262 sleep 0.05 mousemove 245 262 sleep 0.05 mousemove 252 262 sleep "
    "0.05 mousemove 259 262 sleep 0.05 mousemove 266 262 sleep 0.05 mousemove 272 262 sleep 0.05 "
    "mousemove 279 262 sleep 0.05 mousemove 286 262 sleep 0.02 mousemove 288 262 sleep 0.02 mouseup "
    "1 sleep 0.02 mousemove 394 298 mousedown 1 sleep 0.05 mousemove 387 298 sleep 0.05 mousemove "
    "380 298 sleep 0.05 mousemove 374 298 sleep 0.05 mousemove 367 298 sleep 0.05 mousemove 360 298 "
    "sleep 0.05 mousemove 354 298 sleep 0.05 mousemove 347 298 sleep 0.05 mousemove 340 298 sleep "
    "0.05 mousemove 333 298 sleep 0.05 mousemove 326 298 sleep 0.05 mousemove 320 298 sleep 0.05 "
    "mousemove 313 298 sleep 0.05 mousemove 306 298 sleep 0.02 mousemove 304 298 sleep 0.02 mouseup "
    "1 sleep 0.02 mousemove 222 146 mousedown 1 sleep 0.05 mousemove 229 146 sleep 0.05 mousemove "
    "236 146 sleep 0.05 mousemove 242 146 sleep 0.05 mousemove 249 146 sleep 0.05 mousemove 256 146 "
    "sleep 0.05 mousemove 262 146 sleep 0.05 mousemove 269 146 sleep 0.05 mousemove 276 146 sleep "
    "0.05 mousemove 283 146 sleep 0.05 mousemove 290 146 sleep 0.05 mousemove 296 146 sleep 0.05 "
    "mousemove 303 146 sleep 0.05 mousemove 310 146 sleep 0.02 mousemove 312 146 sleep 0.02 mouseup "
    "1 sleep 0.02 mousemove 342 306 mousedown 1 sleep 0.05 mousemove 335 306 sleep 0.05 mousemove "
    "328 306 sleep 0.05 mousemove 322 306 sleep 0.05 mousemove 315 306 sleep 0.05 mousemove 308 306 "
    "sleep 0.05 mousemove 302 306 sleep 0.05 mousemove 295 306 sleep 0.05 mousemove 288 306 sleep "
    "0.05 mousemove 281 306 sleep 0.05 mousemove 274 306 sleep 0.05 mousemove 268 306 sleep 0.05 "
    "mousemove 261 306 sleep 0.05 mousemove 254 306 sleep 0.02 mousemove 252 306 sleep 0.02 mouseup "
    "1 sleep 0.02 mousemove 162 222 mousedown 1 sleep 0.05 mousemove 169 222 sleep 0.05 mousemove "
    "176 222 sleep 0.05 mousemove 182 222 sleep 0.05 mousemove 189 222 sleep 0.05 mousemove 196 222 "
    "sleep 0.05 mousemove 202 222 sleep 0.05 mousemove 209 222 sleep 0.05 mousemove 216 222 sleep "
    "0.05 mousemove 223 222 sleep 0.05 mousemove 230 222 sleep 0.05 mousemove 236 222 sleep 0.05 "
    "mousemove 243 222 sleep 0.05 mousemove 250 222 sleep 0.02 mousemove 252 222 sleep 0.02 mouseup "
    "1 sleep 0.02 mousemove 314 306 mousedown 1 sleep 0.05 mousemove 307 306 sleep 0.05 mousemove "
    "300 306 sleep 0.05 mousemove 294 306 sleep 0.05 mousemove 287 306 sleep 0.05 mousemove 280 306 "
    "sleep 0.05 mousemove 274 306 sleep 0.05 mousemove 267 306 sleep 0.05 mousemove 260 306 sleep "
    "0.05 mousemove 253 306 sleep 0.05 mousemove 246 306 sleep 0.05 mousemove 240 306 sleep 0.05 "
    "mousemove 233 306 sleep 0.05 mousemove 226 306 sleep 0.02 mousemove 224 306 sleep 0.02 mouseup "
    "1 sleep 0.02 mousemove 154 286 mousedown 1 sleep 0.05 mousemove 161 286 sleep 0.05 mousemove "
    "168 286 sleep 0.05 mousemove 174 286 sleep 0.05 mousemove 181 286 sleep 0.05 mousemove 188 286 "
    "sleep 0.05 mousemove 194 286 sleep 0.05 mousemove 201 286 sleep 0.05 mousemove 208 286 sleep "
    "0.05 mousemove 215 286 sleep 0.05 mousemove 222 286 sleep 0.05 mousemove 228 286 sleep 0.05 "
    "mousemove 235 286 sleep 0.05 mousemove 242 286 sleep 0.02 mousemove 244 286 sleep 0.02 mouseup "
    "1 sleep 0.02 mousemove 306 302 mousedown 1 sleep 0.05 mousemove 299 302 sleep 0.05 mousemove "
    "292 302 sleep 0.05 mousemove 286 302 sleep 0.05 mousemove 279 302 sleep 0.05 mousemove 272 302 "
    "sleep 0.05 mousemove 266 302 sleep 0.05 mousemove 259 302 sleep 0.05 mousemove 252 302 sleep "
    "0.05 mousemove 245 302 sleep 0.05 mousemove 238 302 sleep 0.05 mousemove 232 302 sleep 0.05 "
    "mousemove 225 302 sleep 0.05 mousemove 218 302 sleep 0.02 mousemove 216 302 sleep 0.02 mouseup "
    "1 sleep 0.02 mousemove 122 278 mousedown 1 sleep 0.05 mousemove 129 278 sleep 0.05 mousemove "
    "136 278 sleep 0.05 mousemove 142 278 sleep 0.05 mousemove 149 278 sleep 0.05 mousemove 156 278 "
    "sleep 0.05 mousemove 162 278 sleep 0.05 mousemove 169 278 sleep 0.05 mousemove 176 278 sleep "
    "0.05 mousemove 183 278 sleep 0.05 mousemove 190 278 sleep 0.05 mousemove 196 278 sleep 0.05 "
    "mousemove 203 278 sleep 0.05 mousemove 210 278 sleep 0.02 mousemove 212 278 sleep 0.02 mouseup "
    "1 sleep 0.02 mousemove 190 258 mousedown 1 sleep 0.05 mousemove 183 258 sleep 0.05 mousemove "
    "176 258 sleep 0.05 mousemove 170 258 sleep 0.05 mousemove 163 258 sleep 0.05 mousemove 156 258 "
    "sleep 0.05 mousemove 150 258 sleep 0.05 mousemove 143 258 sleep 0.05 mousemove 136 258 sleep "
    "0.05 mousemove 129 258 sleep 0.05 mousemove 122 258 sleep 0.05 mousemove 116 258 sleep 0.05 "
    "mousemove 109 258 sleep 0.05 mousemove 102 258 sleep 0.02 mousemove 100 258 sleep 0.02 mouseup "
    "1 sleep 4 mousemove 222 282 mousedown 1 sleep 0.05 mouseup 1 sleep 1.55 mousemove 278 82 "
    "mousedown 1 sleep 0.05 mouseup 1 sleep 0.52 mousemove 222 286 mousedown 1 sleep 0.05 mouseup 1 "
    "sleep 0.52 mousemove 226 310 mousedown 1 sleep 0.05 mouseup 1 sleep 0.52 mousemove 226 302 "
    "mousedown 1 sleep 0.05 mouseup 1";

/// The vase is spun until it swells into a vacuum cleaner, which sweeps the dust and swallows the village.
constexpr std::string_view PLAY_V =
    "sleep 2 mousemove 254 254 mousedown 1 sleep 0.05 mouseup 1 sleep 1.02 mousemove 250 242 "
    "mousedown 1 sleep 0.05 mouseup 1 sleep 0.97 mousemove 179 182 mousedown 1 sleep 0.05 mousemove "
    "235 182 sleep 0.05 mousemove 292 182 sleep 0.03 mousemove 329 182 sleep 0.02 mouseup 1 sleep "
    "0.05 mousemove 183 186 mousedown 1 sleep 0.05 mousemove 239 186 sleep 0.05 mousemove 296 186 "
    "sleep 0.03 mousemove 333 186 sleep 0.02 mouseup 1 sleep 0.05 mousemove 183 182 mousedown 1 "
    "sleep 0.05 mousemove 239 182 sleep 0.05 mousemove 296 182 sleep 0.03 mousemove 333 182 sleep "
    "0.02 mouseup 1 sleep 1.22 mousemove 174 262 mousedown 1 sleep 0.05 mousemove 294 262 sleep 0.02 "
    "mousemove 334 262 sleep 0.02 mouseup 1 sleep 0.68 mousemove 174 266 mousedown 1 sleep 0.05 "
    "mousemove 294 266 sleep 0.02 mousemove 334 266 sleep 0.02 mouseup 1 sleep 0.68 mousemove 174 "
    "290 mousedown 1 sleep 0.05 mousemove 294 290 sleep 0.02 mousemove 334 290 sleep 0.02 mouseup 1 "
    "sleep 0.68 mousemove 178 278 mousedown 1 sleep 0.05 mousemove 298 278 sleep 0.02 mousemove 338 "
    "278 sleep 0.02 mouseup 1 sleep 2.6 mousemove 254 30 mousedown 1 sleep 0.05 mousemove 278 26 "
    "sleep 0.05 mousemove 303 22 sleep 0.05 mousemove 327 19 sleep 0.05 mousemove 352 15 sleep 0.05 "
    "mousemove 376 11 sleep 0.05 mousemove 384 26 sleep 0.05 mousemove 384 51 sleep 0.05 mousemove "
    "384 75 sleep 0.05 mousemove 384 99 sleep 0.05 mousemove 384 124 sleep 0.22 mousemove 365 144 "
    "sleep 0.05 mousemove 307 154 sleep 0.05 mousemove 250 165 sleep 0.05 mousemove 192 176 sleep "
    "0.05 mousemove 134 187 sleep 0.05 mousemove 77 198 sleep 0.05 mousemove 19 208 sleep 0.05 "
    "mousemove 34 212 sleep 0.05 mousemove 85 212 sleep 0.05 mousemove 137 212 sleep 0.05 mousemove "
    "188 212 sleep 0.05 mousemove 239 212 sleep 0.05 mousemove 290 212 sleep 0.05 mousemove 341 212 "
    "sleep 0.05 mousemove 393 212 sleep 0.05 mousemove 444 212 sleep 0.05 mousemove 495 212 sleep "
    "0.05 mousemove 512 224 sleep 0.05 mousemove 512 241 sleep 0.05 mousemove 478 247 sleep 0.05 "
    "mousemove 427 247 sleep 0.05 mousemove 375 247 sleep 0.05 mousemove 324 247 sleep 0.05 "
    "mousemove 273 247 sleep 0.05 mousemove 222 247 sleep 0.05 mousemove 171 247 sleep 0.05 "
    "mousemove 119 247 sleep 0.05 mousemove 68 247 sleep 0.05 mousemove 17 247 sleep 0.05 mousemove "
    "0 259 sleep 0.05 mousemove 0 276 sleep 0.05 mousemove 34 282 sleep 0.05 mousemove 85 282 sleep "
    "0.05 mousemove 137 282 sleep 0.05 mousemove 188 282 sleep 0.05 mousemove 239 282 sleep 0.05 "
    "mousemove 290 282 sleep 0.05 mousemove 341 282 sleep 0.05 mousemove 393 282 sleep 0.05 "
    "mousemove 444 282 sleep 0.05 mousemove 495 282 sleep 0.05 mousemove 512 294 sleep 0.05 "
    "mousemove 512 311 sleep 0.05 mousemove 478 317 sleep 0.05 mousemove 427 317 sleep 0.05 "
    "mousemove 375 317 sleep 0.05 mousemove 324 317 sleep 0.05 mousemove 273 317 sleep 0.05 "
    "mousemove 222 317 sleep 0.05 mousemove 171 317 sleep 0.05 mousemove 119 317 sleep 0.05 "
    "mousemove 68 317 sleep 0.05 mousemove 17 317 sleep 0.05 mousemove 0 329 sleep 0.05 mousemove 0 "
    "346 sleep 0.05 mousemove 34 352 sleep 0.05 mousemove 85 352 sleep 0.05 mousemove 137 352 sleep "
    "0.05 mousemove 188 352 sleep 0.05 mousemove 239 352 sleep 0.05 mousemove 290 352 sleep 0.05 "
    "mousemove 341 352 sleep 0.05 mousemove 393 352 sleep 0.05 mousemove 444 352 sleep 0.05 "
    "mousemove 495 352 sleep 0.05 mousemove 512 363 sleep 0.05 mousemove 512 379 sleep 0.05 "
    "mousemove 478 384 sleep 0.05 mousemove 427 384 sleep 0.05 mousemove 375 384 sleep 0.05 "
    "mousemove 324 384 sleep 0.05 mousemove 273 384 sleep 0.05 mousemove 222 384 sleep 0.05 "
    "mousemove 171 384 sleep 0.05 mousemove 119 384 sleep 0.05 mousemove 68 384 sleep 0.05 mousemove "
    "17 384 sleep 0.02 mousemove 0 384 sleep 0.02 mouseup 1 sleep 3.75 mousemove 254 30 mousedown 1 "
    "sleep 0.05 mousemove 278 26 sleep 0.05 mousemove 303 22 sleep 0.05 mousemove 327 19 sleep 0.05 "
    "mousemove 352 15 sleep 0.05 mousemove 376 11 sleep 0.05 mousemove 384 26 sleep 0.05 mousemove "
    "384 51 sleep 0.05 mousemove 384 75 sleep 0.05 mousemove 384 99 sleep 0.05 mousemove 384 124 "
    "sleep 0.05 mousemove 377 143 sleep 0.05 mousemove 356 153 sleep 0.05 mousemove 335 163 sleep "
    "0.05 mousemove 314 173 sleep 0.05 mousemove 294 183 sleep 0.05 mousemove 273 193 sleep 0.05 "
    "mousemove 252 203 sleep 0.05 mousemove 231 213 sleep 0.05 mousemove 210 222 sleep 0.05 "
    "mousemove 189 232 sleep 0.05 mousemove 169 242 sleep 0.05 mousemove 148 252 sleep 0.05 "
    "mousemove 127 262 sleep 0.05 mousemove 106 272 sleep 0.05 mousemove 106 276 sleep 0.05 "
    "mousemove 106 280 sleep 0.05 mousemove 106 284 sleep 0.05 mousemove 106 288 sleep 0.05 "
    "mousemove 106 292 sleep 0.05 mousemove 106 296 sleep 0.05 mousemove 106 300 sleep 0.05 "
    "mousemove 106 304 sleep 0.05 mousemove 106 308 sleep 0.05 mousemove 106 312 sleep 0.05 "
    "mousemove 108 303 sleep 0.05 mousemove 110 294 sleep 0.05 mousemove 112 285 sleep 0.05 "
    "mousemove 114 276 sleep 0.05 mousemove 115 267 sleep 0.05 mousemove 117 258 sleep 0.05 "
    "mousemove 119 249 sleep 0.05 mousemove 121 240 sleep 0.05 mousemove 123 231 sleep 0.05 "
    "mousemove 125 222 sleep 0.05 mousemove 127 213 sleep 0.05 mousemove 128 204 sleep 0.05 "
    "mousemove 130 195 sleep 0.05 mousemove 144 191 sleep 0.05 mousemove 162 190 sleep 0.05 "
    "mousemove 181 188 sleep 0.05 mousemove 200 186 sleep 0.05 mousemove 218 185 sleep 0.05 "
    "mousemove 237 184 sleep 0.05 mousemove 256 182 sleep 0.05 mousemove 275 180 sleep 0.05 "
    "mousemove 294 179 sleep 0.05 mousemove 312 178 sleep 0.05 mousemove 331 176 sleep 0.05 "
    "mousemove 350 174 sleep 0.05 mousemove 368 173 sleep 0.03 mousemove 381 172 sleep 0.02 mouseup "
    "1";

/// The wagon is dragged and thrown, the walrus roars and claps, and the wagon is pulled through the waves.
constexpr std::string_view PLAY_W =
    "sleep 2 mousemove 310 250 mousedown 1 sleep 0.05 mouseup 1 sleep 1.02 mousemove 194 214 "
    "mousedown 1 sleep 1.1 mousemove 196 214 sleep 0.05 mousemove 201 212 sleep 0.05 mousemove 207 "
    "210 sleep 0.05 mousemove 212 209 sleep 0.05 mousemove 218 208 sleep 0.05 mousemove 223 206 "
    "sleep 0.05 mousemove 229 204 sleep 0.05 mousemove 234 203 sleep 0.05 mousemove 240 202 sleep "
    "0.05 mousemove 245 200 sleep 0.05 mousemove 248 199 sleep 0.05 mousemove 244 199 sleep 0.05 "
    "mousemove 239 199 sleep 0.05 mousemove 235 199 sleep 0.05 mousemove 231 199 sleep 0.05 "
    "mousemove 227 199 sleep 0.05 mousemove 223 199 sleep 0.05 mousemove 219 199 sleep 0.05 "
    "mousemove 215 199 sleep 0.05 mousemove 210 199 sleep 0.05 mousemove 206 199 sleep 0.05 "
    "mousemove 202 199 sleep 0.05 mousemove 198 199 sleep 0.05 mousemove 194 199 sleep 0.05 "
    "mousemove 194 156 sleep 0.05 mousemove 194 114 sleep 0.02 mouseup 1 sleep 8.4 mousemove 148 140 "
    "mousedown 1 sleep 0.05 mouseup 1 sleep 0.62 mousemove 308 132 mousedown 1 sleep 0.85 mouseup 1 "
    "sleep 12.8 mousemove 174 242 mousedown 1 sleep 0.05 mousemove 183 233 sleep 0.05 mousemove 192 "
    "224 sleep 0.05 mousemove 201 215 sleep 0.05 mousemove 210 206 sleep 0.05 mousemove 219 197 "
    "sleep 0.05 mousemove 228 188 sleep 0.03 mousemove 234 182 sleep 0.02 mouseup 1";

/// The lens goes over each tip of the X, a zigzag rolls the bones over, and the bars are struck a third of a
/// second later than in the play, since chance lays them flat a few frames sooner or later.
constexpr std::string_view PLAY_X =
    "sleep 2 mousemove 254 174 mousedown 1 sleep 0.05 mouseup 1 sleep 1.23 mousemove 254 150 "
    "mousedown 1 sleep 0.05 mouseup 1 sleep 1.68 mousemove 250 158 mousedown 1 sleep 0.05 mouseup 1 "
    "sleep 1.05 mousemove 246 174 mousedown 1 sleep 0.05 mousemove 241 166 sleep 0.05 mousemove 236 "
    "158 sleep 0.05 mousemove 232 150 sleep 0.05 mousemove 227 142 sleep 0.05 mousemove 222 134 "
    "sleep 0.05 mousemove 218 126 sleep 0.05 mousemove 213 118 sleep 0.05 mousemove 208 110 sleep "
    "0.05 mousemove 203 102 sleep 0.05 mousemove 198 94 sleep 0.05 mousemove 211 94 sleep 0.05 "
    "mousemove 223 94 sleep 0.05 mousemove 235 94 sleep 0.05 mousemove 248 94 sleep 0.05 mousemove "
    "260 94 sleep 0.05 mousemove 272 94 sleep 0.05 mousemove 284 94 sleep 0.05 mousemove 296 94 "
    "sleep 0.05 mousemove 309 94 sleep 0.05 mousemove 321 94 sleep 0.05 mousemove 314 104 sleep 0.05 "
    "mousemove 306 113 sleep 0.05 mousemove 299 123 sleep 0.05 mousemove 292 132 sleep 0.05 "
    "mousemove 284 142 sleep 0.05 mousemove 277 152 sleep 0.05 mousemove 270 161 sleep 0.05 "
    "mousemove 262 171 sleep 0.05 mousemove 255 180 sleep 0.05 mousemove 248 190 sleep 0.05 "
    "mousemove 240 200 sleep 0.05 mousemove 233 209 sleep 0.05 mousemove 226 219 sleep 0.05 "
    "mousemove 219 228 sleep 0.05 mousemove 211 238 sleep 0.05 mousemove 204 248 sleep 0.05 "
    "mousemove 203 254 sleep 0.05 mousemove 215 254 sleep 0.05 mousemove 228 254 sleep 0.05 "
    "mousemove 240 254 sleep 0.05 mousemove 252 254 sleep 0.05 mousemove 264 254 sleep 0.05 "
    "mousemove 277 254 sleep 0.05 mousemove 289 254 sleep 0.05 mousemove 301 254 sleep 0.05 "
    "mousemove 313 254 sleep 0.05 mousemove 319 251 sleep 0.05 mousemove 312 243 sleep 0.05 "
    "mousemove 304 235 sleep 0.05 mousemove 296 227 sleep 0.05 mousemove 289 219 sleep 0.05 "
    "mousemove 282 211 sleep 0.05 mousemove 274 203 sleep 0.05 mousemove 266 195 sleep 0.05 "
    "mousemove 259 187 sleep 0.05 mousemove 252 179 sleep 0.03 mousemove 246 174 sleep 0.02 mouseup "
    "1 sleep 2 mousemove 201 67 mousedown 1 sleep 0.05 mouseup 1 sleep 0.15 mousemove 91 22 "
    "mousedown 1 sleep 0.05 mousemove 153 22 sleep 0.05 mousemove 215 22 sleep 0.05 mousemove 277 22 "
    "sleep 0.05 mousemove 338 22 sleep 0.05 mousemove 400 22 sleep 0.05 mousemove 421 34 sleep 0.05 "
    "mousemove 359 34 sleep 0.05 mousemove 297 34 sleep 0.05 mousemove 235 34 sleep 0.05 mousemove "
    "174 34 sleep 0.05 mousemove 112 34 sleep 0.05 mousemove 91 47 sleep 0.05 mousemove 153 47 sleep "
    "0.05 mousemove 215 47 sleep 0.05 mousemove 277 47 sleep 0.05 mousemove 338 47 sleep 0.05 "
    "mousemove 400 47 sleep 0.05 mousemove 421 60 sleep 0.05 mousemove 359 60 sleep 0.05 mousemove "
    "297 60 sleep 0.05 mousemove 235 60 sleep 0.05 mousemove 174 60 sleep 0.05 mousemove 112 60 "
    "sleep 0.05 mousemove 91 72 sleep 0.05 mousemove 153 72 sleep 0.05 mousemove 215 72 sleep 0.05 "
    "mousemove 277 72 sleep 0.05 mousemove 338 72 sleep 0.05 mousemove 400 72 sleep 0.05 mousemove "
    "421 84 sleep 0.05 mousemove 359 84 sleep 0.05 mousemove 297 84 sleep 0.05 mousemove 235 84 "
    "sleep 0.05 mousemove 174 84 sleep 0.05 mousemove 112 84 sleep 0.05 mousemove 91 97 sleep 0.05 "
    "mousemove 153 97 sleep 0.05 mousemove 215 97 sleep 0.05 mousemove 277 97 sleep 0.05 mousemove "
    "338 97 sleep 0.05 mousemove 400 97 sleep 0.05 mousemove 421 110 sleep 0.05 mousemove 359 110 "
    "sleep 0.05 mousemove 297 110 sleep 0.05 mousemove 235 110 sleep 0.05 mousemove 174 110 sleep "
    "0.05 mousemove 112 110 sleep 0.05 mousemove 91 122 sleep 0.05 mousemove 153 122 sleep 0.05 "
    "mousemove 215 122 sleep 0.05 mousemove 277 122 sleep 0.05 mousemove 338 122 sleep 0.05 "
    "mousemove 400 122 sleep 0.05 mousemove 421 134 sleep 0.05 mousemove 359 134 sleep 0.05 "
    "mousemove 297 134 sleep 0.05 mousemove 235 134 sleep 0.05 mousemove 174 134 sleep 0.05 "
    "mousemove 112 134 sleep 0.05 mousemove 91 147 sleep 0.05 mousemove 153 147 sleep 0.05 mousemove "
    "215 147 sleep 0.05 mousemove 277 147 sleep 0.05 mousemove 338 147 sleep 0.05 mousemove 400 147 "
    "sleep 0.05 mousemove 421 160 sleep 0.05 mousemove 359 160 sleep 0.05 mousemove 297 160 sleep "
    "0.05 mousemove 235 160 sleep 0.05 mousemove 174 160 sleep 0.05 mousemove 112 160 sleep 0.05 "
    "mousemove 91 172 sleep 0.05 mousemove 153 172 sleep 0.05 mousemove 215 172 sleep 0.05 mousemove "
    "277 172 sleep 0.05 mousemove 338 172 sleep 0.05 mousemove 400 172 sleep 0.05 mousemove 421 184 "
    "sleep 0.05 mousemove 359 184 sleep 0.05 mousemove 297 184 sleep 0.05 mousemove 235 184 sleep "
    "0.05 mousemove 174 184 sleep 0.05 mousemove 112 184 sleep 0.05 mousemove 91 197 sleep 0.05 "
    "mousemove 153 197 sleep 0.05 mousemove 215 197 sleep 0.05 mousemove 277 197 sleep 0.05 "
    "mousemove 338 197 sleep 0.05 mousemove 400 197 sleep 0.05 mousemove 421 210 sleep 0.05 "
    "mousemove 359 210 sleep 0.05 mousemove 297 210 sleep 0.05 mousemove 235 210 sleep 0.05 "
    "mousemove 174 210 sleep 0.05 mousemove 112 210 sleep 0.05 mousemove 91 222 sleep 0.05 mousemove "
    "153 222 sleep 0.05 mousemove 215 222 sleep 0.05 mousemove 277 222 sleep 0.05 mousemove 338 222 "
    "sleep 0.05 mousemove 400 222 sleep 0.05 mousemove 421 234 sleep 0.05 mousemove 359 234 sleep "
    "0.05 mousemove 297 234 sleep 0.05 mousemove 235 234 sleep 0.05 mousemove 174 234 sleep 0.05 "
    "mousemove 112 234 sleep 0.05 mousemove 91 247 sleep 0.05 mousemove 153 247 sleep 0.05 mousemove "
    "215 247 sleep 0.05 mousemove 277 247 sleep 0.05 mousemove 338 247 sleep 0.05 mousemove 400 247 "
    "sleep 0.05 mousemove 421 260 sleep 0.05 mousemove 359 260 sleep 0.05 mousemove 297 260 sleep "
    "0.05 mousemove 235 260 sleep 0.05 mousemove 174 260 sleep 0.05 mousemove 112 260 sleep 0.05 "
    "mousemove 91 272 sleep 0.05 mousemove 153 272 sleep 0.05 mousemove 215 272 sleep 0.05 mousemove "
    "277 272 sleep 0.05 mousemove 338 272 sleep 0.05 mousemove 400 272 sleep 0.05 mousemove 421 284 "
    "sleep 0.05 mousemove 359 284 sleep 0.05 mousemove 297 284 sleep 0.05 mousemove 235 284 sleep "
    "0.05 mousemove 174 284 sleep 0.05 mousemove 112 284 sleep 0.05 mousemove 91 297 sleep 0.05 "
    "mousemove 153 297 sleep 0.05 mousemove 215 297 sleep 0.05 mousemove 277 297 sleep 0.05 "
    "mousemove 338 297 sleep 0.05 mousemove 400 297 sleep 0.05 mousemove 421 310 sleep 0.05 "
    "mousemove 359 310 sleep 0.05 mousemove 297 310 sleep 0.05 mousemove 235 310 sleep 0.05 "
    "mousemove 174 310 sleep 0.05 mousemove 112 310 sleep 0.05 mousemove 91 322 sleep 0.02 mouseup 1 "
    "sleep 2.17 mousemove 222 126 mousedown 1 sleep 0.05 mouseup 1 sleep 0.3 mousemove 262 182 "
    "mousedown 1 sleep 0.05 mouseup 1 sleep 0.35 mousemove 246 250 mousedown 1 sleep 0.05 mouseup 1 "
    "sleep 0.35 mousemove 310 326 mousedown 1 sleep 0.05 mouseup 1 sleep 0.02 mousemove 274 286 "
    "mousedown 1 sleep 0.05 mouseup 1 sleep 0.52 mousemove 258 214 mousedown 1 sleep 0.05 mouseup 1 "
    "sleep 0.52 mousemove 162 202 mousedown 1 sleep 0.05 mouseup 1 sleep 0.68 mousemove 234 154 "
    "mousedown 1 sleep 0.05 mouseup 1";

/// The yo-yo is thrown and jerked, and the right arrow leans it over for a second.
constexpr std::string_view PLAY_Y =
    "sleep 2 mousemove 254 198 mousedown 1 sleep 0.05 mouseup 1 sleep 1.25 mousemove 294 134 "
    "mousedown 1 sleep 0.38 mousemove 297 134 sleep 0.05 mousemove 306 134 sleep 0.05 mousemove 315 "
    "134 sleep 0.05 mousemove 324 134 sleep 0.02 mouseup 1 sleep 2.62 mousemove 214 138 mousedown 1 "
    "sleep 0.05 mouseup 1 sleep 2.2 mousemove 242 250 mousedown 1 sleep 0.05 mouseup 1 sleep 7.02 "
    "mousemove 226 174 mousedown 1 sleep 0.05 mouseup 1 sleep 2.37 mousemove 230 170 mousedown 1 "
    "sleep 0.05 mouseup 1 sleep 2.32 mousemove 230 170 mousedown 1 sleep 0.02 mouseup 1 sleep 4.4 "
    "mousemove 274 322 mousedown 1 sleep 0.05 mousemove 285 318 sleep 0.05 mousemove 296 313 sleep "
    "0.05 mousemove 308 308 sleep 0.05 mousemove 319 304 sleep 0.05 mousemove 330 300 sleep 0.05 "
    "mousemove 342 295 sleep 0.03 mousemove 349 292 sleep 0.02 mouseup 1 sleep 0.18 mousemove 218 98 "
    "mousedown 1 sleep 0.22 mouseup 1 sleep 0.67 keydown Right sleep 1 keyup Right";

/// The Z is popped and tapped until the first zipper shows.
constexpr std::string_view ZIPPERS =
    "sleep 2 mousemove 290 142 mousedown 1 sleep 0.05 mouseup 1 sleep 0.85 mousemove 222 266 "
    "mousedown 1 sleep 0.05 mouseup 1 sleep 1.55";

/// A zipper's tab is pulled down and round its Z, and the Z inside is tapped.
constexpr std::string_view UNZIPPING =
    "mousemove 138 118 mousedown 1 sleep 0.05 mousemove 164 112 sleep 0.05 mousemove 190 112 sleep "
    "0.05 mousemove 228 114 sleep 0.05 mousemove 256 114 sleep 0.05 mousemove 262 116 sleep 0.05 "
    "mousemove 268 117 sleep 0.05 mousemove 274 120 sleep 0.05 mousemove 279 126 sleep 0.05 "
    "mousemove 281 128 sleep 0.05 mousemove 282 132 sleep 0.05 mousemove 284 135 sleep 0.05 "
    "mousemove 284 139 sleep 0.05 mousemove 284 144 sleep 0.05 mousemove 283 149 sleep 0.05 "
    "mousemove 281 154 sleep 0.05 mousemove 276 161 sleep 0.05 mousemove 254 190 sleep 0.05 "
    "mousemove 228 225 sleep 0.05 mousemove 212 246 sleep 0.05 mousemove 210 250 sleep 0.05 "
    "mousemove 208 254 sleep 0.05 mousemove 208 260 sleep 0.05 mousemove 208 264 sleep 0.05 "
    "mousemove 208 268 sleep 0.05 mousemove 210 271 sleep 0.05 mousemove 212 274 sleep 0.05 "
    "mousemove 214 278 sleep 0.05 mousemove 219 282 sleep 0.05 mousemove 224 285 sleep 0.05 "
    "mousemove 231 286 sleep 0.05 mousemove 242 287 sleep 0.05 mousemove 275 289 sleep 0.05 "
    "mousemove 312 292 sleep 0.05 mousemove 330 292 sleep 0.05 mousemove 345 294 sleep 0.35 mouseup "
    "1 sleep 1.57 mousemove 222 266 mousedown 1 sleep 0.05 mouseup 1 sleep 0.43";

/// The zebra's ears are tugged and its eye touched, and the flight through space waits for THE END.
constexpr std::string_view ZEBRA =
    "sleep 1.1 mousemove 266 82 mousedown 1 sleep 0.05 mousemove 258 77 sleep 0.05 mousemove 251 72 "
    "sleep 0.05 mousemove 244 67 sleep 0.05 mousemove 236 62 sleep 0.02 mouseup 1 sleep 0.88 "
    "mousemove 250 90 mousedown 1 sleep 0.05 mousemove 242 85 sleep 0.05 mousemove 235 80 sleep 0.05 "
    "mousemove 228 75 sleep 0.05 mousemove 220 70 sleep 0.02 mouseup 1 sleep 0.6 mousemove 254 274 "
    "mousedown 1 sleep 0.05 mousemove 258 271 sleep 0.05 mousemove 263 268 sleep 0.05 mousemove 268 "
    "265 sleep 0.05 mousemove 272 262 sleep 0.05 mousemove 276 259 sleep 0.05 mousemove 281 256 "
    "sleep 0.03 mousemove 284 254 sleep 0.02 mouseup 1 sleep 0.52 mousemove 234 118 mousedown 1 "
    "sleep 0.05 mouseup 1 sleep 1.28 mousemove 254 190 mousedown 1 sleep 0.05 mousemove 254 178 "
    "sleep 0.05 mousemove 254 166 sleep 0.05 mousemove 254 154 sleep 0.05 mousemove 254 142 sleep "
    "0.05 mousemove 254 130 sleep 0.05 mousemove 254 118 sleep 0.05 mousemove 254 106 sleep 0.05 "
    "mousemove 254 94 sleep 0.05 mousemove 254 82 sleep 0.05 mousemove 254 70 sleep 0.52 mouseup 1 "
    "sleep 0.52 mousemove 286 218 mousedown 1 sleep 5.85 mouseup 1 sleep 14.45";

/// Three Zs are unzipped one inside the other.
inline const std::string PLAY_Z = withRepeats(ZIPPERS, UNZIPPING, 3, ZEBRA);

// One row for each letter from H to Z, nineteen in alphabetical order, which is also the order of
// the tiles in the menu: H to M in the top row, N to T in the middle and U to Z at the bottom. The
// rows for S and Z view strings that are built at start-up, so those strings must stay defined
// above the table, where they are initialised before it, and must remain constant, since changing
// them could leave the views dangling. A new scene needs its play defined above and a point
// measured on its tile.
inline const Tile SCENES[] = {
    {"H", 156, 156, PLAY_H}, {"I", 202, 156, PLAY_I}, {"J", 252, 156, PLAY_J}, {"K", 298, 156, PLAY_K},
    {"L", 346, 156, PLAY_L}, {"M", 407, 156, PLAY_M}, {"N", 92, 227, PLAY_N},  {"O", 136, 232, PLAY_O},
    {"P", 204, 227, PLAY_P}, {"Q", 267, 234, PLAY_Q}, {"R", 313, 227, PLAY_R}, {"S", 368, 227, PLAY_S},
    {"T", 420, 227, PLAY_T}, {"U", 112, 297, PLAY_U}, {"V", 157, 297, PLAY_V}, {"W", 236, 295, PLAY_W},
    {"X", 298, 297, PLAY_X}, {"Y", 355, 297, PLAY_Y}, {"Z", 411, 297, PLAY_Z}};

} // namespace quillory
