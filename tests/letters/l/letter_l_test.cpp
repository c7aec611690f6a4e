/*
 * Tests the letter L from the first log to the lizard on its loop of logs. Some tests play the
 * whole scene by touch and compare pictures, while others build a log, a letter or a leg directly
 * and step it by hand. The drawings are checked too, because the code reads them by point number
 * and order. The loop tests share a band and its rungs, where one trip round the rungs covers half
 * of the band's distance, so the second trip runs on the other face.
 */
#include "data/obj_pos_set.h"
#include "geometry/vector_hash.h"
#include "letters/l/letter_l.h"
#include "sound/sound_shortcuts.h"
#include "support/colors.h"
#include "support/letter_stage.h"
#include "support/scene_content.h"
#include "timing/curves.h"
#include "touch/touch_map.h"

#include <gtest/gtest.h>

namespace quillory::letter_l {
namespace {

// Counts the pixels that differ to the eye. The size is taken from the first image, so the second
// must be at least as large.
int countChanges(const Image& a, const Image& b) {
    int changed = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            changed += !looksLike(a.colorAt(x, y), b.colorAt(x, y));
    return changed;
}

struct LBundle : testing::Test {
    // Runs before the member initialisers of the derived fixtures, which already look up drawings
    // and open the letter, so the content is there in time.
    LBundle() { loadSceneContent("L"); }

    // The 68.6 is also given to makeBlendedSection and used as the height of a log lying on the
    // floor, so these must change together.
    static LogStyle logStyle() { return {*DataManager::getPaletteForKey("L.log"), 68.6, 570}; }

    /// A log held still at a place, to be handed to the drag.
    struct Aloft : LogMotionHandler {
        Aloft(RollingLog& log, Point2d pos) : LogMotionHandler(log, pos, {}, 0) {}
    };

    TestStage stage;
    Ref<ThreeDeePoint> anchor = make<ThreeDeePoint>();
};

struct LScene : LBundle {
    // Makes isPhase public, so that the tests can follow the scene's phases.
    struct Scene : LetterL {
        using LetterL::isPhase;
    };

    // The scene member is already open when this body runs. The steps then carry it past the tap
    // on the letter to where the log can be touched.
    LScene() {
        stage.step();
        tap("letter");
        stage.step(260);
    }

    // Throws when the target is not on the stage, so a tap that comes too early fails at once
    // instead of landing somewhere else.
    static Point2d placeOf(std::string_view target) { return TouchMap::findTarget(target).value(); }
    void tap(std::string_view target) { stage.tap(placeOf(target)); }

    // Takes at most the given number of steps, and none if the phase is already there. The last
    // line looks once more, so a phase reached on the final step counts: with 1 frame it steps
    // once and then checks.
    bool reaches(std::string_view phase, int frames) {
        while (frames-- > 0 && !scene->isPhase(phase))
            stage.step();
        return scene->isPhase(phase);
    }

    Ref<Scene> scene = openLetter<Scene>(stage, "L");
};

TEST_F(LScene, ALogCarriedOverTheLetterStillEndsUpUnderIt) {
    stage.down(placeOf("log"));
    // The log is carried far above the stage and across to the other side of the letter, with
    // pauses for it to follow the finger.
    stage.move({400, -2000}, 20);
    stage.step(60);
    stage.move({1500, -2000}, 20);
    stage.step(60);
    stage.up();

    ASSERT_TRUE(reaches("lazyDream", 600));
    const int bark = DataManager::getPaletteForKey("L.log")->getColor("side");
    const Image picture = stage.picture();
    // Looks along one row of 150 pixels beneath the letter for the colour of bark. More than 20 of
    // them are enough to show a log there.
    int underLetter = 0;
    for (int x = 300; x < 450; ++x)
        underLetter += looksLike(picture.colorAt(x, 520), bark);
    EXPECT_GT(underLetter, 20);
}

TEST_F(LScene, TheLizardTakesTheStretchedLettersPlaceUnnoticed) {
    tap("log");
    ASSERT_TRUE(reaches("lazyDream", 900));
    tap("lazy");
    stage.step(400);
    tap("dream");
    ASSERT_TRUE(reaches("lazyOutro", 30));
    // Together with the single step allowed below, this pins the swap to one frame. If the outro's
    // length changes, this count must change with it.
    stage.step(35);
    ASSERT_TRUE(scene->isPhase("lazyOutro"));
    const Image letter = stage.picture();
    // One step at most, so the two pictures are neighbouring frames on either side of the swap.
    ASSERT_TRUE(reaches("lizardIntro", 1));
    const Image lizard = stage.picture();
    stage.step();

    // The camera is moving, so every edge shifts a little from any frame to the next.
    EXPECT_LT(countChanges(letter, lizard), 1.25 * countChanges(lizard, stage.picture()));
}

TEST_F(LBundle, ALogThatTheBarrierPressesIntoTheFloorDoesNotHang) {
    const auto section = RollingLog::makeBlendedSection(68.6, *DataManager::getWeightedBezierGroup("L_log"));
    const auto log = make<RollingLog>(anchor, section, logStyle(), RollingLog::Bark::Plain);
    // A ceiling at 110 over a floor at 0 has no room for a log 137.2 thick. Resting on the floor
    // puts the centre at 68.6, while staying under the ceiling needs 41.4 or less, so the two
    // demands can never both be met.
    PointArray lowCeiling;
    for (double x = -2000; x <= 2000; x += 5)
        lowCeiling.push({x, 110});

    log->setMotion<LogMotionHandlerDrag>(log->motion(), LogDragSetting{make<CoordTranslator>(), lowCeiling});
    for (int frame = 0; frame < 10; ++frame)
        log->stepHandler();
    // Coming back from the ten steps is half of the test; the other half is that the conflict has
    // not driven the position to infinity or NaN.
    EXPECT_TRUE(std::isfinite(pointLength(log->motion().getPos())));
}

/// The log is pushed off the letter's back, and must still be near enough to the letter to count.
TEST_F(LBundle, ALogLeftToDriftComesToRestAgainstTheLettersBack) {
    const auto letter = make<FlexibleForm>(anchor, 100, FlexibleForm::Colors{});
    const auto section = RollingLog::makeBlendedSection(68.6, *DataManager::getWeightedBezierGroup("L_log"));
    const auto log = make<RollingLog>(anchor, section, logStyle(), RollingLog::Bark::Plain);
    // A reference into the letter, which must therefore outlive its use here.
    const PointArray& barrier = letter->getDragBarrier();
    log->setMotion<LogMotionHandlerDrag>(Aloft(*log, {-600, 68.6}),
                                         LogDragSetting{make<CoordTranslator>(), barrier});
    auto& drag = *log->motionAs<LogMotionHandlerDrag>();
    drag.restartDrift();
    // Stops at the first frame on which the log is ready, so the position checked below is the one
    // that counted as near enough.
    for (int frame = 0; frame < 600 && !drag.readyForLazy(); ++frame)
        log->stepHandler();
    EXPECT_TRUE(drag.readyForLazy()) << "stopped at " << log->motion().getPos().x;
    EXPECT_LT(log->motion().getPos().x, barrier.last().x - 60) << "the log stays outside the letter";
}

TEST_F(LBundle, TheSlumpingLetterGetsALogUnderItFromAnyHeight) {
    constexpr double PILLOW_X = -253;
    const auto section = RollingLog::makeBlendedSection(68.6, *DataManager::getWeightedBezierGroup("L_log"));

    // Tries 72 heights, from 70 to 1490. Each gets a new letter and a new log, since both are
    // changed by the slump.
    for (double lift = 70; lift < 1500; lift += 20) {
        const auto letter = make<FlexibleForm>(anchor, 100, FlexibleForm::Colors{});
        const auto log = make<RollingLog>(anchor, section, logStyle(), RollingLog::Bark::Plain);
        const PointArray& barrier = letter->getDragBarrier();
        log->setMotion<LogMotionHandlerDrag>(Aloft(*log, {barrier.last().x - 60, lift}),
                                             LogDragSetting{make<CoordTranslator>(), barrier, PILLOW_X});
        log->stepHandler();
        log->motionAs<LogMotionHandlerDrag>()->lock();
        // The letter moves first in each frame and the log answers to it. The log has only as long
        // as the slump lasts to reach the pillow's place, and no steps follow to help it.
        while (!letter->lazyComplete()) {
            letter->stepLazy(true, 0, false);
            log->stepHandler();
        }
        EXPECT_LT(pointDistance(log->motion().getPos(), {PILLOW_X, 68.6}), 20) << "lifted to " << lift;
    }
}

// The scene reads these drawings by point number and by count, so a redraw that breaks them breaks the scene.
TEST_F(LBundle, TheLizardsTwoOutlinesPairPointForPoint) {
    for (const char* drawing : {"L_lizardInit", "L_lizard"}) {
        const Ref<BezierGroup> outline = DataManager::getBezierGroup(drawing);
        for (const char* path : {"spine", "skinTop", "skinBtm", "widthBtm", "widthTop"}) {
            // Stops here if a path is absent, because the next check dereferences it.
            ASSERT_TRUE(outline->getPath(path)) << drawing << " " << path;
            // The body is cut into chunks at fixed points of a spine of 13.
            EXPECT_EQ(outline->getPath(path)->numPoints(), 13) << drawing << " " << path;
        }
        const BezierPath& spine = *outline->getPath("spine");
        EXPECT_GT(spine.getFirstPoint()->x, spine.getLastPoint()->x) << drawing << " starts at the nose";
    }

    // Registration points are paired by their place in the list, not by name.
    const Ref<VectorHash> letter = DataManager::getBezierRegPointHash("L_lizardInit");
    const Ref<VectorHash> lizard = DataManager::getBezierRegPointHash("L_lizard");
    // Equal lengths come first, since the loop reads both lists by the same index.
    ASSERT_EQ(letter->getLength(), lizard->getLength());
    for (int i = 0; i < letter->getLength(); ++i)
        EXPECT_EQ(letter->getKeyAtIndex(i), lizard->getKeyAtIndex(i));
    for (const char* label : {"regPt", "eye", "legForeJoinA", "legForeJoinB", "legForeJoinC", "legAftJoinA",
                              "legAftJoinB", "legAftJoinC"})
        EXPECT_TRUE(lizard->containsKey(label)) << label;

    // The toes and the sole are cut out of the foot at its points 0 to 8.
    EXPECT_GE(DataManager::getWeightedBezierPath("L_lizardFoot")->numPoints(), 9);
}

TEST_F(LBundle, TheLogsRingsNestAroundItsAxis) {
    const auto section = RollingLog::makeBlendedSection(68.6, *DataManager::getWeightedBezierGroup("L_log"));
    section->setProg(0);
    // Infinity lets the outline pass as the first ring; each later ring is held against the one
    // before it.
    double outerReach = INF;
    for (const Ref<PointSet>& ring : section->getSets()) {
        // Each ring goes once round the axis, so that it can blend into a circle without folding.
        const PointArray& points = ring->getPoints();
        // Adds up the signed turns from point to point as seen from the axis, with the last point
        // joined to the first. Four points at 0, 90, 180 and 270 degrees give four quarter turns,
        // or one full circle, whereas a ring that left the axis outside would add up to 0.
        double turned = 0;
        int forward = 0;
        for (int i = 0; i < points.count(); ++i) {
            const double turn =
                angleDifference(vectorAngle(points[(i + 1) % points.count()]), vectorAngle(points[i]));
            turned += turn;
            forward += turn > 0;
        }
        EXPECT_NEAR(std::abs(turned), TWO_PI, 1e-6);
        // The total alone would allow a ring to double back on itself. Here the turns must all go
        // the same way, in either direction, and two points on the same ray fail a forward ring,
        // as a turn of 0 is not counted.
        EXPECT_TRUE(forward == 0 || forward == points.count()) << forward << " of " << points.count();

        double reach = 0;
        for (const Point2d point : points)
            reach = std::max(reach, pointLength(point));
        EXPECT_LT(reach, outerReach) << "the outline comes first, then rings ever further in";
        outerReach = reach;
    }
    // The outline must reach the log's radius on the right, or the log would be drawn at another
    // size than it rolls.
    EXPECT_NEAR(section->getSets().first()->determineBounds().xMax, 68.6, 1e-6);

    // Which way a marking's points 0, 3 and 6 wind says whether it faces the viewer.
    EXPECT_GE(
        PointSet::makeFromWeightedBezierPath(*DataManager::getWeightedBezierPath("L_logSliver"))->numPoints(),
        7);
    const Ref<ObjPosSet> marks = DataManager::getObjPosSet("L_logMarkings");
    ASSERT_GE(marks->getObjects().count(), 2);
    EXPECT_NE(marks->getObjects().first()->x, marks->getObjects().last()->x) << "the pattern has a width";
}

// The members depend on one another in the order they are declared: the drawing gives the profile,
// the profile shapes the band, and the band carries the rungs.
struct LLoop : LBundle {
    LLoop() {
        // The cache must be filled before the rungs take their places from it.
        band.setCache(0, 1, 0);
        rungs.updateFromCache();
    }

    Ref<BezierGroup> drawing = DataManager::getBezierGroup("L_loop");
    Ref<BezierPath> profile = LoopCache::prepLoopPath(drawing->getPath("zPath"));
    LoopCache band{profile, LoopCache::prepSidewaysPath(drawing->getPath("xyPath"), *profile), 200};
    LoopCurve rungs{anchor, logStyle(), 0, band};
};

TEST_F(LLoop, EachLapRunsOnTheOtherFaceOfTheBand) {
    const double lap = band.getTotalDistance() / 2;
    // The distances include one just before the start and one just before the end of the lap,
    // where wrapping could go wrong.
    for (const double distance : {-1.0, 0.0, 1234.0, lap - 1}) {
        for (const int laps : {-3, -2, 1, 2, 5}) {
            const Point3d above = band.getFrameAtDist(distance).place({0, 0, 100});
            // An odd number of laps ends on the other face, so the same point is then 100 below
            // instead of above. In C++ -3 % 2 is -1, which still counts as odd here.
            const Point3d later =
                band.getFrameAtDist(distance + laps * lap).place({0, 0, laps % 2 ? -100.0 : 100.0});
            EXPECT_LT(point3dDistance(above, later), 0.01) << distance << " and " << laps << " laps";
        }
    }
}

TEST_F(LLoop, AFootPressesItsRungAwayFromItselfOnAnyLap) {
    const BandFrame frame = rungs.getRungFrame(4);
    // All five indices name rung 4, as a lap is 56 rungs: 60 is one lap on, 116 two, -52 one back
    // and -220 four back. On odd laps the foot stands on the other face, so its push of -30 moves
    // the rung by +30.
    for (const auto& [index, height] :
         {std::pair{4, -30.0}, {60, 30.0}, {116, -30.0}, {-52, 30.0}, {-220, -30.0}}) {
        rungs.update({{index, -30}});
        EXPECT_LT(point3dDistance(rungs.getRung(4).getCoords(), frame.place({0, 0, height})), 1e-6) << index;
    }
    // Each update replaces the presses of the last, so an empty one must put the rung back exactly
    // where it was.
    rungs.update({});
    EXPECT_EQ(rungs.getRung(4).getCoords(), frame.origin);
}

TEST_F(LLoop, AFootAndTheLegDownToItLieOverItsRungOnEitherFaceOfTheBand) {
    const ThreeDeeTransform view = ThreeDeeTransform::nullTransform();
    // The anchor has to be placed and located before the points that hang from it are updated.
    anchor->perspex = 800;
    anchor->setPos({0, 40000, 0});
    anchor->customLocate(view);
    rungs.updatePoints(view);

    // The rung whose band faces the eye most squarely: on the first lap a lizard there shows its back, and on
    // the second it hangs beneath the rung, on the far side.
    const auto towardEye = [&](int index) { return -rungs.getRungFrame(index).turn.getValues(0, 0, 1).y; };
    int facing = 0;
    for (int index = 0; index < LoopCurve::NUM_RUNGS; ++index)
        if (towardEye(index) > towardEye(facing)) facing = index;
    // At 0.5 the band is tilted 60 degrees from the eye; any further and front and back would be
    // hard to tell apart.
    ASSERT_GT(towardEye(facing), 0.5);
    const double rungDepth = rungs.getRung(facing).depth();

    const double lap = band.getTotalDistance() / 2;
    const double rungX = lap * facing / LoopCurve::NUM_RUNGS;
    for (const int lapsOn : {0, 1}) {
        for (const int side : {1, -1}) {
            BandWalker walker{band, rungs};
            const double footHeight = logStyle().radius;
            LizardLeg leg{
                anchor,           walker, {anchor, walker, LizardFoot::loadOutline(), side, footHeight},
                LizardLeg::FRONT, side,   {}};
            leg.setGrowth(1);
            // Sets the leg back by the grip's offset, so that the part of the foot that grips is
            // over the rung. The second lap adds a whole lap, which reaches the same rung from its
            // other face.
            const double x = rungX + lapsOn * lap - LizardFoot::GRIP_X;
            leg.update({x, side * 60.0, 150}, {x, side * 175.0, footHeight}, 0, view);

            // Stands in for the lizard's body above the same spot, to give the leg a depth to be
            // sorted against.
            ThreeDeePoint body{anchor};
            walker.bend(body, {x, 0, 150});
            body.customLocate(view);
            // The two body depths lie closely around the true one. The facing changes sign with
            // the side and again with the lap, so the left leg on top and the right leg beneath
            // are seen alike.
            leg.render({.bodyDepths = {body.depth() * 0.999, body.depth() * 1.001},
                        .yFacing = towardEye(facing) * side * (lapsOn ? -1 : 1)});
            const auto [foot, calf, thigh] = leg.getShapes();
            const std::string where = (lapsOn ? "beneath, side " : "on top, side ") + std::to_string(side);
            // A greater depth is nearer to the eye. Foot and calf must come out in front of the
            // rung on both laps, even where the lizard itself is behind it.
            EXPECT_GT(foot->depth(), rungDepth) << where;
            EXPECT_GT(calf->depth(), rungDepth) << where;
            if (lapsOn) {
                EXPECT_GT(thigh->depth(), body.depth()) << "a hanging lizard's legs reach toward the eye";
            }
        }
    }
}

TEST_F(LLoop, ARungsEndsHaveThePointsTheirSizeOnScreenNeedsAndOffTheStageNone) {
    LoopRung& rung = rungs.getRung(0);
    const ThreeDeeTransform view = ThreeDeeTransform::nullTransform();
    anchor->perspex = 800;
    anchor->setPos({0, 2000, 0}); // In front of the eye.
    anchor->customLocate(view);
    rung.customLocate(view);
    rung.customRender(view);
    // The disc's scale is set by rendering, so this can only be read after the calls above.
    const double unitRadius = rung.disc1->scaleY() * ThreeDeeDisc::ACTUAL_SHAPE_RADIUS;
    std::vector<int> counts;
    for (const double endRadius : {200.0, 40.0, 10.0, 2.0}) {
        // Chosen so that the end has the wanted radius in pixels: a radius of 20 units shown at
        // 200 pixels needs 10 pixels per unit.
        const double pixelsPerUnit = endRadius / unitRadius;
        rung.setPixelsPerUnit(pixelsPerUnit);
        rung.customRender(view);
        int count = 0;
        for (const ThreeDeeDisc* end : {rung.disc1.get(), rung.disc2.get()}) {
            for (const Shapelet& circle : end->graphics().getShapelets()) {
                // Each circle is closed by a copy of its first point.
                const int corners = circle.points.count() - 1;
                const double pixelRadius = pointLength(circle.points.first()) * end->scaleY() * pixelsPerUnit;
                // The gap between the middle of a straight edge and the true circle. At a radius
                // of 10 pixels, 20 corners stray by 0.123 and pass, while 19 would stray by 0.136.
                // Large circles stop at 48 corners, where a radius of 200 strays by about 0.43,
                // hence the exception below.
                const double straying = pixelRadius * (1 - std::cos(PI / corners));
                EXPECT_TRUE(corners == 48 || straying <= 0.125) << endRadius << ": " << straying;
                count += corners;
            }
        }
        EXPECT_TRUE(counts.empty() || count < counts.back()) << "fewer when smaller: " << endRadius;
        counts.push_back(count);
    }
    EXPECT_EQ(counts.front(), 5 * 48) << "a large rung shows all four rings and the far end in full";

    // A box far from the rung hides its parts. Rendering while they are hidden must not stop them
    // from returning when the box covers the rung again.
    rung.showOnlyWithin({1e6, 1e6, 1e6 + 10, 1e6 + 10});
    for (const Ref<DisplayObject>& part : rung.getChildren())
        EXPECT_FALSE(part->visible());
    rung.customRender(view);
    rung.showOnlyWithin({-1e6, -1e6, 1e6, 1e6});
    for (const Ref<DisplayObject>& part : rung.getChildren())
        EXPECT_TRUE(part->visible());
}

TEST_F(LBundle, TheBandStartsAsAFlatRowOfLogsThatDoNotTouch) {
    const Ref<BezierPath> last =
        LoopCache::prepLoopPath(DataManager::getBezierGroup("L_loop")->getPath("zPath"));
    const Ref<BezierGroup> drawing = DataManager::getBezierGroup("L_loopInit");
    const Ref<BezierPath> first = LoopCache::prepLoopPath(drawing->getPath("zPath"));
    EXPECT_LT(pointDistance(first->getPointAtFrac(0), first->getPointAtFrac(1)), 1e-6)
        << "the band is closed";
    // Brings the opening drawing to the length of the final loop: 500 against 1000 would be scaled
    // by 2. The path is normalised afterwards, so that its distances are those of the scaled
    // points.
    first->scalePoints(last->totalDist() / first->totalDist());
    first->initNormalize();

    LoopCache band{first, LoopCache::prepSidewaysPath(drawing->getPath("xyPath"), *first), 200};
    band.setCache(0, 1, 0.05);
    LoopCurve rungs{anchor, logStyle(), 0, band};
    rungs.updateFromCache();

    // Logs roll in onto the rungs behind and ahead of the first one, and must lie level, side by side.
    const Point3d firstRung = rungs.getRung(0).getBaseCoords();
    // Negative numbers count back from the first rung. Each rung is also measured against the
    // next, up to rung 4, and centres more than two radii apart leave a gap between the logs.
    for (int rung = -5; rung <= 3; ++rung) {
        const Point3d place = rungs.getRung(rung).getBaseCoords();
        EXPECT_NEAR(place.z, firstRung.z, 1) << rung;
        EXPECT_NEAR(place.y, firstRung.y, 1) << rung;
        EXPECT_GT(point3dDistance(place, rungs.getRung(rung + 1).getBaseCoords()), 2 * logStyle().radius)
            << rung;
    }
}

/// The letter may still be sunk under a finger when it starts to stretch out.
TEST_F(LBundle, TheLazyLetterStretchesOutFromWhereverItWasPressedTo) {
    // Covers a letter that was never pressed, one still sinking or barely sunk, and one held down
    // for long.
    for (const int pressFrames : {0, 20, 200}) {
        const auto letter = make<FlexibleForm>(anchor, 100, FlexibleForm::Colors{});
        while (!letter->lazyComplete())
            letter->stepLazy(true, 0, false);
        for (int frame = 0; frame < pressFrames; ++frame)
            letter->stepLazy(true, 0, true);
        // One step without the finger gives the position to compare with, so the movement measured
        // is that of the stretch's first frame, the first of 37.
        letter->stepLazy(true, 0, false);
        const Point2d before = letter->getLeftHatchCornerCoords();

        letter->stepLazy(true, curveScurve(1.0 / 37), false);
        EXPECT_LT(pointDistance(letter->getLeftHatchCornerCoords(), before), 2)
            << pressFrames << " frames pressed";
    }
}

/// The letter leans out and back once for each play of its snore, and smoothly where the sound loops.
TEST_F(LBundle, TheLazyLetterBreathesOnceForEachPlayOfItsSnore) {
    const auto letter = make<FlexibleForm>(anchor, 100, FlexibleForm::Colors{});
    while (!letter->lazyComplete())
        letter->stepLazy(true, 0, false);

    FloatArray lean;
    IntArray snoreStarts;
    double snoreProg = 0;
    stage.onStep = [&] {
        SoundCoordinator::step();
        letter->stepLazy(true, 0, false);
        lean.push(letter->getTipPosAng().pt.x);
        const double prog = sustainSound("lazy.snore", 1).first().getProgress();
        // Progress that falls, say from 0.98 to 0.01, means the sound has begun again. The
        // exchange stores the new value while handing back the old one for the comparison.
        if (prog < std::exchange(snoreProg, prog)) snoreStarts.push(lean.count());
    };
    stage.step(700);
    ASSERT_GE(snoreStarts.count(), 2);
    // Measured between two restarts seen in the same way, so it is the length of one full play
    // whatever the first frames did.
    const int breathFrames = snoreStarts[1] - snoreStarts[0];

    IntArray furthest;
    double steepest = 0;
    for (int i = 1; i + 1 < lean.count(); ++i) {
        // A peak must rise above the frame before it but may equal the one after, so a peak that
        // stays level for two frames is counted once.
        if (lean[i] > lean[i - 1] && lean[i] >= lean[i + 1]) furthest.push(i);
        steepest = std::max(steepest, std::abs(lean[i] - lean[i - 1]));
    }
    const double depth = *std::ranges::max_element(lean) - *std::ranges::min_element(lean);
    EXPECT_GT(depth, 20) << "a breath that can be seen";
    // No single frame may cover more than a twentieth of the breath: with a depth of 40 the limit
    // is 2. A jump where the sound loops would break this.
    EXPECT_LT(steepest, depth / 20);
    // Three peaks give at least two intervals to compare with the snore.
    ASSERT_GE(furthest.count(), 3);
    for (int i = 1; i < furthest.count(); ++i)
        EXPECT_NEAR(furthest[i] - furthest[i - 1], breathFrames, 2);
}

} // namespace
} // namespace quillory::letter_l
