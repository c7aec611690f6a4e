#include "letters/p/parade/parade_decoration.h"

namespace quillory::letter_p {

void ParadeDecoration::configWithParent(DisplayObject& container, ParadeMember& member, double scale,
                                        const Palette& palette) {
    _container = &container;
    _parent = &member;
    _scl = scale;
    configForms(member, scale, palette);
}

} // namespace quillory::letter_p
