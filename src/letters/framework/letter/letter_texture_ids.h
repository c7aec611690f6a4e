#pragma once

namespace quillory {

/// The current scene's texture alignments. Fills with one ID share their paper grain, so the ground, the
/// letter's sides and its faces each look cut from one sheet.
struct LetterTextureIds {
    static inline int BG_TEXALIGN_ID = 0;
    static inline int LETTER_SIDE_TEXALIGN_ID = 0;
    static inline int LETTER_FACE_TEXALIGN_ID = 0;
};

} // namespace quillory
