/*
 * Splits text into words and converts numbers and colours, giving an empty optional for text that
 * does not parse.
 */
#include "bundler/text.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace quillory::bundler {

std::string capitalised(std::string text) {
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

std::vector<std::string> splitWords(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const size_t end = text.find_first_of(separators, start);
        words.emplace_back(text.substr(start, end - start));
        // After a word that reaches the end of the text, end is npos; the search from there gives
        // npos again and stops the loop.
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

std::optional<double> parseNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // Refuses trailing text, as in "5px", and the "inf" and "nan" that std::from_chars() accepts.
    if (error != std::errc() || end != text.end() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> parseColor(std::string_view text) {
    unsigned color = 0;
    // On a failure ptr stays at the start, so this one comparison covers both errors and leftover
    // characters.
    if (text.size() != 6 || std::from_chars(text.begin(), text.end(), color, 16).ptr != text.end())
        return std::nullopt;
    return color;
}

std::string numberText(double value) {
    constexpr double ROUNDING_NOISE = 1e-9;
    // Single precision drops the noise of double arithmetic: 0.1 + 0.2 gives "0.3". Tiny values
    // become a plain 0, which also avoids "-0".
    return fmt::format("{}", std::abs(value) < ROUNDING_NOISE ? 0 : static_cast<float>(value));
}

} // namespace quillory::bundler
