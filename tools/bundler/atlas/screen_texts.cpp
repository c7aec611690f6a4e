/*
 * Sets the lines of a texts file as marks on their atlas entries. A line reads "entry | words |
 * options"; parseRun turns the last two fields into a Run, and setRun chooses size and tracking,
 * sets the words with Font and moves them into the entry's box. Options that are left out stay
 * empty in the Run, and setRun then works them out from the box. A fault in a line is thrown again
 * with the file and line in front.
 */
#include "bundler/atlas/atlas.h"
#include "bundler/text.h"

#include <fmt/format.h>

namespace quillory::bundler {
namespace {

/// As shares of the font's size.
constexpr double UNDERLINE_TOP = 0.09;
constexpr double UNDERLINE_BOTTOM = 0.14;

/// Texts that size themselves keep this far from their rectangle's edges.
constexpr double MARGIN = 0.5;

/// One line of a texts file.
struct Run {
    std::string text;
    std::string weight = "Medium";
    // When empty, the largest size that fits the box or the asked width.
    std::optional<double> size;
    // When empty, the left edge, middle or right edge of the box, as the alignment has it.
    std::optional<double> x;
    // When empty, the ink is centred in the box's height.
    std::optional<double> baseline;
    // The ink's width to reach. The final tracking is then solved for, and the option below only
    // helps to choose the size.
    std::optional<double> width;
    double tracking = 0;
    double alignment = 0.5; ///< How much of the ink lies to the left of x.
    int color = 0xFFFFFF;
    bool isUnderlined = false;
};

// Inner blanks shrink too: "  New   game " becomes "New game".
std::string trimmed(std::string_view text) {
    return fmt::format("{}", fmt::join(splitWords(text, " \t\r"), " "));
}

/// Answers whether the option is one it knows.
bool applyOption(Run& run, std::string_view name, std::string_view value) {
    // An empty number is not greater than 0, so a size that is no number is refused just as 0 is.
    const std::optional<double> number = parseNumber(value);
    if (name == "size" && number > 0)
        run.size = number;
    else if (name == "x" && number)
        run.x = number;
    else if (name == "y" && number)
        run.baseline = number;
    else if (name == "width" && number)
        run.width = number;
    else if (name == "tracking" && number)
        run.tracking = *number;
    else if (name == "align" && value == "left")
        run.alignment = 0;
    else if (name == "align" && value == "centre")
        run.alignment = 0.5;
    else if (name == "align" && value == "right")
        run.alignment = 1;
    else if (name == "weight")
        run.weight = value;
    else if (name == "color" && parseColor(value))
        run.color = *parseColor(value);
    else if (name == "underline")
        run.isUnderlined = true;
    else
        return false;
    return true;
}

Run parseRun(std::string_view text, std::string_view options) {
    Run run{trimmed(text)};
    if (run.text.empty()) throw std::runtime_error("there are no words");
    for (const std::string& option : splitWords(options)) {
        // Without an equals sign, npos + 1 wraps round to 0 and the whole option is both name and
        // value. That lets a bare "underline" through.
        const size_t equals = option.find('=');
        if (!applyOption(run, option.substr(0, equals), option.substr(equals + 1)))
            throw std::runtime_error(fmt::format("\"{}\" is no option", option));
    }
    return run;
}

/// The ink's width grows in step with both size and tracking, so two trials tell the value that gives a
/// width.
template <class WidthAt>
double solveForWidth(double wanted, double trialA, double trialB, WidthAt widthAt) {
    const double widthA = widthAt(trialA);
    const double widthB = widthAt(trialB);
    // Widths of 200 at 50 and 400 at 100 put a wanted 300 at 75. Tracking does not change the ink
    // of a single glyph, so equal widths give the first trial instead of a division by zero.
    return widthA == widthB ? trialA : blendNumbers(trialA, trialB, (wanted - widthA) / (widthB - widthA));
}

double largestSize(const Font& font, const Run& run, const AtlasEntry& entry) {
    const auto inkAt = [&](double size) { return boundsOf(font.setText(run.text, size, run.tracking)); };
    constexpr double TRIAL = 100;
    const double byWidth = solveForWidth(run.width.value_or(entry.w - 2 * MARGIN), TRIAL / 2, TRIAL,
                                         [&](double size) { return inkAt(size).width(); });
    // Tracking adds nothing to the height, which is in proportion to the size, so one trial is
    // enough. In a box 40 high, ink 78 high at size 100 gives size 50.
    return std::min(byWidth, TRIAL * (entry.h - 2 * MARGIN) / inkAt(TRIAL).height());
}

Outlines setRun(const Run& run, const AtlasEntry& entry) {
    const Font font(run.weight);
    const double size = run.size ? *run.size : largestSize(font, run, entry);
    const auto widthAt = [&](double tracking) {
        return boundsOf(font.setText(run.text, size, tracking)).width();
    };
    Outlines outlines =
        font.setText(run.text, size, run.width ? solveForWidth(*run.width, 0, 1, widthAt) : run.tracking);

    // Measured before the underline is added, so a line sits at the same place with or without
    // one.
    const Bounds ink = boundsOf(outlines);
    if (run.isUnderlined) {
        outlines.push_back(
            rectangleOutline({ink.xMin, size * UNDERLINE_TOP, ink.xMax, size * UNDERLINE_BOTTOM}));
        outlines.back().reverse();
    }
    // The point of the ink that lands on x. Ink from 10 to 110, centred in a box 200 wide, has its
    // anchor at 60 and moves by 40.
    const double anchor = blendNumbers(ink.xMin, ink.xMax, run.alignment);
    shiftAll(outlines, {run.x.value_or(entry.w * run.alignment) - anchor,
                        run.baseline.value_or(entry.h / 2.0 - ink.getCenterPoint().y)});
    return outlines;
}

} // namespace

void addScreenTexts(const Path& file, AtlasMarks& marks) {
    Place place{file};
    for (const std::string& line : splitString(readFile(file), "\n")) {
        // Counted before blank lines and comments are skipped, so that faults name the true line.
        ++place.line;
        if (trimmed(line).empty() || line.starts_with('#')) continue;
        Array<std::string> fields = splitString(line, "|");
        // Lines may leave out their last fields, but parseRun is given all of them.
        fields.setLength(3);
        const AtlasEntry& entry = atlasEntryNamed(trimmed(fields[0]), place);
        try {
            const Run run = parseRun(fields[1], fields[2]);
            marks.push_back({&entry, {setRun(run, entry), run.color}, place});
        } catch (const std::runtime_error& error) {
            throw ContentError(place, fmt::format("{}: {}", entry.name, error.what()));
        }
    }
}

} // namespace quillory::bundler
