/*
 * Turns the text of a sound script into entries, each an event's name with its options and takes.
 * The text is first cut into passages, one for each entry as written. A passage whose first word
 * has braces is then multiplied into several entries, and last each entry is cut at its equals
 * signs and its recipes are multiplied in turn. The place of the passage's first line travels
 * along, so that a fault points to where the entry begins.
 */
#include "bundler/sound/sound_script.h"

#include "bundler/text.h"
#include "runtime/strings.h"

#include <algorithm>
#include <regex>

namespace quillory::bundler {
namespace {

struct Passage {
    Place place;
    std::string text;
};

/// Joins each line with the indented ones after it, and drops the comments. A sharp is no comment.
std::vector<Passage> splitPassages(std::string_view text, const Path& file) {
    static const std::regex COMMENT(R"((^|\s)#.*)");
    std::vector<Passage> passages;
    int number = 0;
    for (const std::string& rawLine : splitString(text, "\n")) {
        const std::string line = std::regex_replace(rawLine, COMMENT, "");
        ++number;
        // Blank lines are counted but end nothing: an indented line after one still joins the
        // passage before it.
        if (splitWords(line).empty()) continue;
        if (passages.empty() || !std::isspace(static_cast<unsigned char>(line[0])))
            passages.push_back({{file, number}});
        passages.back().text += line + " ";
    }
    return passages;
}

/// The text once for each choice in its braces. Several pairs of braces advance together.
Words expandBraces(const std::string& text, const Place& place) {
    static const std::regex BRACES(R"(\{([^{}]*)\})");
    Words results{""};
    std::string rest = text;
    // "a{1,2}b{3,4}" gives "a1b3" and "a2b4". Each turn adds the text before a pair and then its
    // choice; what follows the last pair is added after the loop. Text without braces comes back
    // as the one result.
    for (std::smatch braces; std::regex_search(rest, braces, BRACES); rest = braces.suffix()) {
        const Words choices = splitWords(braces.str(1), ",");
        // The first pair sets the number of results. The copy is needed because assign() may not
        // be given an element of the vector that it overwrites.
        if (results.size() == 1) results.assign(choices.size(), std::string(results[0]));
        if (choices.size() < 2 || choices.size() != results.size())
            throw ContentError(place, "braces need two or more choices, and as many in each pair");
        for (size_t i = 0; i < results.size(); ++i)
            results[i] += braces.prefix().str() + choices[i];
    }
    for (std::string& result : results)
        result += rest;
    return results;
}

/// Quotes keep words together.
Words splitQuotedWords(std::string_view text, const Place& place) {
    const Array<std::string> stretches = splitString(text, "\"");
    // Stretches with an odd index lie inside quotes, so closed quotes make an odd number of
    // stretches: three for one pair.
    if (stretches.count() % 2 == 0) throw ContentError(place, "a quote is not closed");
    Words words;
    for (int i = 0; i < stretches.count(); ++i)
        for (const std::string& word : i % 2 ? Words{stretches[i]} : splitWords(stretches[i], " \t\r"))
            words.push_back(word);
    return words;
}

SoundEntry parseEntry(const std::string& text, const Place& place) {
    // White space is needed on both sides, so "x=1" stays one word.
    static const std::regex EQUALS(R"(\s=\s)");
    static const std::regex EVENT_NAME(R"([\w.-]+)");
    const Words parts(std::sregex_token_iterator(text.begin(), text.end(), EQUALS, -1), {});
    const Words head = splitQuotedWords(parts[0], place);
    if (head.empty() || !std::regex_match(head[0], EVENT_NAME))
        throw ContentError(place, "an entry begins with its event's name");

    SoundEntry entry{place, head[0], {head.begin() + 1, head.end()}};
    for (size_t i = 1; i < parts.size(); ++i)
        for (const std::string& take : expandBraces(parts[i], place))
            entry.takes.push_back(splitQuotedWords(take, place));
    return entry;
}

} // namespace

std::vector<SoundEntry> parseSoundScript(std::string_view text, const Path& file) {
    std::vector<SoundEntry> entries;
    for (const auto& [place, passage] : splitPassages(text, file)) {
        // Braces in the name make those of the recipes advance with it: "n.{a,b} = x {1,2}"
        // becomes "n.a = x 1" and "n.b = x 2". Otherwise parseEntry() opens each recipe by itself,
        // into more takes of one entry.
        const bool namesSeveral = passage.find('{') < passage.find_first_of(" \t");
        for (const std::string& entry : namesSeveral ? expandBraces(passage, place) : Words{passage})
            entries.push_back(parseEntry(entry, place));
    }
    return entries;
}

} // namespace quillory::bundler
