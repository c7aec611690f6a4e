/*
 * A command line tool that draws named shapes into one PNG. The options are read into a single
 * request, and the rest works from that: a sketch bundle is made from the content folder, the
 * registry is loaded from it, the figures are looked up, blended if asked, and drawn. Failures on
 * the way are thrown as exceptions and end as one message and exit code 1.
 */
#include "bundler/bundle.h"
#include "data/data_loader.h"
#include "platform/files.h"
#include "preview/sheet.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

using namespace quillory;
using namespace quillory::preview;

namespace {

struct Request {
    std::vector<std::string> names;
    std::vector<std::string> paths;
    std::string content = CONTENT_FOLDER;
    // The folder is a macro holding a string literal, which the compiler joins with the name that
    // follows.
    std::string output = BUILD_FOLDER "/preview.png";
    bool isBlend = false;
    int steps = 6;
    BlendStyle style;
    SheetOptions sheet;
};

void show(const Request& request) {
    // The order matters: the folder is set first, because the next line reads it back, and the
    // registry must be loaded before any name is looked up.
    setBundleDirectory(BUILD_FOLDER "/sketch-bundle");
    bundler::makeSketchBundle(request.content, bundleDirectory());
    DataLoader::loadRegistry();

    std::vector<Figure> figures;
    // Paths are dropped before the blend, so two drawings that differ elsewhere can still be
    // blended by the paths they share.
    for (const std::string& name : request.names)
        figures.emplace_back(figureNamed(name)).keepPaths(request.paths);
    if (request.isBlend) {
        if (figures.size() != 2) throw std::runtime_error("--blend takes two drawings");
        figures = blendFigures(figures[0], figures[1], request.steps, request.style);
    }
    if (!writePng(request.output, drawSheet(figures, request.sheet)))
        throw std::runtime_error(request.output + " cannot be written");
    // Only the path goes to standard output, where a script can pick it up; errors go to standard
    // error.
    fmt::print("{}\n", request.output);
}

} // namespace

int main(int argc, char** argv) {
    Request request;
    CLI::App options("Draws shapes of the content as the program would.");
    // Each option writes straight into a field of the request, and a field whose option is not
    // given keeps its default.
    options.add_option("drawings", request.names, "H_hare, H/form.default, H/menu.ragged, places.I_kidA")
        ->required();
    options.add_option("-o,--output", request.output, "The PNG to write");
    options.add_option("--content", request.content, "Another content folder");
    // Takes one value each time it is given. Otherwise "--path ear H_hare" would take the drawing
    // for a second label. To show several labels, the option is repeated.
    options.add_option("--path", request.paths, "Show only the paths of this label")->allow_extra_args(false);
    options.add_flag("--points", request.sheet.showsPoints, "Show a grid, point numbers and handles");
    options.add_flag("--labels", request.sheet.showsLabels, "Show labels and registration points");
    options.add_flag("--solid", request.sheet.isSolid, "Show the silhouette");
    options.add_flag("--blend", request.isBlend, "Show the morph between two drawings");
    // A morph shows both of its ends, so it needs at least two pictures.
    options.add_option("--steps", request.steps, "Pictures of the morph")->check(CLI::Range(2, 48));
    options.add_flag("--linear", request.style.linearHandles,
                     "Blend handles as offsets, not by length and angle");
    // This macro returns from main by itself, both for a wrong option and after printing the help.
    CLI11_PARSE(options, argc, argv);
    try {
        show(request);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
