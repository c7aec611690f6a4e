#pragma once

#include "runtime/strings.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillory::bundler {

std::string capitalised(std::string text);

/// The pieces between runs of separators; none is empty.
std::vector<std::string> splitWords(std::string_view text, std::string_view separators = " ,\t\r\n");

/// Nothing unless the whole text is one finite number.
std::optional<double> parseNumber(std::string_view text);

/// The same for six hexadecimal digits.
std::optional<int> parseColor(std::string_view text);

/// The shortest text that reads back as the same single-precision number.
std::string numberText(double value);

} // namespace quillory::bundler
