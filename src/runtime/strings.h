#pragma once

#include "runtime/array.h"

#include <optional>
#include <string>
#include <string_view>

namespace quillory {

std::string concatStrings(std::string_view a, std::string_view b);
std::string lowerCase(std::string text);
std::string joinArray(const Array<std::string>& pieces, std::string_view separator);

/// Always at least one piece; neighbouring separators give an empty one.
Array<std::string> splitString(std::string_view text, std::string_view separator);

/// The text with its line breaks and other control characters written as escapes such as "\x0a", so that a
/// message that quotes it stays on one line.
std::string oneLine(std::string_view text);

/// Nothing when the range runs past the end.
std::optional<std::string> safeSubstring(std::string_view text, int start, int length);

inline std::string intToString(int n) {
    return std::to_string(n);
}

/// The text's leading number, or 0, whatever the locale.
int stringToInt(std::string_view text);
double stringToDouble(std::string_view text);

/// The same, read at single precision.
double stringToFloat(std::string_view text);

} // namespace quillory
