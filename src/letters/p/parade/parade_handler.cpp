/*
 * Builds the parade and moves it frame by frame. The constructor makes a marcher for each place in
 * the position set, hangs the pieces on them and adds the trees. step() turns the band's place in
 * its loop into one walk number, hands it to the marchers, then scrolls and draws the trees;
 * updateRender() draws the marchers in the pose that step() left. The view-shift setters slide
 * marchers and trees on and off the stage.
 */
#include "letters/p/parade/parade_handler.h"

#include "data/data_manager.h"
#include "data/obj_pos_set.h"
#include "data/palette.h"
#include "display/graphics.h"
#include "geometry/bezier/bezier_path.h"
#include "letters/p/parade/crazy_hair.h"
#include "letters/p/parade/crown_and_beak.h"
#include "letters/p/parade/fluff_cap.h"
#include "letters/p/parade/jester_cap.h"
#include "letters/p/parade/parade_baton.h"
#include "letters/p/parade/parade_cymbals.h"
#include "letters/p/parade/parade_drum.h"
#include "letters/p/parade/parade_flag.h"
#include "letters/p/parade/parade_horn.h"
#include "letters/p/parade/parade_tail.h"
#include "letters/p/parade/shako.h"
#include "runtime/system_config.h"
#include "sound/sound_shortcuts.h"

#include <cmath>
#include <fmt/format.h>

namespace quillory::letter_p {

namespace {

/// The marchers' places on a classic-size phone, where the stage is narrower.
constexpr double CLASSIC_PHONE_SHIFT = -25;
constexpr double TREE_DROP = 315;

} // namespace

ParadeTreesBezier::ParadeTreesBezier(int color, double width) : _fillColor(color), _stageWidth(width) {
    const Ref<BezierPath> line = DataManager::getWeightedBezierPath("P_paradeBG");
    if (SystemConfig::iPadEquivalentAtLeast(3)) line->roundDistroToScale(2);
    line->zeroPoints();
    double right = 0;
    for (int i = 0; i < line->numPoints(); ++i)
        right = std::max(right, line->getPoint(i)->x);
    line->scalePoints(width / right);
    line->shiftPoints(0, -50);
    _points = PointSet::makeFromWeightedBezierPath(*line);
}

/// A point that scrolls off the left end comes back one width further on.
void ParadeTreesBezier::stepScroll(double vel) {
    _scrollX += vel;
    PointArray& points = _points->getPoints();
    // Only the first point is tested, so the points must run from left to right. With a width of
    // 1000 and _scrollX at 1, the point at 0 goes to the end of the list at 1000.
    while (points.first().x < _scrollX) {
        const Point2d first = points.first();
        points.remove(0);
        points.push({first.x + _stageWidth, first.y});
    }
}

void ParadeTreesBezier::render() {
    const PointArray& points = _points->getPoints();
    const int count = points.count();
    const double w = _stageWidth;
    Graphics& pen = graphics();
    pen.clear();
    pen.beginFill(_fillColor);
    // The outline starts from the last point's copy one width to the left and ends on the first
    // point's copy one width to the right, so the tree line has no gap at either edge. Here x 0 is
    // mid-stage.
    pen.moveTo(points.last().x - _scrollX - 1.5 * w, points.last().y + _shiftY);
    for (const Point2d point : points)
        pen.lineTo(point.x - _scrollX - 0.5 * w, point.y + _shiftY);
    pen.lineTo(points.first().x - _scrollX + 0.5 * w, points.first().y + _shiftY);
    // The base runs back from right to left at y 0, whatever _shiftY is, and one step past the
    // left edge: for 10 points and a width of 1000, from 500 to -600.
    for (int i = 0; i <= count + 1; ++i)
        pen.lineTo(0.5 * w - w * i / count, 0);
    pen.endFill();
}

ParadeHandler::ParadeHandler(const Setup& setup) : _letterGroup(setup.walk), _palette(setup.palette) {
    for (const auto& place : setup.positions.getObjects())
        addMember(place->label, place->x - 20, place->y, place->rote / TWO_PI);
    // The pieces look their marchers up by label and take their size from the scale that setPos()
    // gave, so the marchers must be complete first.
    dressMembers();
    _trees = addBgClip(make<ParadeTreesBezier>(setup.treeColor, setup.width), 0);
}

void ParadeHandler::dressMembers() {
    const auto dress = [this](std::string_view label, Ref<ParadeDecoration> piece, std::string_view colors) {
        getMember(label).addDecoration(std::move(piece), *_palette.getPalette(colors));
    };
    dress("e", make<ParadeHorn>(), "horn");
    dress("a", make<CrazyHair>(), "crazyHair");
    _flag = make<ParadeFlag>();
    dress("a", _flag, "flag");
    dress("b", make<ParadeBeak>(), "beak");
    dress("b", make<JesterCap>(), "jester");
    _drum = make<ParadeDrum>();
    dress("b", _drum, "drum");
    dress("f", make<ParadeTail>(), "tail");
    dress("f", make<ParadeCrown>(), "crown");
    dress("d", make<FluffCap>(), "fluff");
    _cymbals = make<ParadeCymbals>();
    dress("d", _cymbals, "cymbals");
    dress("c", make<Shako>(), "shako");
    dress("c", make<Baton>(), "baton");
}

void ParadeHandler::addMember(std::string_view label, double x, double y, double cycleOffset) {
    const std::string name = fmt::format("marcher{}", static_cast<char>(std::toupper(label.front())));
    // Each marcher needs its own clone, because its step() scales, turns and shifts the points in
    // place.
    const auto member =
        make<ParadeMember>(*this, _letterGroup.cloneSequence(), _palette.getColor(label), name);
    member->setPos(x, y, cycleOffset);
    addBgClip(member);
    _members.addObject(label, member);
}

void ParadeHandler::setTouchActive(bool active) {
    for (const auto& member : members())
        member->setTouchActive(active);
}

void ParadeHandler::setViewShiftX(double x) {
    const double place = SystemConfig::isClassicPhoneSize ? CLASSIC_PHONE_SHIFT : 0;
    for (const auto& member : members())
        member->setViewShiftX(blendNumbers(OFF_STAGE_X, place, x));
    // The same number is the trees' speed: they stand still at 0 and scroll one unit a frame at 1.
    _treeVel = x;
}

void ParadeHandler::setFlagIntro(double prog) {
    _flag->setIntro(prog);
}

void ParadeHandler::setFlagInitCoords(Point2d global, double angle) {
    _flag->setInitCoords(getMember("a").globalToLocal(global), angle);
    _flag->initStep();
}

void ParadeHandler::setViewShiftY(double y) {
    _trees->setShiftY(TREE_DROP * (1 - y));
}

void ParadeHandler::step(double pan) {
    const FiredSounds band = sustainSound("parade.bg", pan);
    if (band)
        keepTimeWithTheBand(band.first().getProgress());
    else
        _finalProg += SILENT_WALK_RATE;
    for (const auto& member : members())
        member->step(pan, _finalProg);
    _trees->stepScroll(_treeVel);
    _trees->render();
}

/// One unit of walk a bar of three beats; the count of whole loops keeps the walk going on when the loop
/// comes round.
void ParadeHandler::keepTimeWithTheBand(double loopProg) {
    const double beats = BEATS_PER_LOOP * loopProg;
    // A quarter of the way through the loop, beats is 8 and beat 8.9, which gives the drum 0.9 and
    // the cymbals 0.45. The silent stretch is beat 1 to 2, which is 0.1 to 1.1 in beats.
    const double beat = beats + 0.9;
    // The drum strikes on every beat but the first of the loop, the cymbals on every second.
    const bool silent = floorToInt(std::fmod(beat, BEATS_PER_LOOP)) == 1;
    _drum->setOscProg(silent ? 0 : std::fmod(beat, 1));
    _cymbals->setOscProg(silent ? 0 : std::fmod(beat, 2) * 0.5);
    // A place earlier than the last one means that the loop has come round, so the old value must
    // be compared before it is replaced. From 31.9 to 0.1 the count goes up and the walk goes from
    // 10.63 to 10.7 instead of falling to 0.03.
    if (_lastCycleProg > beats) ++_cycleCount;
    _lastCycleProg = beats;
    _finalProg = (beats + BEATS_PER_LOOP * _cycleCount) / 3;
}

void ParadeHandler::updateRender() {
    for (const auto& member : members())
        member->updateRender();
}

} // namespace quillory::letter_p
