/*
 * Parses the bundle's XML and fills the registry in two stages. readAhead builds what needs
 * neither the device nor the sound engine and returns the other trees parsed. keepAhead stores
 * those, and loadRegistry turns them into sounds and letters, parsing everything first if nothing
 * was stored.
 */
#include "data/data_loader.h"

#include "data/data_manager.h"
#include "data/xml/data_trees.h"
#include "platform/files.h"

#include <fmt/format.h>
#include <list>

namespace quillory {
namespace {

DataLoader::Ahead keptAhead;

// The node returned points into the document, so the caller must keep that alive; load_buffer
// copies the bytes, which may go.
pugi::xml_node parseFile(const char* name, pugi::xml_document& document) {
    const std::string path = bundlePath(name);
    const std::optional<std::string> bytes = readFile(path);
    if (!bytes) throw DataError(fmt::format("{}: cannot be read", path));
    const pugi::xml_parse_result result = document.load_buffer(bytes->data(), bytes->size());
    if (!result) throw DataError(fmt::format("{}: {} at byte {}", path, result.description(), result.offset));
    return document.document_element();
}

} // namespace

DataLoader::Ahead DataLoader::readAhead() {
    // A list, since growing it moves no document that a node already points into. These trees go
    // when the function returns.
    std::list<pugi::xml_document> documents;
    const auto parse = [&](const char* name) { return parseFile(name, documents.emplace_back()); };
    DataManager::initData({.paletteXml = parse(DataFiles::PALETTES),
                           .menuLetterXml = parse(DataFiles::MENU_LETTERS),
                           .objPosXml = parse(DataFiles::OBJECT_POSITIONS),
                           .bezierXml = parse(DataFiles::BEZIERS)});
    Ahead late = std::make_unique<LateFiles>();
    parseFile(DataFiles::LETTERS, late->letters);
    parseFile(DataFiles::EVENTS, late->events);
    parseFile(DataFiles::SOUNDS, late->sounds);
    return late;
}

void DataLoader::keepAhead(Ahead ahead) {
    keptAhead = std::move(ahead);
}

void DataLoader::loadRegistry() {
    // Moving empties keptAhead, so a second call reads the files anew.
    const Ahead late = keptAhead ? std::move(keptAhead) : readAhead();
    DataManager::initSoundData(late->events.document_element(), late->sounds.document_element());
    DataManager::initLetterData(late->letters.document_element());
}

} // namespace quillory
