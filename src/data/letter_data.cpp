/*
 * Finds forms and poses in tables keyed by name and prepares what a scene shows. A set finds the
 * letter first and the letter then finds its pose, so a failed step is reported where it happens
 * and ends in null. Forms are cloned for display, while a pose is handed out as the shared record,
 * which scaling a set changes in place.
 */
#include "data/letter_data.h"

#include "data/lookup.h"
#include "geometry/bezier/bezier_display_data.h"

namespace quillory {
namespace {

constexpr double FLAT_ZOOM = 0.9;

} // namespace

LetterData::LetterData(std::string name, Hash<Ref<BezierGroup>> forms, Hash<Ref<LetterPose>> poses,
                       Hash<Ref<LetterLabelData>> labels, Point2d rootPoint)
    : _name(std::move(name)), _forms(std::move(forms)), _poses(std::move(poses)), _labels(std::move(labels)),
      _rootPoint(rootPoint) {}

Ref<BezierGroup> LetterData::getForm(std::string_view formName) const {
    return lookUp(_forms, "form", formName);
}

Ref<LetterPose> LetterData::getPose(std::string_view label) const {
    return lookUp(_poses, "pose", label);
}

Hash<Ref<LetterPose>> LetterData::getPoseHash() const {
    Hash<Ref<LetterPose>> poses = _poses.copy();
    // The copied table still points at the letter's own poses, so each entry is replaced by a
    // copy.
    for (Ref<LetterPose>& pose : poses.getAllObjects())
        pose = pose->copy();
    return poses;
}

Ref<BezierDisplayData> LetterData::getDisplayData(std::string_view formName,
                                                  std::string_view poseLabel) const {
    const Ref<BezierGroup> form = getForm(formName);
    if (!form) return nullptr;
    auto data = make<BezierDisplayData>(_name, form->clone(), _rootPoint);
    // An empty label skips the lookup and reports nothing; an unknown one is reported and leaves
    // the data unscaled.
    if (const Ref<LetterPose> pose = poseLabel.empty() ? nullptr : getPose(poseLabel))
        data->scale(pose->zoom);
    return data;
}

Ref<LetterData> LetterDataSet::getLetterData(std::string_view key) const {
    return lookUp(_letters, "letter", key);
}

Ref<LetterPose> LetterDataSet::getPose(std::string_view key, std::string_view poseLabel) const {
    const Ref<LetterData> letter = getLetterData(key);
    return letter ? letter->getPose(poseLabel) : nullptr;
}

void LetterDataSet::addFlatPoseFrom(std::string_view poseLabel) {
    for (const Ref<LetterData>& letter : _letters.getAllObjects()) {
        const Ref<LetterPose> standing = letter->getPose(poseLabel);
        if (!standing) continue;
        const Ref<LetterPose> flat = standing->copy();
        flat->xRote = flat->zRote = flat->thickness = 0;
        // Taken from the zoom as it is now: 2 becomes 1.8, and later scaling of the source pose
        // does not reach it.
        flat->zoom *= FLAT_ZOOM;
        letter->addPose("flat", flat);
    }
}

// Repeated calls multiply: a factor of 0.5 applied twice leaves a quarter of the zoom.
void LetterDataSet::scaleAllPosesOfType(std::string_view poseLabel, double factor) {
    for (const Ref<LetterData>& letter : _letters.getAllObjects())
        if (const Ref<LetterPose> pose = letter->getPose(poseLabel)) pose->zoom *= factor;
}

} // namespace quillory
