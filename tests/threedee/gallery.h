#pragma once

#include "display/sprite.h"
#include "scene_fixture.h"

#include <functional>
#include <string>
#include <vector>

namespace quillory::testing3d {

/// A form on show, and how to bring it up to date for a view.
struct Showpiece {
    Showpiece(Ref<DisplayObject> clip, std::function<void(const ThreeDeeTransform&)> render)
        : clip(std::move(clip)), render(std::move(render)) {}

    /// A form that follows the usual protocol.
    template <class Form>
    Showpiece(Ref<Form> form)
        : Showpiece(form, [form](const ThreeDeeTransform& view) { form->locateAndRender(view); }) {}

    Ref<DisplayObject> clip;
    std::function<void(const ThreeDeeTransform&)> render;
};

/// Makes a form on the root that reaches about `size` from it. The size may be 0.
struct Exhibit {
    std::string name;
    std::function<Showpiece(const Ref<ThreeDeePoint>& root, double size)> make;
};

// Front and back faces, and sides.
inline constexpr int CORAL = 0xE8604C;
inline constexpr int TEAL = 0x2A9D8F;
inline constexpr int GOLD = 0xF2B134;
inline constexpr int NAVY = 0x264653;

using Root = const Ref<ThreeDeePoint>&;
using View = const ThreeDeeTransform&;

inline constexpr Vector3D X = Vector3D::X_AXIS;
inline constexpr Vector3D Y = Vector3D::Y_AXIS;
inline constexpr Vector3D Z = Vector3D::Z_AXIS;

template <class Form>
Ref<Form> twoColored(Ref<Form> form) {
    form->setColors(CORAL, TEAL);
    return form;
}

/// Several showpieces, the first at the back.
inline Showpiece together(std::vector<Showpiece> pieces) {
    const auto holder = make<Sprite>();
    for (const Showpiece& piece : pieces)
        holder->addChild(piece.clip);
    return {holder, [pieces](View view) {
                for (const Showpiece& piece : pieces)
                    piece.render(view);
            }};
}

/// Checks that no vertex is lost in any of the gallery's views.
void checkFiniteFromEverySide(const Showpiece& piece);

/// Saves a sheet with each exhibit in a row of eight views, to be looked at. Checks that each draws
/// something, that warm frames allocate nothing, and that no vertex is lost edge on, along an axis or at size
/// 0.
void showGallery(std::string_view sheetName, const std::vector<Exhibit>& exhibits);

} // namespace quillory::testing3d
