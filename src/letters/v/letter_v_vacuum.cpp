#include "letters/v/letter_v.h"
namespace quillory::letter_v {
void LetterV::buildVacuumAndVillage() {}
bool LetterV::stepModuleComplete() {
    return false;
}
void LetterV::initVacuum() {}
void LetterV::stepVacuum() {}
void LetterV::onVacuumRetract() {}
void LetterV::initVillage() {}
void LetterV::stepVillage() {}
void LetterV::stepVillageHandler() {}
} // namespace quillory::letter_v
