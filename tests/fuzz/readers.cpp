/*
 * Wraps the program's file parsers as functions that take raw bytes and return a complaint, or an
 * empty string when the input is accepted. The XML readers share one path: parse the bytes, stop
 * at a syntax fault, otherwise run the real parser and turn its exceptions into text. The sound
 * and event readers each need the other's file, so they load it from the bundle once and keep it.
 * A table ties names to readers, and lookups go through it.
 */
#include "readers.h"

#include "data/data_error.h"
#include "data/data_manager.h"
#include "data/local_saved_data.h"
#include "data/xml/readers.h"
#include "data/xml/xml_util.h"
#include "platform/files.h"
#include "replay/script.h"
#include "runtime/settings.h"
#include "sound/sound_library.h"

#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <list>

namespace quillory::fuzz {
namespace {

/// A data file as the program parses it, with the complaint that the program gives about its syntax.
class Document {
public:
    Document(const char* file, std::string_view bytes) {
        const pugi::xml_parse_result result = _document.load_buffer(bytes.data(), bytes.size());
        if (!result) _fault = fmt::format("{}: {} at byte {}", file, result.description(), result.offset);
    }

    const std::string& fault() const { return _fault; }
    // Ask for the fault first: after a failed parse the tree may be partial or empty.
    pugi::xml_node root() const { return _document.document_element(); }

private:
    pugi::xml_document _document;
    std::string _fault;
};

/// Runs a reader of a data file, and gives what it complains of as the program does.
template <class Read>
std::string complaintOf(const char* file, std::string_view bytes, Read read) {
    // The nodes handed to `read` point into this document, so it has to live until the reader is
    // done. Exceptions other than the two kinds below pass through to the caller.
    const Document document(file, bytes);
    if (!document.fault().empty()) return document.fault();
    try {
        read(document.root());
        return "";
    } catch (const DataError& error) {
        return fmt::format("{}: {}", file, error.what());
    } catch (const std::runtime_error& error) {
        // The sound library's complaints name their file already.
        return error.what();
    }
}

/// A real file of the bundle, for a reader that needs another file beside the one it is given.
pugi::xml_node realRoot(const char* file) {
    // A node is a mere handle into its document, so the documents are kept until the program ends.
    // A list does not move its earlier elements when it grows.
    static std::list<pugi::xml_document> documents;
    const std::optional<std::string> bytes = readFile(bundlePath(file));
    if (!bytes || !documents.emplace_back().load_buffer(bytes->data(), bytes->size()))
        throw std::runtime_error(fmt::format("cannot read {}", bundlePath(file)));
    return documents.back().document_element();
}

std::string readPalettes(std::string_view bytes) {
    return complaintOf("palettes.xml", bytes, PaletteXmlUtil::parsePalettes);
}

std::string readLetters(std::string_view bytes) {
    return complaintOf("letters.xml", bytes, [](pugi::xml_node root) {
        // All three columns are read from the same root, and the flat pose is added to each
        // result, so a fault in either step is reported.
        for (int column = 0; column < 3; ++column)
            LetterXmlUtil::parseLetters(root, column, "default").addFlatPoseFrom("default");
    });
}

std::string readMenuLetters(std::string_view bytes) {
    return complaintOf("menuLetters.xml", bytes,
                       [](pugi::xml_node root) { LetterXmlUtil::parseLetters(root, 0); });
}

std::string readObjectPositions(std::string_view bytes) {
    return complaintOf("objectPositions.xml", bytes, [](pugi::xml_node root) {
        XmlUtil::readByLabel(root, ObjectPositionXmlUtil::parseGroupXml);
    });
}

std::string readBeziers(std::string_view bytes) {
    // The same file holds two kinds of data, so it is gone through twice.
    return complaintOf("beziers.xml", bytes, [](pugi::xml_node root) {
        XmlUtil::readByLabel(root, BezierXmlUtil::parseGroupXml);
        XmlUtil::readByLabel(root, BezierXmlUtil::parseRegPointsXml);
    });
}

std::string readSounds(std::string_view bytes) {
    // Loaded at the first call and kept for later inputs. This happens outside complaintOf, so an
    // unreadable bundle file throws instead of passing for a complaint about the input.
    static const pugi::xml_node events = realRoot("events.xml");
    return complaintOf("sounds.xml", bytes,
                       [](pugi::xml_node sounds) { SoundLibrary::parseLibraryFromXml(events, sounds); });
}

/// The real sets with only their first group each, which is all that the events are matched with, and
/// quicker.
pugi::xml_node slimSounds() {
    const pugi::xml_node root = realRoot("sounds.xml");
    for (pugi::xml_node set : root.children()) {
        bool hasOne = false;
        for (pugi::xml_node group = set.first_child(), next; group; group = next) {
            // Taken before the removal, which destroys the group and its link to the next one.
            // Nodes that are not elements are removed as well.
            next = group.next_sibling();
            if (group.type() == pugi::node_element && !hasOne)
                hasOne = true;
            else
                set.remove_child(group);
        }
    }
    return root;
}

std::string readEvents(std::string_view bytes) {
    static const pugi::xml_node sounds = slimSounds();
    return complaintOf("events.xml", bytes,
                       [](pugi::xml_node events) { SoundLibrary::parseLibraryFromXml(events, sounds); });
}

/// What a launch makes of the file, and that a save on top of it is what the next launch reads.
std::string readProgress(std::string_view bytes) {
    static const std::string file = [] {
        // mkdtemp writes the final name over the X's, so the string must be modifiable. Being
        // static, it can be used by the exit handler without a capture, and it is destroyed after
        // that handler has run.
        static std::string folder = std::filesystem::temp_directory_path() / "quillory-progress-XXXXXX";
        if (!mkdtemp(folder.data())) throw std::runtime_error("no temporary folder");
        std::atexit([] { std::filesystem::remove_all(folder); });
        return folder + "/progress";
    }();
    if (!writeFile(file, bytes)) throw std::runtime_error("cannot write " + file);
    LocalSavedData::useFile(file);
    const std::string letter = DataManager::getMaxLetterKey();
    // Whatever the bytes are, the letter must be one from A to Z. A breach throws a logic_error,
    // which is not caught here and so cannot be mistaken for a complaint.
    if (letter.size() != 1 || letter < "A" || letter > "Z") throw std::logic_error("no letter: " + letter);
    // The results do not matter; the calls must simply cope with whatever was loaded.
    DataManager::getSavedModuleKey();
    LocalSavedData::getSavedInteger("bookmark");

    DataManager::updateSaveData("Q", "Menu");
    // Attaching again forces a read from disk, so the check below covers the written file and not
    // just memory.
    LocalSavedData::useFile(file);
    if (DataManager::getMaxLetterKey() != "Q" || DataManager::getSavedModuleKey() != "Menu")
        throw std::logic_error("a save is read back otherwise");
    LocalSavedData::useMemory();
    return "";
}

std::string readScript(std::string_view bytes) {
    try {
        replay::Script::parse(bytes);
        return "";
    } catch (const replay::ScriptError& error) {
        return fmt::format("line {}: {}", error.line, error.what());
    }
}

// The names are keys: readerNamed compares them exactly, and the corpus folders are looked up by
// them.
constexpr Reader READERS[] = {
    {"palettes", readPalettes},       {"letters", readLetters},
    {"menuLetters", readMenuLetters}, {"objectPositions", readObjectPositions},
    {"beziers", readBeziers},         {"sounds", readSounds},
    {"events", readEvents},           {"progress", readProgress},
    {"script", readScript},
};

// The progress and script readers have no seed in this table.
constexpr Seed SEEDS[] = {
    {"palettes", "palettes.xml"},       {"letters", "letters.xml"},
    {"menuLetters", "menuLetters.xml"}, {"objectPositions", "objectPositions.xml"},
    {"beziers", "beziers.xml"},         {"sounds", "sounds.xml"},
    {"events", "events.xml"},
};

} // namespace

std::span<const Reader> readers() {
    return READERS;
}

// Gives null for an unknown name, so a caller with a name from outside has to check. The pointer
// stays valid, as the table lives as long as the program.
const Reader* readerNamed(std::string_view name) {
    for (const Reader& reader : READERS)
        if (reader.name == name) return &reader;
    return nullptr;
}

std::span<const Seed> seeds() {
    return SEEDS;
}

} // namespace quillory::fuzz
