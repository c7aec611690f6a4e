#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillory::bundler {

std::string lowerCase(std::string text);
std::string capitalised(std::string text);

/// The pieces between runs of separators; none is empty.
std::vector<std::string> splitWords(std::string_view text, std::string_view separators = " ,\t\r\n");

/// The shortest text that reads back as the same single-precision number.
std::string numberText(double value);

} // namespace quillory::bundler
