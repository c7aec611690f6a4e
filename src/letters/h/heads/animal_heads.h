#pragma once

#include "letters/h/heads/animal_head.h"

namespace quillory::letter_h {

/// A hare for the thumb, then a horse, a hen, a hog and a hound.
Array<Ref<AnimalHead>> makeAnimalHeads(const HeadSetting& setting);

} // namespace quillory::letter_h
