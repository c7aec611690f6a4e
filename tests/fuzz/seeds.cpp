// Makes the fuzzers' first inputs from the real bundle, its saves and the plays: each data file is cut into
// small files of a few of its top elements, so that the fuzzers can change them quickly.
#include "readers.h"

#include "data/data_manager.h"
#include "data/local_saved_data.h"
#include "platform/files.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;
using namespace quillory;

namespace {

constexpr std::size_t PIECE_SIZE = 4096;

std::string text(const pugi::xml_node& node) {
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

/// Writes the root with runs of its children, each run as short as the piece size allows.
int cutIntoPieces(const std::string& file, const fs::path& folder) {
    pugi::xml_document whole;
    if (!whole.load_file(file.c_str())) throw std::runtime_error("cannot read " + file);
    const pugi::xml_node root = whole.document_element();

    int count = 0;
    pugi::xml_document piece;
    const auto write = [&] {
        if (piece.document_element().first_child())
            if (!writeFile(folder / fmt::format("{:04}", count++), text(piece)))
                throw std::runtime_error("cannot write in " + folder.string());
        piece.reset();
        pugi::xml_node top = piece.append_child(root.name());
        for (const pugi::xml_attribute attribute : root.attributes())
            top.append_copy(attribute);
    };
    write();
    for (const pugi::xml_node child : root.children()) {
        if (child.type() != pugi::node_element) continue;
        if (text(piece).size() + text(child).size() > PIECE_SIZE) write();
        piece.document_element().append_copy(child);
    }
    write();
    return count;
}

void saveProgress(const fs::path& file, std::string_view furthest, std::string_view open) {
    LocalSavedData::useFile(file);
    DataManager::updateSaveData(furthest, open);
    DataManager::setLinksEnabled(true);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s BUNDLE PLAYS CORPUS\n", argv[0]);
        return 2;
    }
    const fs::path bundle = argv[1], plays = argv[2], corpus = argv[3];
    try {
        fs::remove_all(corpus);
        for (const fuzz::Seed& seed : fuzz::seeds()) {
            const int count = cutIntoPieces(bundle / seed.file, corpus / seed.reader);
            std::printf("%s: %d pieces of %s\n", seed.reader, count, seed.file);
        }
        saveProgress(corpus / "progress/first", "A", "Title");
        saveProgress(corpus / "progress/middle", "M", "K");
        saveProgress(corpus / "progress/end", "Z", "Menu");
        fs::create_directories(corpus / "script");
        for (const fs::directory_entry& play : fs::directory_iterator(plays))
            if (play.path().extension() == ".play")
                fs::copy_file(play, corpus / "script" / play.path().filename());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
