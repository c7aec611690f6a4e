#pragma once

namespace quillory {

/// Fills the module registry with the two screens and the 26 letters.
void registerModules();

} // namespace quillory
