#pragma once

#include <memory>

namespace quillory {

/// An OpenGL ES 2.0 context that needs no display. Its default framebuffer stands in for a window's: RGBA8,
/// with 4 samples where the driver has them. The context is current from creation to destruction.
class HeadlessContext {
public:
    /// Null when the machine has no driver for it.
    static std::unique_ptr<HeadlessContext> create(int pixelWidth, int pixelHeight);

    HeadlessContext(const HeadlessContext&) = delete;
    HeadlessContext& operator=(const HeadlessContext&) = delete;
    ~HeadlessContext();

    /// Gives the context a new, blank default framebuffer; textures and programs stay.
    [[nodiscard]] bool resize(int pixelWidth, int pixelHeight);

private:
    HeadlessContext() = default;

    void* _display = nullptr;
    void* _config = nullptr;
    void* _context = nullptr;
    void* _surface = nullptr;
};

} // namespace quillory
