/*
 * Fills AlphabetModuleManager with the screens and letter scenes that the program can show.
 * Control runs once from top to bottom: init comes first, then the menu and title classes, then
 * one sequence module per letter. Each entry pairs a key or role with a scene class, and no scene
 * object is made in this code.
 */
#include "alphabet/modules.h"

#include "alphabet/alphabet_module_manager.h"
#include "alphabet/menu/menu_screen.h"
#include "alphabet/title/title_screen.h"
#include "letters/h/letter_h.h"
#include "letters/i/letter_i.h"
#include "letters/j/letter_j.h"
#include "letters/k/letter_k.h"
#include "letters/l/letter_l.h"
#include "letters/m/letter_m.h"
#include "letters/n/letter_n.h"
#include "letters/o/letter_o.h"
#include "letters/p/letter_p.h"
#include "letters/plain/plain_letter.h"
#include "letters/q/letter_q.h"
#include "letters/r/letter_r.h"
#include "letters/s/letter_s.h"
#include "letters/t/letter_t.h"
#include "letters/u/letter_u.h"
#include "letters/v/letter_v.h"
#include "letters/w/letter_w.h"
#include "letters/x/letter_x.h"
#include "letters/y/letter_y.h"
#include "letters/z/letter_z.h"

namespace quillory {
namespace {

// The scene type is a template argument and the key a plain string, so nothing checks that they
// match. Pairing "H" with another scene would still compile.
template <class Scene>
void addLetter(std::string_view key) {
    AlphabetModuleManager::addSequenceModule(key, AlphabetModuleManager::classOf<Scene>);
}

} // namespace

// The calls to addLetter run in alphabetical order.
void registerModules() {
    AlphabetModuleManager::init();
    AlphabetModuleManager::setMenuModule(AlphabetModuleManager::classOf<MenuScreen>);
    AlphabetModuleManager::setTitleModule(AlphabetModuleManager::classOf<TitleScreen>);

    // A to G share one scene class, so the key is what tells these seven entries apart.
    addLetter<PlainLetter>("A");
    addLetter<PlainLetter>("B");
    addLetter<PlainLetter>("C");
    addLetter<PlainLetter>("D");
    addLetter<PlainLetter>("E");
    addLetter<PlainLetter>("F");
    addLetter<PlainLetter>("G");
    // From H on, each letter has a class of its own in a namespace of its own.
    addLetter<letter_h::LetterH>("H");
    addLetter<letter_i::LetterI>("I");
    addLetter<letter_j::LetterJ>("J");
    addLetter<letter_k::LetterK>("K");
    addLetter<letter_l::LetterL>("L");
    addLetter<letter_m::LetterM>("M");
    addLetter<letter_n::LetterN>("N");
    addLetter<letter_o::LetterO>("O");
    addLetter<letter_p::LetterP>("P");
    addLetter<letter_q::LetterQ>("Q");
    addLetter<letter_r::LetterR>("R");
    addLetter<letter_s::LetterS>("S");
    addLetter<letter_t::LetterT>("T");
    addLetter<letter_u::LetterU>("U");
    addLetter<letter_v::LetterV>("V");
    addLetter<letter_w::LetterW>("W");
    addLetter<letter_x::LetterX>("X");
    addLetter<letter_y::LetterY>("Y");
    addLetter<letter_z::LetterZ>("Z");
}

} // namespace quillory
