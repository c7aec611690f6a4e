/*
 * Builds a word from two matching text fields, with the shadow added first so that it lies
 * beneath. When labels are turned off neither field is added, but both still exist for the other
 * methods to use.
 */
#include "letters/framework/labels/label.h"

#include "data/obj_pos_data.h"
#include "display/frame_bounds.h"
#include "runtime/settings.h"
#include "runtime/strings.h"

namespace quillory {
namespace {

constexpr double SHADOW_ALPHA = 0.15;

} // namespace

Label::Label(std::string_view text, int size, const FloatArray& spacing)
    : _key(lowerCase(std::string(text))), _shadow(make<LabelTextField>(text, 0x000000, size, spacing)),
      _tf(make<LabelTextField>(text, 0xFFFFFF, size, spacing)) {
    _shadow->setAlpha(SHADOW_ALPHA);
    if (!AlphabetSettings::SHOW_LABELS) return;
    addChild(_shadow);
    addChild(_tf);
}

void Label::setSwellProg(double prog) {
    _tf->setSwellProg(prog);
    updateShadow();
}

// The offset depends on where the label is on the stage, so a moved label needs another call to
// bring its shadow up to date.
void Label::updateShadow() {
    const Point2d onStage = ObjPosData::localToFrameSpace(*this, {});
    _shadow->setPosition(_tf->position() + StageObjectUtil::getShadowOffset(onStage));
}

} // namespace quillory
