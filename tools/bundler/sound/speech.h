#pragma once

#include <string>
#include <string_view>

namespace quillory::bundler {

enum class Pace { Usual, Slow };

/// The Festival script that speaks a text into a WAV file. A word in brackets is spelled in phones, with a
/// full stop between syllables and a 1 on the stressed vowel: "[k w ih1 . l er . iy]". Throws a
/// std::runtime_error.
std::string speechScript(const std::string& text, Pace pace, std::string_view wavName);

} // namespace quillory::bundler
