/*
 * Finds module classes by key and tracks the open module and the furthest letter in static state.
 * Opening a module also pushes the furthest letter forward. Saved progress replaces both keys, so
 * it can move them back.
 */
#include "alphabet/alphabet_module_manager.h"

#include "data/data_manager.h"
#include "runtime/numbers.h"

namespace quillory {

void AlphabetModuleManager::init() {
    _sequence.clear();
    _loose.clear();
}

AlphabetModuleManager::ModuleClass AlphabetModuleManager::getModuleClassForKey(std::string_view key) {
    if (key == MENU_KEY && _menuClass) return _menuClass;
    if (key == TITLE_KEY && _titleClass) return _titleClass;
    return isLetterModule(key) ? _sequence.getObject(key) : _loose.getObject(key);
}

void AlphabetModuleManager::setCurrModule(std::string_view key) {
    _currKey = key;
    pushMaxModuleToKey(_currKey);
}

std::string AlphabetModuleManager::getBeginningModuleKey() {
    const std::string saved = DataManager::getSavedModuleKey();
    return isLetterModule(saved) || _loose.containsKey(saved) ? saved : std::string(TITLE_KEY);
}

Array<std::string> AlphabetModuleManager::getLetterKeys() {
    Array<std::string> keys = getSequenceModuleKeys().copy();
    keys.removeObject(std::string(END_KEY));
    return keys;
}

const std::string& AlphabetModuleManager::getModuleKeyForLetterIndex(int index) {
    const int numLetters = _sequence.getLength();
    // Loose modules are numbered after the sequence. With 5 sequence keys and 2 loose ones, 6 is
    // the second loose module and 7 comes round to 0.
    index = wrapIndex(index, numLetters + _loose.getLength());
    return index < numLetters ? _sequence.getKeyAtIndex(index) : _loose.getKeyAtIndex(index - numLetters);
}

void AlphabetModuleManager::pushMaxModuleToKey(std::string_view key) {
    // The 0 keeps the index valid when neither key is in the sequence. If the end key has index 5,
    // pushing to it settles on 4.
    const int furthest = std::max({getIndexValueForModuleKey(key), getMaxLetterIndex(), 0});
    const bool isPastTheEnd = getModuleKeyForLetterIndex(furthest) == END_KEY;
    _maxLetterKey = getModuleKeyForLetterIndex(isPastTheEnd ? furthest - 1 : furthest);
}

void AlphabetModuleManager::updateFromDataManager() {
    // Set before `setCurrModule`, whose push would otherwise be overwritten.
    setMaxLetterKey(DataManager::getMaxLetterKey());
    setCurrModule(DataManager::getSavedModuleKey());
}

} // namespace quillory
