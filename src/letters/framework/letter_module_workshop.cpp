// Aids for working on a scene: jumping into its middle, and seeing its rig.

#include "letters/framework/letter_module.h"

#include "sound/sound_coordinator.h"

namespace quillory {

// gotoBookmark treats both of these names specially: "flat" ends the jump early, and "letter"
// keeps the letter in view.
void LetterModule::initBookmarks() {
    _bookmarks = {{"flat"}, {"letter"}};
}

void LetterModule::removeBookmark(std::string_view name) {
    _bookmarks.removeIf([name](const Bookmark& bookmark) { return bookmark.bookmarkName == name; });
}

Array<std::string> LetterModule::getBookmarkNames() const {
    Array<std::string> names;
    for (const Bookmark& bookmark : _bookmarks)
        names.push(bookmark.bookmarkName);
    return names;
}

void LetterModule::gotoBookmarkByName(std::string_view name) {
    gotoBookmark(getBookmarkNames().indexOf(name));
}

// A negative index is ignored and one past the end picks the last bookmark: with four bookmarks, 9
// becomes 3.
void LetterModule::gotoBookmark(int index) {
    if (index < 0 || _bookmarks.isEmpty()) return;
    SoundCoordinator::stopAllSounds();
    // Held by value, so it stays valid even if one of its own functions changes _bookmarks.
    const Bookmark bookmark = _bookmarks[std::min(index, _bookmarks.count() - 1)];
    if (bookmark.bookmarkName == "flat") return;

    _bookmarking = true;
    if (_doingLetterPop) skipLetterPop();
    if (bookmark.bookmarkName != "letter") hideLetter();
    bookmark.preInitFunction();
    // Runs between the bookmark's two functions, so the first can prepare what the skipped phases'
    // callbacks use and the second sees the state they leave. Each phase on the way begins and
    // ends.
    if (bookmark.autoAdvance) _phaseHandler.skipToPhase(bookmark.bookmarkName);
    bookmark.postInitFunction();
    _bookmarking = false;
}

// Can be called repeatedly: the clip is made once, then cleared and redrawn. Each mark is joined
// to the one before; the first starts from its own place, so its line has no length.
void LetterModule::traceStructure() {
    constexpr double DOT_RADIUS = 5;
    const std::pair<const ThreeDeePoint&, int> marks[] = {
        {*_systemAnchorPoint, 0xFF0000}, {*_pedestalBasePoint, 0x00FF00}, {*_pedestalOffsetPoint, 0x0000FF}};

    if (!_traceClip) _traceClip = addChild(make<Shape>());
    Graphics& graphics = _traceClip->graphics();
    graphics.clear();
    Point2d previous = _defaultContent->localToGlobal(_systemAnchorPoint->vPoint());
    for (const auto& [point, color] : marks) {
        const Point2d place = _defaultContent->localToGlobal(point.vPoint());
        graphics.lineStyle(1, color);
        graphics.moveTo(std::exchange(previous, place));
        graphics.lineTo(place);
        graphics.endLine();
        graphics.beginFill(color);
        graphics.drawCircle(place.x, place.y, DOT_RADIUS);
        graphics.endFill();
    }
}

} // namespace quillory
