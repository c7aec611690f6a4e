/*
 * Blends a tab's place and size, working from the last stage back to the first.
 */
#include "alphabet/tabs/tab_stages.h"

#include "timing/curves.h"

namespace quillory {

Point3d NavElementTween::getPosAtProg(TabProgress prog) const {
    Point3d opened = blendPoint3d(expand, explode, prog.explode);
    opened.z = blendNumbers(expand.z, explode.z, (Curves::easeIn(prog.explode) + prog.explode) / 2);
    // With `active` at 0 only `init` counts.
    return blendPoint3d(init, blendPoint3d(active, opened, prog.expand), prog.active);
}

} // namespace quillory
