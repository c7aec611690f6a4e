/*
 * Turns calls made by a word's key into calls on its handler or label. Keyed calls meet in
 * getLabelHandler, which reports a missing key, so the callers only test for null. A word's place
 * is kept as its base position, measured from the stage's centre, while the position and scale on
 * screen are worked out from it in place(). That step has to run again after the base position,
 * the crop offset or the parent's transform changes.
 */
#include "letters/framework/labels/label_manager.h"

#include "data/letter_data.h"
#include "data/obj_pos_data.h"
#include "display/frame_bounds.h"
#include "runtime/journal.h"

namespace quillory {

// Registers the word under the label's own key(), which later lookups must match. The first drawn
// position is the bare base position, without the centre and crop offset that place() adds.
Ref<Label> LabelManager::addLabel(const LetterLabelData& word) {
    auto label = _defaultContainer->addChild(make<Label>(word.text, word.size, word.spacing));
    label->setBasePos({word.x, word.y});
    label->setPos(label->getBasePos());
    label->setVisible(false);
    _labelHandlers.addObject(label->key(), make<LabelHandler>(label));
    return label;
}

LabelHandler* LabelManager::getLabelHandler(std::string_view key) const {
    if (const auto* handler = _labelHandlers.find(key)) return handler->get();
    reportMissing("label", key);
    return nullptr;
}

Label* LabelManager::findLabel(std::string_view key) const {
    const LabelHandler* handler = getLabelHandler(key);
    return handler ? handler->label().get() : nullptr;
}

void LabelManager::tell(std::string_view key, void (LabelHandler::*action)()) {
    if (LabelHandler* handler = getLabelHandler(key)) (handler->*action)();
}

// An unknown key answers false to every question, so "no" can also mean that there is no such
// word.
bool LabelManager::ask(std::string_view key, bool (LabelHandler::*question)() const) const {
    const LabelHandler* handler = getLabelHandler(key);
    return handler && (handler->*question)();
}

// The handler stays in the hash, so the word is still stepped. place() passes it over until it has
// a new parent.
Ref<Label> LabelManager::removeLabelObject(std::string_view key) {
    const LabelHandler* handler = getLabelHandler(key);
    if (!handler) return nullptr;
    _defaultContainer->removeChild(*handler->label());
    return handler->label();
}

void LabelManager::activateLabel(std::string_view key, double activationDelay, double fadeDelay) {
    if (LabelHandler* handler = getLabelHandler(key)) handler->activate(activationDelay, fadeDelay);
}

void LabelManager::activateLabelOnce(std::string_view key, double activationDelay, double fadeDelay) {
    if (!labelShown(key)) activateLabel(key, activationDelay, fadeDelay);
}

bool LabelManager::allLabelsShown() const {
    return std::ranges::all_of(_labelHandlers.getAllObjects(),
                               [](const auto& handler) { return handler->hasBeenShown(); });
}

// A word kept updated for a bounds check counts as visible and holds this at false. With no words
// at all the answer is true.
bool LabelManager::allLabelsComplete() const {
    return allLabelsShown() && std::ranges::none_of(_labelHandlers.getAllObjects(),
                                                    [](const auto& handler) { return handler->isVisible(); });
}

void LabelManager::setLabelPosition(std::string_view key, Point2d place) {
    if (Label* label = findLabel(key)) label->setBasePos(place);
}

// With the centre at (400, 300), a screen place of (500, 250) is stored as (100, -50).
void LabelManager::setLabelScreenPosition(std::string_view key, Point2d place) {
    setLabelPosition(key, place - FrameBounds::center());
}

Point2d LabelManager::getLabelBasePos(std::string_view key) const {
    const Label* label = findLabel(key);
    return label ? label->getBasePos() : Point2d();
}

void LabelManager::setLabelScale(std::string_view key, double scale) {
    if (Label* label = findLabel(key)) label->setScale(scale);
}

std::optional<Bounds> LabelManager::getLabelScreenBounds(std::string_view key) const {
    // This also turns away an unknown key, so findLabel below cannot give null.
    if (!ask(key, &LabelHandler::isVisible)) return std::nullopt;
    return FrameBounds::getDisplayObjectBounds(*findLabel(key));
}

Point2d LabelManager::getLabelPos(std::string_view key, const DisplayObject& space) const {
    const Label* label = findLabel(key);
    return label ? boundsFromRect(label->getBounds(&space)).getCenterPoint() : Point2d();
}

void LabelManager::step() {
    for (const auto& handler : _labelHandlers.getAllObjects())
        handler->step();
}

void LabelManager::updateStagePos() {
    for (const auto& handler : _labelHandlers.getAllObjects())
        place(*handler, {}, 1);
}

void LabelManager::updateLabelPositionToPose(std::string_view key, Point2d offset, double zoom) {
    if (const LabelHandler* handler = getLabelHandler(key)) place(*handler, offset, zoom);
}

void LabelManager::place(const LabelHandler& handler, Point2d offset, double zoom) const {
    Label& label = *handler.label();
    if (!handler.isVisible() || !label.parent()) return;
    // With centre (400, 300), base (100, -50), crop 10, zoom 2 and offset (5, 0), the word lands
    // at (605, 220): the crop is zoomed, the offset is not.
    const Point2d onStage =
        FrameBounds::center() + (label.getBasePos() + Point2d{0, _cropOffsetY}) * zoom + offset;
    // The zoom travels as a scale, so the conversion to the parent's space settles size and place
    // together.
    const ObjPosData local =
        ObjPosData::makeWithScale(onStage.x, onStage.y, zoom).frameSpaceToLocal(*label.parent());
    label.setPos(local.toPoint());
    label.setScale(local.scaleX);
}

} // namespace quillory
