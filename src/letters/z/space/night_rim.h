#pragma once

namespace quillory::letter_z {

/// The width, at life size, of the band of the night's colour round each kid and each closing letter, so
/// that whatever lies behind one shows clearly behind it rather than running into its edge.
inline constexpr double NIGHT_RIM_WIDTH = 7;

} // namespace quillory::letter_z
