/*
 * Small text helpers that join, split, escape, cut and parse. The number readers share one
 * template, so they agree on which leading characters they skip and on 0 as the answer for
 * unusable text.
 */
#include "runtime/strings.h"

#include <charconv>
#include <cmath>

namespace quillory {
namespace {

template <class Number>
Number leadingNumber(std::string_view text) {
    // Text of nothing but blanks makes the search return npos, and the minimum turns that into
    // removing the whole view rather than running past its end.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    // from_chars accepts a minus sign but not a plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number = 0;
    // The result code can be ignored: "12px" gives 12, while text with no digits or a value out of
    // range leaves the 0 in place.
    std::from_chars(text.data(), text.data() + text.size(), number);
    // For floating types from_chars also reads "inf" and "nan", which become 0 here.
    return std::isfinite(number) ? number : 0;
}

} // namespace

std::string concatStrings(std::string_view a, std::string_view b) {
    return std::string(a).append(b);
}

std::string lowerCase(std::string text) {
    for (char& character : text)
        character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    return text;
}

std::string joinArray(const Array<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (int i = 0; i < pieces.count(); ++i)
        joined.append(i > 0 ? separator : "").append(pieces[i]);
    return joined;
}

Array<std::string> splitString(std::string_view text, std::string_view separator) {
    Array<std::string> pieces;
    while (true) {
        // An empty separator would be found at 0 forever without shortening the text, so it yields
        // the whole text as one piece.
        const size_t end = separator.empty() ? text.npos : text.find(separator);
        pieces.push(std::string(text.substr(0, end)));
        if (end == text.npos) return pieces;
        text.remove_prefix(end + separator.size());
    }
}

std::string oneLine(std::string_view text) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string line;
    for (const char character : text) {
        const auto code = static_cast<unsigned char>(character);
        // Bytes from 0x80 up pass unchanged, which keeps UTF-8 text whole.
        if (code >= 0x20 && code != 0x7f)
            line.push_back(character);
        else
            line.append("\\x").append(1, DIGITS[code >> 4]).append(1, DIGITS[code & 15]);
    }
    return line;
}

std::optional<std::string> safeSubstring(std::string_view text, int start, int length) {
    // Comparing with what remains avoids the int overflow that start + length could cause. A start
    // beyond the end makes the remainder negative, so even a length of 0 is refused there.
    if (start < 0 || length < 0 || length > std::ssize(text) - start) return std::nullopt;
    return std::string(text.substr(start, length));
}

int stringToInt(std::string_view text) {
    return leadingNumber<int>(text);
}
double stringToDouble(std::string_view text) {
    return leadingNumber<double>(text);
}
double stringToFloat(std::string_view text) {
    return leadingNumber<float>(text);
}

} // namespace quillory
