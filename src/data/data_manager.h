#pragma once

#include "data/letter_data.h"
#include "data/obj_pos_set.h"
#include "data/palette.h"

namespace pugi {
class xml_node;
}

namespace quillory {

class BezierPath;
class SoundSet;
class VectorHash;
struct DataTrees;

/// The registry of everything read from the bundle's data files, and the way to the saved progress.
/// Shapes and placements are handed out as copies; letters, poses and palettes are the registry's own.
/// What is asked for and missing is reported, and null unless said otherwise.
class DataManager {
public:
    /// Builds the registry but its letters. Throws a DataError when a file lacks something it must hold.
    static void initData(const DataTrees& trees);

    /// Fills the sound library, which the sound engine empties as it starts. Throws a DataError when a file
    /// lacks something it must hold.
    static void initSoundData(pugi::xml_node eventsXml, pugi::xml_node soundXml);

    /// Adds the letters, at the sizes of the device that `AlphabetSettings::DEVICE_INDEX` names.
    static void initLetterData(pugi::xml_node letterXml);

    static Ref<LetterData> getLetterDataForKey(std::string_view key);
    static Ref<LetterPose> getPoseForKey(std::string_view poseLabel, std::string_view key);
    static Ref<BezierDisplayData> getLetterDisplayDataForKey(std::string_view key);

    static const LetterDataSet& getMenuLetterData();
    static Ref<LetterData> getMenuLetterDataForKey(std::string_view key);
    static Ref<LetterPose> getLinkPoseForKey(std::string_view key);
    static Ref<BezierDisplayData> getMenuLetterDisplayDataForKey(std::string_view key,
                                                                 std::string_view poseLabel = {});
    static int getMenuLetterColorForKey(std::string_view key);

    /// A table of the one letter, at its size in the menu.
    static Hash<Ref<BezierDisplayData>> getLetterMenuAsHashForKey(std::string_view key);

    /// A table of different letters picked by chance. When there are fewer than `count`, any may come up
    /// again.
    static Hash<Ref<BezierDisplayData>> getRandomMenuLetterHash(int count, const Array<std::string>& leftOut);

    /// A module's key, or a dotted path that starts with one. A missing one reads as a stand-in.
    static Ref<Palette> getPaletteForKey(std::string_view path);
    static const Ref<Palette>& getMasterPalette();
    static void overridePalette(Ref<Palette> palette);

    /// A missing set reads as an empty one.
    static Ref<ObjPosSet> getObjPosSet(std::string_view label);
    static const CloneHash<Ref<ObjPosSet>>& getObjPosHash();

    static Ref<BezierGroup> getBezierGroup(std::string_view label);
    static Ref<BezierGroup> getWeightedBezierGroup(std::string_view label);
    static const Hash<Ref<BezierGroup>>& getBezierDataHash();

    /// A group's path, by default its first, moved so that a registration point, if named, is the origin.
    static Ref<BezierPath> getBezierPath(std::string_view groupLabel, std::string_view pathLabel = {},
                                         std::string_view regPointLabel = {});
    static Ref<BezierPath> getWeightedBezierPath(std::string_view groupLabel, std::string_view pathLabel = {},
                                                 std::string_view regPointLabel = {});

    /// A missing point reads as the origin.
    static Point2d getBezierRegPoint(std::string_view groupLabel, std::string_view pointLabel);
    static Ref<VectorHash> getBezierRegPointHash(std::string_view groupLabel);
    static const CloneHash<Ref<VectorHash>>& getBezierRegistrationHash();

    static Ref<SoundSet> getSoundSetForKey(std::string_view name);

    /// The module that was open; "Title" at first.
    static std::string getSavedModuleKey();

    /// The furthest letter reached; "A" at first, and when what is stored is no letter.
    static std::string getMaxLetterKey();

    static void updateSaveData(std::string_view maxLetterKey, std::string_view currModuleKey);
    static void resetProgressData();
    static void resetUserData() { resetProgressData(); }
    static void setProgressToMax();

    /// Links are always on; the setting is only recorded.
    static bool getLinksEnabled() { return true; }
    static void setLinksEnabled(bool enabled);
};

} // namespace quillory
