/*
 * Ties a costume piece to its marcher and gives pieces on the stem their position and turn for the
 * current frame.
 */
#include "letters/p/parade/parade_decoration.h"

#include "letters/p/parade/parade_member.h"
#include "threedee/three_dee_point.h"
#include "timing/curves.h"

namespace quillory::letter_p {

void ParadeDecoration::configWithParent(DisplayObject& container, ParadeMember& member, double scale,
                                        const Palette& palette) {
    // These are set before configForms, so that a piece can already use member() and container()
    // while building its forms.
    _container = &container;
    _parent = &member;
    _scl = scale;
    configForms(member, scale, palette);
}

ThreeDeeTransform ParadeDecoration::carryOnStem(ThreeDeePoint& root, double fraction) const {
    const double cycle = member().getCycleOscVal();
    const PointAnglePair at = member().getAttachPointAtFrac(false, fraction);
    // Screen y grows downwards and z upwards, hence the sign. The root is located here, so callers
    // can go straight on to the points that hang on it.
    root.x = at.pt.x;
    root.z = -at.pt.y;
    root.locate();
    return {rote3dAboutY(HALF_PI - at.ang), rote3dAboutZ(PI / 8 - PI / 16 * curveScurve(2 * cycle + 0.2)),
            rote3dAboutX(PI / 16)};
}

} // namespace quillory::letter_p
