#pragma once

#include "geometry/bounds.h"
#include "letters/framework/labels/label_handler.h"
#include "runtime/hash.h"

#include <optional>

namespace quillory {

struct LetterLabelData;

/// All the words of one scene, by their lower-case keys. An unknown key is reported; it does nothing and
/// answers zero.
class LabelManager {
public:
    explicit LabelManager(Ref<Sprite> layer) : _defaultContainer(std::move(layer)) {}

    Ref<Label> addLabel(const LetterLabelData& word);
    const Array<std::string>& getLabelNames() const { return _labelHandlers.getAllKeys(); }
    LabelHandler* getLabelHandler(std::string_view key) const;

    /// Takes a word out of the label layer, for the scene to hang elsewhere. It keeps its life and its stage
    /// place.
    Ref<Label> removeLabelObject(std::string_view key);

    void activateLabel(std::string_view key, double activationDelay, double fadeDelay);
    void activateLabelOnce(std::string_view key, double activationDelay, double fadeDelay);
    void fadeOutLabel(std::string_view key) { tell(key, &LabelHandler::fadeOut); }
    void killLabel(std::string_view key) { tell(key, &LabelHandler::killLabel); }
    void keepUpdatedForBoundsCheck(std::string_view key) {
        tell(key, &LabelHandler::keepUpdatedForBoundsCheck);
    }

    bool labelShown(std::string_view key) const { return ask(key, &LabelHandler::hasBeenShown); }
    bool labelActivated(std::string_view key) const { return ask(key, &LabelHandler::hasBeenActivated); }
    bool labelClicked(std::string_view key) const { return ask(key, &LabelHandler::hasBeenClicked); }
    bool labelActive(std::string_view key) const { return ask(key, &LabelHandler::isActive); }
    bool labelShowing(std::string_view key) const {
        return labelShown(key) && ask(key, &LabelHandler::isVisible);
    }
    bool allLabelsShown() const;
    bool allLabelsComplete() const;

    /// From the stage's centre; the screen form is from its corner.
    void setLabelPosition(std::string_view key, Point2d place);
    void setLabelScreenPosition(std::string_view key, Point2d place);
    Point2d getLabelBasePos(std::string_view key) const;
    void setLabelScale(std::string_view key, double scale);
    void setCropOffsetY(double offset) { _cropOffsetY = offset; }

    /// In stage space; nothing once the word has faded.
    std::optional<Bounds> getLabelScreenBounds(std::string_view key) const;

    /// The word's middle in another object's space.
    Point2d getLabelPos(std::string_view key, const DisplayObject& space) const;

    void step();

    /// Keeps each word at its stage place and size, however its layer has moved.
    void updateStagePos();

    /// Places a word as if the stage were zoomed about its centre and then shifted.
    void updateLabelPositionToPose(std::string_view key, Point2d offset, double zoom);

private:
    Label* findLabel(std::string_view key) const;
    void tell(std::string_view key, void (LabelHandler::*action)());
    bool ask(std::string_view key, bool (LabelHandler::*question)() const) const;
    void place(const LabelHandler& handler, Point2d offset, double zoom) const;

    Hash<Ref<LabelHandler>> _labelHandlers;
    Ref<Sprite> _defaultContainer;
    double _cropOffsetY = 0;
};

} // namespace quillory
