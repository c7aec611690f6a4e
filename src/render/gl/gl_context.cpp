/*
 * Finds an extension by its whole name in the driver's list, or answers false without one.
 */
#include "render/gl/gl_context.h"

#include "runtime/strings.h"

namespace quillory {

bool extensionSupported(std::string_view extension) {
    const auto* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return all && splitString(all, " ").contains(extension);
}

} // namespace quillory
