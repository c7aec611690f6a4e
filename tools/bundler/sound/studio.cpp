#include "bundler/sound/studio.h"

#include "bundler/text.h"
#include "runtime/numbers.h"
#include "runtime/step_clock.h"
#include "sound/audio_utils.h"

#include <algorithm>
#include <fmt/format.h>

namespace quillory::bundler {
namespace {

/// Raise it whenever the same recipe would come out differently, so that cached files are made anew.
constexpr int REVISION = 3;

constexpr double OVERLAP = AudioUtils::LOOP_OVERLAP_TIME_IN_SECONDS;
constexpr double SHORTEST_LOOP = 2 * OVERLAP;

// Levels in decibels of full scale. Work in progress is kept low, because SoX clips between effects.
constexpr double WORKING_LOUDNESS = -36;
constexpr double HIGHEST_PEAK = -2;

// Decibels against a sound's loudness.
constexpr double HIGHEST_CREST = 14;
constexpr double LEAD_IN_THRESHOLD = -40;
constexpr double TAIL_THRESHOLD = -42;
constexpr double DEEPEST_SEAM = -9;

/// The words of a formatted line.
template <class... Args>
Words line(fmt::format_string<Args...> format, Args&&... args) {
    return splitWords(fmt::format(format, std::forward<Args>(args)...), " ");
}

Words operator+(Words words, const Words& more) {
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

Words trimLeadIn(double threshold) {
    return line("silence 1 1s {}d", threshold);
}

Words trimTail(double threshold) {
    return line("reverse") + trimLeadIn(threshold) + line("reverse");
}

Words softenEnds() {
    return line("reverse fade h 0.012 reverse fade h 0.002");
}

/// Puts the headroom right after the generators, which are at full scale.
Words synthEffects(Words words) {
    static const Words SHAPING = line(
        "allpass band bandpass bandreject bass bend chorus equalizer echo echos fade flanger gain highpass "
        "lowpass overdrive pad phaser pitch repeat reverb reverse sinc speed tempo treble tremolo trim vol");
    words.insert(std::ranges::find_first_of(words, SHAPING), {"gain", "-18"});
    return Words{"synth"} + words;
}

Words preparation(Layer::Source source) {
    // The voice is heavy in the bass and uneven, and on a small speaker its soft consonants need help.
    if (source == Layer::Source::Speech)
        return line("highpass 120 equalizer 2800 0.7q 5 "
                    "compand 0.004,0.06 6:-80,-80,-58,-48,-30,-28,-10,-18 0 -30 0.005");

    // Without the silence after the last note, `reverse`, `repeat` and `fade` do what one expects.
    if (source == Layer::Source::Notes) return trimTail(-84);
    return {};
}

/// Makes one sound with SoX, a file for each stage.
class Studio {
public:
    Studio(Path folder, const Finish& finish) : _folder(std::move(folder)), _finish(finish) {}

    void record(const Recipe& recipe, const Path& target) {
        const Take mixed = mix(recipe);
        const Take cut = _finish.period > 0 ? repeatInTime(mixed) : trim(mixed);
        if (isTexture()) checkSeam(cut);

        const double ceiling = std::min(HIGHEST_PEAK, _finish.loudness + HIGHEST_CREST);
        const double gain = std::min(_finish.loudness - loudnessOf(cut), ceiling - measure(cut, "Pk lev dB"));
        sox(Words{cut, "-b", "16", "-e", "signed", target.filename()} + line("gain {:.2f}", gain));
    }

private:
    /// The name of a scratch file.
    using Take = std::string;

    bool isTexture() const { return _finish.loops && _finish.period == 0; }

    Take mix(const Recipe& recipe) {
        Words inputs = recipe.layers.size() > 1 ? Words{"-m"} : Words{};
        for (const Layer& layer : recipe.layers)
            inputs = inputs + Words{"-v", "1", place(layer)};
        const Take mixed = process(inputs, withRoomToRing(recipe.effects) + line("highpass 35"));
        return process({mixed}, levelling(mixed));
    }

    /// The layer at its level and time in the mix.
    Take place(const Layer& layer) {
        const Take shaped = shape(layer);
        const bool isRecording = layer.source != Layer::Source::Notes && layer.source != Layer::Source::Synth;
        const Words trimming = isRecording ? trimLeadIn(WORKING_LOUDNESS + LEAD_IN_THRESHOLD) : Words{};
        return process({shaped}, levelling(shaped) + trimming + softenEnds() +
                                     line("gain {} pad {}", layer.level, layer.start));
    }

    Take shape(const Layer& layer) {
        const Words effects = withRoomToRing(layer.effects);
        if (layer.source == Layer::Source::Synth)
            return process(line("-r 44100 -c 1 -n"), synthEffects(effects));
        const Take source = process({sourceFile(layer)},
                                    line("gain -6 remix - rate 44100 norm -18") + preparation(layer.source));
        return effects.empty() ? source : process({source}, effects);
    }

    std::string sourceFile(const Layer& layer) {
        if (layer.source == Layer::Source::Speech) {
            writeFile(_folder / "speech.scm", layer.script);
            runProgram(line("festival --batch speech.scm"), _folder);
            return Recipe::SPEECH_FILE;
        }
        if (layer.source != Layer::Source::Notes) return layer.file;

        writeFile(_folder / "notes.mid", layer.script);
        runProgram(line("fluidsynth -niq -f /dev/null -R 0 -C 0 -r 44100 -O float -F notes.wav "
                        "-o synth.dynamic-sample-loading=1 -o synth.lock-memory=0 {} notes.mid",
                        layer.file.string()),
                   _folder);
        return "notes.wav";
    }

    /// SoX's reverb ends where its input does. That suits only a texture, which must not die away.
    Words withRoomToRing(Words effects) const {
        const auto reverb = std::ranges::find(effects, "reverb");
        if (reverb != effects.end() && !isTexture()) effects.insert(reverb, {"pad", "0", "3"});
        return effects;
    }

    Take trim(const Take& take) {
        if (_finish.length == 0)
            return process({take}, trimTail(WORKING_LOUDNESS + TAIL_THRESHOLD) + softenEnds());
        const double fade = isTexture() ? 0 : _finish.length / 5;
        return process({take},
                       line("pad 0 {0} trim 0 {0} fade h 0 {0} {1}", _finish.length, fade) + softenEnds());
    }

    /// The engine starts each pass of a loop one overlap before the last one ends, so the file runs on into
    /// its own next period for that long. It fades there, because two like sounds add up to more than the
    /// engine's cross-fade allows for.
    Take repeatInTime(const Take& take) {
        const double periods = _finish.period > OVERLAP ? 1 : std::ceil(SHORTEST_LOOP / _finish.period);
        const double pass = std::round(periods * _finish.period * STEPS_PER_SECOND) / STEPS_PER_SECOND;

        // The next pass starts on the first step that is past the time, so the time is set just before a
        // step.
        constexpr double CLOCK_MARGIN = 0.002;
        const double length = pass + OVERLAP - CLOCK_MARGIN;

        Words copies{"remix"};
        Words delays{"delay"};
        for (int i = 0; i * pass / periods < length; ++i) {
            copies.push_back("1");
            delays.push_back(fmt::format("{:.6f}", i * pass / periods));
        }
        const Take repeated = process({take}, copies + delays + line("remix -m - pad 0 {}", length));
        return process({repeated}, line("trim 0 {0:.6f} fade t 0.002 {0:.6f} {1}", length, OVERLAP));
    }

    /// A texture's two ends are cross-faded, so neither may be much quieter than the rest.
    void checkSeam(const Take& take) {
        if (const double seconds = measure(take, "Length s"); seconds <= SHORTEST_LOOP)
            throw std::runtime_error(
                fmt::format("a loop must be longer than {} s, and this is {} s: lengthen it, "
                            "or give its period with loop=SECONDS",
                            SHORTEST_LOOP, seconds));
        const double whole = measure(take, "RMS lev dB");
        for (const Words& end : {line("trim 0 {}", OVERLAP), line("trim -{}", OVERLAP)})
            if (measure(take, "RMS lev dB", end) < whole + DEEPEST_SEAM)
                throw std::runtime_error("the loop would dip at its seam: trim it to an even stretch");
    }

    Words levelling(const Take& take) { return line("gain {:.2f}", WORKING_LOUDNESS - loudnessOf(take)); }

    /// Weighted as the ear hears: less of the bass, more of the treble.
    double loudnessOf(const Take& take) {
        const double loudness = measure(take, "RMS Pk dB", line("pad 0.6 0.1 highpass -1 120 treble 4 2000"));
        if (loudness == -INF)
            throw std::runtime_error("it makes no sound: is the note in the instrument's range?");
        return loudness;
    }

    double measure(const Take& take, std::string_view statistic, const Words& effects = {}) {
        const std::string report = sox(Words{take, "-n"} + effects + line("stats -w 0.1"));
        const size_t label = report.find(statistic);
        if (label == report.npos) return -INF;
        return parseNumber(splitWords(report.substr(label + statistic.size())).at(0)).value_or(-INF);
    }

    Take process(const Words& inputs, const Words& effects) {
        const Take take = fmt::format("take{}.wav", ++_takes);
        sox(inputs + line("-b 32 -e signed -r 44100 -c 1 {}", take) + effects);
        return take;
    }

    /// With repeatable noise and no dither, so that a recipe always gives the same bytes.
    std::string sox(const Words& arguments) {
        return runProgram(line("sox -R -D --single-threaded") + arguments, _folder);
    }

    Path _folder;
    Finish _finish;
    int _takes = 0;
};

} // namespace

void recordSound(const Recipe& recipe, const Finish& finish, const Path& target) {
    Studio(target.parent_path(), finish).record(recipe, target);
}

std::string describeRecording(const Recipe& recipe, const Finish& finish) {
    std::string description = fmt::format("{} {} {} {} {} {}", REVISION, finish.loudness, finish.length,
                                          finish.loops, finish.period, recipe.text);
    for (const Layer& layer : recipe.layers)
        description += layer.script;
    return description;
}

} // namespace quillory::bundler
