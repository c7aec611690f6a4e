/*
 * Holds the parsed data in one registry and answers lookups from it by label. initData fills all
 * but the letters, which initLetterData adds once the device is known; sounds go to SoundLibrary
 * instead. Bezier groups, paths, placement sets and registration points looked up by label come as
 * copies that a caller may change, while the whole-table getters return references into the
 * registry. Nothing here locks, so filling it must not overlap with its use.
 */
#include "data/data_manager.h"

#include "data/data_error.h"
#include "data/lookup.h"
#include "data/xml/data_trees.h"
#include "data/xml/readers.h"
#include "data/xml/xml_util.h"
#include "geometry/bezier/bezier_display_data.h"
#include "geometry/vector_hash.h"
#include "runtime/settings.h"
#include "runtime/short_cuts.h"
#include "sound/sound_library.h"

#include <fmt/format.h>

namespace quillory {
namespace {

struct Registry {
    LetterDataSet letters;
    LetterDataSet menuLetters;
    // Made here so that getMasterPalette has an object to return even before initData.
    Ref<Palette> masterPalette = make<Palette>();
    CloneHash<Ref<ObjPosSet>> objPosSets;
    Hash<Ref<BezierGroup>> bezierGroups;
    CloneHash<Ref<VectorHash>> regPoints;
};

// Built at first use and only assigned to afterwards, so references that the getters return
// outlive another initData, though their contents change.
Registry& registry() {
    static Registry instance;
    return instance;
}

/// Runs a reader, and puts the file's name on what it complains of.
template <class Read>
auto fromFile(const char* file, Read read) {
    try {
        return read();
    } catch (const DataError& error) {
        // A reader's "no label" becomes the file's name, a colon and "no label". Other kinds of
        // exception pass unchanged.
        throw DataError(fmt::format("{}: {}", file, error.what()));
    }
}

template <class Parse>
auto tableFromFile(const char* file, pugi::xml_node root, Parse parse) {
    return fromFile(file, [&] { return XmlUtil::readByLabel(root, parse); });
}

/// All but the letters.
Registry readRegistry(const DataTrees& trees) {
    using namespace DataFiles;
    // The values follow the order of Registry's fields. Menu letters are read at column 0 whatever
    // the device, so they need not wait for DEVICE_INDEX. The bezier tree is walked twice, for its
    // paths and for its registration points.
    return {{},
            fromFile(MENU_LETTERS, [&] { return LetterXmlUtil::parseLetters(trees.menuLetterXml, 0); }),
            fromFile(PALETTES, [&] { return PaletteXmlUtil::parsePalettes(trees.paletteXml); }),
            CloneHash(tableFromFile(OBJECT_POSITIONS, trees.objPosXml, ObjectPositionXmlUtil::parseGroupXml)),
            tableFromFile(BEZIERS, trees.bezierXml, BezierXmlUtil::parseGroupXml),
            CloneHash(tableFromFile(BEZIERS, trees.bezierXml, BezierXmlUtil::parseRegPointsXml))};
}

// The registry's own group, not a copy: whoever passes it on must clone it first.
Ref<BezierGroup> storedGroup(std::string_view label) {
    return lookUp(registry().bezierGroups, "bezier group", label);
}

Ref<BezierPath> storedPath(std::string_view groupLabel, std::string_view pathLabel) {
    const Ref<BezierGroup> group = storedGroup(groupLabel);
    // Keeps an unknown group from being reported as a missing path.
    if (!group) return nullptr;
    Ref<BezierPath> path =
        pathLabel.empty() && group->numPaths() > 0 ? group->getFirstPath() : group->getPath(pathLabel);
    if (!path) reportMissing("bezier path", fmt::format("{}/{}", groupLabel, pathLabel));
    return path;
}

} // namespace

void DataManager::initData(const DataTrees& trees) {
    // The new registry is complete before it replaces the old, so an error leaves the old in
    // place. Success empties the letters, so initLetterData has to run after this.
    registry() = readRegistry(trees);
}

void DataManager::initSoundData(pugi::xml_node eventsXml, pugi::xml_node soundXml) {
    try {
        SoundLibrary::parseLibraryFromXml(eventsXml, soundXml);
    } catch (const std::runtime_error& error) {
        // Rethrown so that whoever catches DataError also gets the sound library's errors.
        throw DataError(error.what());
    }
}

void DataManager::initLetterData(pugi::xml_node letterXml) {
    // sizeStage sets this to 1 or 2 for a phone and back to the tablet's value otherwise, so it
    // must have run before.
    const int column = AlphabetSettings::DEVICE_INDEX;
    registry().letters = fromFile(DataFiles::LETTERS,
                                  [&] { return LetterXmlUtil::parseLetters(letterXml, column, "default"); });
    // The flat pose is made from the default one, so the letters must be in place first.
    registry().letters.addFlatPoseFrom("default");
}

Ref<SoundSet> DataManager::getSoundSetForKey(std::string_view name) {
    return SoundLibrary::getSoundSet(name);
}

Ref<LetterData> DataManager::getLetterDataForKey(std::string_view key) {
    return registry().letters.getLetterData(key);
}

Ref<LetterPose> DataManager::getPoseForKey(std::string_view poseLabel, std::string_view key) {
    // getPose takes the key first, the reverse of this method's order; both are strings, so the
    // compiler accepts a swap.
    return registry().letters.getPose(key, poseLabel);
}

Ref<BezierDisplayData> DataManager::getLetterDisplayDataForKey(std::string_view key) {
    const Ref<LetterData> letter = getLetterDataForKey(key);
    return letter ? letter->getDisplayData() : nullptr;
}

const LetterDataSet& DataManager::getMenuLetterData() {
    return registry().menuLetters;
}

Ref<LetterData> DataManager::getMenuLetterDataForKey(std::string_view key) {
    return getMenuLetterData().getLetterData(key);
}

Ref<LetterPose> DataManager::getLinkPoseForKey(std::string_view key) {
    return getMenuLetterData().getPose(key, "link");
}

Ref<BezierDisplayData> DataManager::getMenuLetterDisplayDataForKey(std::string_view key,
                                                                   std::string_view poseLabel) {
    const Ref<LetterData> letter = getMenuLetterDataForKey(key);
    return letter ? letter->getDisplayData("default", poseLabel) : nullptr;
}

int DataManager::getMenuLetterColorForKey(std::string_view key) {
    return getPaletteForKey(key)->getColor("letter.face");
}

// Holds one entry at most, and none when the letter is unknown or has no display data for its menu
// pose.
Hash<Ref<BezierDisplayData>> DataManager::getLetterMenuAsHashForKey(std::string_view key) {
    Hash<Ref<BezierDisplayData>> table;
    if (auto data = getMenuLetterDisplayDataForKey(key, "menu")) table.addObject(key, std::move(data));
    return table;
}

Hash<Ref<BezierDisplayData>> DataManager::getRandomMenuLetterHash(int count,
                                                                  const Array<std::string>& leftOut) {
    // A copy, since keys are taken out of it below.
    Array<std::string> keys = getMenuLetterData().getLetterDataHash().getAllKeys().copy();
    const bool areEnough = keys.count() >= count;
    // The count was compared before this, so the table can come out smaller than asked: of 6
    // letters with 3 of them left out, a count of 5 gives 3.
    if (areEnough) keys.removeIf([&](const std::string& key) { return leftOut.contains(key); });

    Hash<Ref<BezierDisplayData>> table;
    while (table.getLength() < count && !keys.isEmpty()) {
        const int index = ShortCuts::getRandom(keys.count());
        table.addObject(keys[index], getMenuLetterDisplayDataForKey(keys[index], "menu"));
        // Keeps a letter from being drawn twice. It comes after the last use of the key, as the
        // index then no longer stands for it.
        if (areEnough) keys.remove(index);
    }
    return table;
}

Ref<Palette> DataManager::getPaletteForKey(std::string_view path) {
    return getMasterPalette()->getPalette(path);
}

// The reference follows overridePalette, so a caller who means to put the present palette back
// must copy the Ref before overriding.
const Ref<Palette>& DataManager::getMasterPalette() {
    return registry().masterPalette;
}

void DataManager::overridePalette(Ref<Palette> palette) {
    // Lasts until the next override or initData, which installs the bundle's palettes again.
    registry().masterPalette = std::move(palette);
}

Ref<ObjPosSet> DataManager::getObjPosSet(std::string_view label) {
    const Ref<ObjPosSet> set = lookUp(getObjPosHash(), "placements", label);
    // An unknown label gives an empty set, not null.
    return set ? set->clone() : make<ObjPosSet>();
}

const CloneHash<Ref<ObjPosSet>>& DataManager::getObjPosHash() {
    return registry().objPosSets;
}

Ref<BezierGroup> DataManager::getBezierGroup(std::string_view label) {
    const Ref<BezierGroup> group = storedGroup(label);
    return group ? group->cloneAsUnweighted() : nullptr;
}

Ref<BezierGroup> DataManager::getWeightedBezierGroup(std::string_view label) {
    // Already a copy, so the weighting set below leaves the stored group as it was.
    Ref<BezierGroup> group = getBezierGroup(label);
    if (group) group->setDoWeighting(true);
    return group;
}

const Hash<Ref<BezierGroup>>& DataManager::getBezierDataHash() {
    // These are the stored groups, not clones, so a change made to one shows in later lookups.
    return registry().bezierGroups;
}

Ref<BezierPath> DataManager::getBezierPath(std::string_view groupLabel, std::string_view pathLabel,
                                           std::string_view regPointLabel) {
    const Ref<BezierPath> stored = storedPath(groupLabel, pathLabel);
    if (!stored) return nullptr;
    // Cloned before the shift, or each lookup would move the stored path further.
    Ref<BezierPath> path = stored->clone();
    // Brings the registration point to the origin: with it at 10,20, a path point at 15,50 ends at
    // 5,30.
    if (!regPointLabel.empty()) path->shiftPoints(-getBezierRegPoint(groupLabel, regPointLabel));
    return path;
}

Ref<BezierPath> DataManager::getWeightedBezierPath(std::string_view groupLabel, std::string_view pathLabel,
                                                   std::string_view regPointLabel) {
    Ref<BezierPath> path = getBezierPath(groupLabel, pathLabel, regPointLabel);
    if (path) path->setDoWeighting(true);
    return path;
}

Point2d DataManager::getBezierRegPoint(std::string_view groupLabel, std::string_view pointLabel) {
    const Ref<VectorHash> points = lookUp(getBezierRegistrationHash(), "bezier group", groupLabel);
    const Ref<Vector2d> point = points ? lookUp(*points, "registration point", pointLabel) : nullptr;
    // An unknown group or point counts as 0,0, so getBezierPath then leaves its path unshifted.
    return point ? point->toPoint() : Point2d();
}

Ref<VectorHash> DataManager::getBezierRegPointHash(std::string_view groupLabel) {
    const Ref<VectorHash> points = lookUp(getBezierRegistrationHash(), "bezier group", groupLabel);
    // Cloned, so that a caller's changes to the points do not shift later paths.
    return points ? points->clone() : nullptr;
}

const CloneHash<Ref<VectorHash>>& DataManager::getBezierRegistrationHash() {
    return registry().regPoints;
}

} // namespace quillory
