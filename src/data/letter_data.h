#pragma once

#include "data/letter_pose.h"
#include "runtime/hash.h"
#include "runtime/points.h"

namespace quillory {

class BezierDisplayData;
class BezierGroup;

/// One word of a letter's scene.
struct LetterLabelData {
    std::string text;   ///< A capital, then small letters and hyphens.
    double x = 0;       ///< From the centre of the stage.
    double y = 0;       ///< Likewise.
    int size = 0;       ///< 80 draws the glyphs at their own size.
    FloatArray spacing; ///< Extra room after each character; it may be shorter than the word.
};

/// One letter's outlines, poses and words. What it hands out is its own, unless it says otherwise.
/// A form or pose that is asked for and missing is reported, and null.
class LetterData : public Object {
public:
    LetterData(std::string name, Hash<Ref<BezierGroup>> forms, Hash<Ref<LetterPose>> poses,
               Hash<Ref<LetterLabelData>> labels, Point2d rootPoint);

    /// The letter's key.
    const std::string& name() const { return _name; }

    /// Every form is weighted.
    Ref<BezierGroup> getForm(std::string_view formName) const;
    const Hash<Ref<BezierGroup>>& getFormHash() const { return _forms; }

    Ref<LetterPose> getPose(std::string_view label) const;
    void addPose(std::string_view label, Ref<LetterPose> pose) { _poses.addObject(label, std::move(pose)); }

    /// A copy of every pose.
    Hash<Ref<LetterPose>> getPoseHash() const;

    /// Keyed by the word in lower case.
    const Hash<Ref<LetterLabelData>>& getLabelHash() const { return _labels; }

    /// The hinge about which the letter turns, in the coordinates of its forms.
    Point2d getRootPoint() const { return _rootPoint; }

    /// A copy of a form with the root point, scaled by a pose's zoom if one is named.
    Ref<BezierDisplayData> getDisplayData(std::string_view formName = "default",
                                          std::string_view poseLabel = {}) const;

private:
    std::string _name;
    Hash<Ref<BezierGroup>> _forms;
    Hash<Ref<LetterPose>> _poses;
    Hash<Ref<LetterLabelData>> _labels;
    Point2d _rootPoint;
};

/// The letters of one file, by key.
class LetterDataSet {
public:
    LetterDataSet() = default;
    explicit LetterDataSet(Hash<Ref<LetterData>> letters) : _letters(std::move(letters)) {}

    Ref<LetterData> getLetterData(std::string_view key) const;
    Ref<LetterPose> getPose(std::string_view key, std::string_view poseLabel) const;

    /// A new table of the same letters.
    Hash<Ref<LetterData>> getLetterDataHash() const { return _letters.copy(); }
    int numLetters() const { return _letters.getLength(); }
    const std::string& getKeyAtIndex(int index) const { return _letters.getKeyAtIndex(index); }

    /// Gives every letter the pose "flat", from which it pops up: unturned, without depth and a little
    /// smaller.
    void addFlatPoseFrom(std::string_view poseLabel);
    void scaleAllPosesOfType(std::string_view poseLabel, double factor);

private:
    Hash<Ref<LetterData>> _letters;
};

} // namespace quillory
