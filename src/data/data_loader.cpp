#include "data/data_loader.h"

#include "data/data_manager.h"
#include "data/xml/data_trees.h"
#include "platform/files.h"

#include <fmt/format.h>
#include <list>

namespace quillory {
namespace {

pugi::xml_node parseFile(const char* name, pugi::xml_document& document) {
    const std::string path = bundlePath(name);
    const std::optional<std::string> bytes = readFile(path);
    if (!bytes) throw DataError(fmt::format("{}: cannot be read", path));
    const pugi::xml_parse_result result = document.load_buffer(bytes->data(), bytes->size());
    if (!result) throw DataError(fmt::format("{}: {} at byte {}", path, result.description(), result.offset));
    return document.document_element();
}

} // namespace

void DataLoader::loadData(const Invoker<void()>& launch) {
    std::list<pugi::xml_document> documents;
    const auto parse = [&](const char* name) { return parseFile(name, documents.emplace_back()); };
    const DataTrees trees{.paletteXml = parse(DataFiles::PALETTES),
                          .letterXml = parse(DataFiles::LETTERS),
                          .menuLetterXml = parse(DataFiles::MENU_LETTERS),
                          .objPosXml = parse(DataFiles::OBJECT_POSITIONS),
                          .bezierXml = parse(DataFiles::BEZIERS),
                          .soundXml = parse(DataFiles::SOUNDS),
                          .eventsXml = parse(DataFiles::EVENTS)};

    struct Loan {
        explicit Loan(const DataTrees& lent) { DataHub::_trees = &lent; }
        ~Loan() { DataHub::_trees = nullptr; }
    } const loan(trees);
    launch();
}

void DataLoader::loadRegistry() {
    loadData([] { DataManager::initData(*DataHub::trees()); });
}

} // namespace quillory
