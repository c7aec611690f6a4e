#pragma once

#include "runtime/hash.h"
#include "runtime/object.h"

namespace quillory {

class AlphabetModule;

/// Which modules there are, the order of the letters, which module is open and how far the child has come.
class AlphabetModuleManager {
public:
    using ModuleClass = Ref<AlphabetModule> (*)();

    template <class Module>
    static Ref<AlphabetModule> classOf() {
        return make<Module>();
    }

    static constexpr std::string_view TITLE_KEY = "Title";
    static constexpr std::string_view MENU_KEY = "Menu";
    static constexpr std::string_view END_KEY = "End"; ///< Lies past the last letter, and is never reached.

    /// Empties the two tables.
    static void init();

    /// The letters follow one another in the order they are added. Loose modules stand outside that order.
    static void addSequenceModule(std::string_view key, ModuleClass moduleClass) {
        _sequence.addObject(key, moduleClass);
    }
    static void addLooseModule(std::string_view key, ModuleClass moduleClass) {
        _loose.addObject(key, moduleClass);
    }
    static void setMenuModule(ModuleClass moduleClass) { _menuClass = moduleClass; }
    static void setTitleModule(ModuleClass moduleClass) { _titleClass = moduleClass; }

    /// Null for an unknown key.
    static ModuleClass getModuleClassForKey(std::string_view key);
    static ModuleClass getCurrModuleClass() { return getModuleClassForKey(_currKey); }

    /// A letter that is opened counts as reached.
    static void setCurrModule(std::string_view key);
    static const std::string& getCurrModuleKey() { return _currKey; }

    /// The saved module if it is a letter, or else the title.
    static std::string getBeginningModuleKey();
    static std::string_view getDefaultModuleKey() { return TITLE_KEY; }

    static bool isLetterModule(std::string_view key) { return _sequence.containsKey(key); }
    static const Array<std::string>& getSequenceModuleKeys() { return _sequence.getAllKeys(); }
    static const Array<std::string>& getLooseKeys() { return _loose.getAllKeys(); }
    static Array<std::string> getLetterKeys();
    static int getIndexValueForModuleKey(std::string_view key) { return _sequence.indexOfKey(key); }
    static const std::string& getLetterKeyForIndex(int index) { return _sequence.getKeyAtIndex(index); }
    static const std::string& getFirstLetterModuleKey() { return getSequenceModuleKeys().first(); }
    static const std::string& getLastLetterModuleKey() { return getSequenceModuleKeys().last(); }

    /// Counts through the letters, then the loose modules, and round again.
    static const std::string& getModuleKeyForLetterIndex(int index);
    static const std::string& getNextSequenceModuleKey() {
        return getModuleKeyForLetterIndex(getIndexValueForModuleKey(_currKey) + 1);
    }
    static const std::string& getPreviousSequenceModuleKey() {
        return getModuleKeyForLetterIndex(getIndexValueForModuleKey(_currKey) - 1);
    }

    /// The furthest letter reached. Pushing never moves it back.
    static const std::string& getMaxLetterKey() { return _maxLetterKey; }
    static int getMaxLetterIndex() { return getIndexValueForModuleKey(_maxLetterKey); }
    static void setMaxLetterKey(std::string_view key) { _maxLetterKey = key; }
    static void pushMaxModuleToKey(std::string_view key);
    static void pushMaxModuleToNext() { pushMaxModuleToKey(getNextSequenceModuleKey()); }

    /// Takes over the saved progress.
    static void updateFromDataManager();

private:
    static inline Hash<ModuleClass> _sequence;
    static inline Hash<ModuleClass> _loose;
    static inline ModuleClass _menuClass = nullptr;
    static inline ModuleClass _titleClass = nullptr;
    static inline std::string _currKey;
    static inline std::string _maxLetterKey;
};

} // namespace quillory
