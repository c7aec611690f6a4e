#pragma once

#include "bundler/shapes/shape_library.h"

/// The texts of the bundle's data files, but for the two that describe its sounds.
namespace quillory::bundler {

std::string beziersXml(const Drawings& drawings, const ShapeLibrary& shapes);
std::string objectPositionsXml(const Drawings& drawings);
std::string palettesXml(const Content& content);

struct LetterFiles {
    std::string letters;
    std::string menuLetters;
};

LetterFiles lettersXml(const Content& content, const Drawings& drawings, const ShapeLibrary& shapes);

} // namespace quillory::bundler
