/*
 * Keeps progress in local saved data as a letter, a module key and a bookmark. Updating and
 * resetting write all three through `saveProgress`, while going to the maximum writes the letter
 * alone. The letter is checked when it is read, the module key is not.
 */
#include "data/data_manager.h"
#include "data/local_saved_data.h"
#include "runtime/settings.h"

namespace quillory {
namespace {

constexpr std::string_view CURR_MODULE = "currModuleKey";
constexpr std::string_view MAX_LETTER = "maxLetterKey";

constexpr std::string_view TITLE_KEY = "Title";
constexpr std::string_view FIRST_LETTER = "A";
constexpr std::string_view LAST_LETTER = "Z";

void saveProgress(std::string_view maxLetterKey, std::string_view currModuleKey, int bookmark) {
    // Needs its name: an unnamed temporary would end at once, while this lasts until all three
    // writes are done.
    const LocalSavedData::Batch together;
    LocalSavedData::setSavedString(MAX_LETTER, maxLetterKey);
    LocalSavedData::setSavedString(CURR_MODULE, currModuleKey);
    LocalSavedData::setSavedInteger("bookmark", bookmark);
}

} // namespace

std::string DataManager::getSavedModuleKey() {
    return LocalSavedData::getSavedString(CURR_MODULE, TITLE_KEY);
}

std::string DataManager::getMaxLetterKey() {
    const std::string key = LocalSavedData::getSavedString(MAX_LETTER, FIRST_LETTER);
    // Stored text can be unusable as well as absent: "AB" is too long and "a" sorts after "Z", so
    // both read as "A".
    const bool isLetter = key.size() == 1 && key >= FIRST_LETTER && key <= LAST_LETTER;
    return isLetter ? key : std::string(FIRST_LETTER);
}

void DataManager::updateSaveData(std::string_view maxLetterKey, std::string_view currModuleKey) {
    saveProgress(maxLetterKey, currModuleKey, AlphabetSettings::BOOKMARK_INDEX);
}

void DataManager::resetProgressData() {
    saveProgress(FIRST_LETTER, TITLE_KEY, 0);
}

void DataManager::setProgressToMax() {
    LocalSavedData::setSavedString(MAX_LETTER, LAST_LETTER);
}

void DataManager::setLinksEnabled(bool enabled) {
    LocalSavedData::setSavedInteger("linksEnabled", enabled);
}

} // namespace quillory
