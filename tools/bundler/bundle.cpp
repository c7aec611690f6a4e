/*
 * Gathers a bundle's files in a Plan and then has it carried out. The full bundle and the sketch
 * share the data files and shaders; only the full one plans the atlas, the sounds and the pages.
 * Planning comes first throughout, so a fault thrown there keeps carryOut from being reached.
 */
#include "bundler/bundle.h"

#include "bundler/atlas/atlas.h"
#include "bundler/data_files.h"
#include "bundler/sound/sounds.h"

namespace quillory::bundler {
namespace {

// Keeps the paths below the folder: "shaders/a/b" goes to "a/b" when the destination is empty. A
// folder that does not exist adds nothing.
void planCopies(const Path& folder, const Path& destination, Plan& plan) {
    if (!exists(folder)) return;
    // Directories are listed in no certain order; the set sorts them, so each run plans alike.
    const std::set<Path> files(std::filesystem::recursive_directory_iterator(folder), {});
    for (const Path& file : files)
        if (is_regular_file(file))
            plan.addFile(destination / file.lexically_relative(folder), readFile(file));
}

void planDataFiles(const Content& content, const Drawings& drawings, Plan& plan) {
    // Shared by the letters and the groups, which both take their shapes from it.
    const ShapeLibrary shapes(drawings);
    LetterFiles letters = lettersXml(content, drawings, shapes);
    plan.addFile("letters.xml", std::move(letters.letters));
    plan.addFile("menuLetters.xml", std::move(letters.menuLetters));
    plan.addFile("beziers.xml", beziersXml(drawings, shapes));
    plan.addFile("objectPositions.xml", objectPositionsXml(drawings));
    plan.addFile("palettes.xml", palettesXml(content));
}

} // namespace

void makeSketchBundle(const Path& contentFolder, const Path& bundle) {
    const Content content = scanContent(contentFolder);
    Plan plan;
    planDataFiles(content, Drawings(content), plan);
    planCopies(content.root / "shaders", "", plan);
    // Stands in for planSounds: both sound files are there, with one set that holds a single
    // silent event.
    plan.addFile("sounds.xml", R"(<sets><set name="nav"/></sets>)");
    plan.addFile("events.xml", R"(<sets><set name="nav"><event name="silence"/></set></sets>)");
    plan.carryOut(bundle, {});
}

int makeBundle(const Path& contentFolder, const Path& bundle, const Path& cache) {
    const Content content = scanContent(contentFolder);
    const Drawings drawings(content);
    Plan plan;
    planDataFiles(content, drawings, plan);
    planAtlas(content, drawings, plan);
    planSounds(content, plan);
    planCopies(content.root / "shaders", "", plan);
    planCopies(content.root / "pages", "pages", plan);
    return plan.carryOut(bundle, cache);
}

} // namespace quillory::bundler
