/*
 * Builds the script that makes Festival speak a text. Words spelled in phones are swapped for
 * made-up words, whose pronunciations are added to the lexicon before the sentence is spoken.
 */
#include "bundler/sound/speech.h"

#include "bundler/text.h"

#include <fmt/format.h>
#include <regex>

namespace quillory::bundler {
namespace {

// Even the usual pace is a little slower than the voice's own, for young ears.
constexpr double USUAL_RATE = 0.8;
constexpr double SLOW_RATE = 0.62;

// The phones "k w ih1 . l er" become the syllables "((k w ih) 1)((l er) 0)", spacing aside: the 1
// moves from the vowel to the syllable's stress.
std::string lexiconEntry(std::string_view word, std::string_view phones) {
    std::string syllables;
    for (std::string syllable : splitWords(phones, ".")) {
        const bool isStressed = std::erase(syllable, '1') > 0;
        syllables += fmt::format("(({}) {:d})", syllable, isStressed);
    }
    return fmt::format("(lex.add.entry '(\"{}\" nil ({})))\n", word, syllables);
}

} // namespace

std::string speechScript(const std::string& text, Pace pace, std::string_view wavName) {
    // Lets through no double quote or backslash, which would upset the Scheme string below, as
    // nothing is escaped there. Empty text fails too, so back() has a character to read, and each
    // opening bracket has its closing one.
    static const std::regex SPEAKABLE(R"(([A-Za-z0-9 ,.!?'-]|\[[a-z1 .]+\])+)");
    if (!std::regex_match(text, SPEAKABLE)) throw std::runtime_error(fmt::format("cannot say \"{}\"", text));

    std::string lexicon;
    std::string sentence = text;
    std::string standIn = "spelled";
    for (size_t open = sentence.find('['); open != sentence.npos; open = sentence.find('[')) {
        const size_t length = sentence.find(']') - open + 1;
        standIn += "ly";
        lexicon += lexiconEntry(standIn, sentence.substr(open + 1, length - 2));
        sentence.replace(open, length, standIn);
    }
    if (std::isalnum(sentence.back())) sentence += '.';

    // The voice comes first, because choosing it also chooses the lexicon that the entries are
    // added to.
    return fmt::format("(voice_cmu_us_slt_arctic_hts)\n"
                       "(set! hts_engine_params (append hts_engine_params '((\"-r\" {}))))\n"
                       "{}(utt.save.wave (utt.synth (Utterance Text \"{}\")) \"{}\" 'riff)\n",
                       pace == Pace::Slow ? SLOW_RATE : USUAL_RATE, lexicon, sentence, wavName);
}

} // namespace quillory::bundler
