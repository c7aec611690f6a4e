#include "data/data_manager.h"
#include "data/palette.h"
#include "geometry/bezier/bezier_group.h"
#include "letters/h/hand/hand.h"
#include "letters/h/heads/animal_heads.h"
#include "letters/h/heads/head_part.h"
#include "sound/sound_coordinator.h"
#include "sound/sound_shortcuts.h"
#include "support/scene_content.h"
#include "support/test_stage.h"
#include "touch/touch_map.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quillory::letter_h {
namespace {

/// The hand with all five heads grown. Each call is answered with the sounds of `callEvent`, or with none.
class AnimalHeads : public testing::Test, public Object {
protected:
    /// The hand is computed `handScale` times larger than it is shown; the heads keep their own size.
    explicit AnimalHeads(double handScale = 1) {
        loadSceneContent("H");
        const auto palette = DataManager::getPaletteForKey("H")->copy();
        palette->addColor("hand.base", 0xFFFFFF);
        palette->addColor("animal.base", 0xFFFFFF);

        layer->setPosition({512, 600});
        layer->setScaleXY(1 / handScale);
        hand = layer->addChild(make<Hand>(*DataManager::getBezierGroup("H_hand"), handScale,
                                          *palette->getPalette("hand"), nullptr));
        heads = makeAnimalHeads({*palette->getPalette("animal"), hand, bind(&AnimalHeads::answerCall)});
        for (const auto& head : heads)
            layer->addChild(head)->setActive(true);

        stage.onStep = [this] {
            SoundCoordinator::step();
            hand->step();
            hand->updateRender();
            for (const auto& head : heads)
                head->update();
        };
        stage.step(200);
    }

    void answerCall(AnimalHead& head) {
        ++numCalls;
        head.setAnimationSounds(callEvent.empty() ? FiredSounds() : fireSound(callEvent));
    }

    /// Just beyond the fingertip, where every animal has its face.
    Point2d faceOf(int finger) const {
        const PointAnglePair tip = hand->getFingerSpinePositionAndAngle(finger, 1);
        return layer->localToGlobal(tip.pt + polarToPoint(30, tip.ang));
    }

    TestStage stage;
    Ref<Sprite> layer = stage.add(make<Sprite>());
    Ref<Hand> hand;
    Array<Ref<AnimalHead>> heads;
    std::string callEvent;
    int numCalls = 0;
};

TEST_F(AnimalHeads, ACallWithoutSoundEndsAtOnceAndCanBeMadeAgain) {
    for (int finger = 0; finger < heads.count(); ++finger) {
        SCOPED_TRACE(heads[finger]->animal());
        numCalls = 0;
        stage.tap(faceOf(finger));
        EXPECT_FALSE(heads[finger]->isAnimating());
        stage.tap(faceOf(finger));
        EXPECT_EQ(numCalls, 2);
    }
}

TEST_F(AnimalHeads, TheHareGoesByItsSecondSoundOrElseByItsOnlyOne) {
    // Half a second outlasts the sniff, but neither the squeak nor a bark.
    for (const char* event : {"hare", "hound"}) {
        SCOPED_TRACE(event);
        callEvent = event;
        stage.tap(faceOf(0));
        stage.step(30);
        EXPECT_TRUE(heads[0]->isAnimating());
        stage.step(60);
        EXPECT_FALSE(heads[0]->isAnimating());
    }
}

TEST_F(AnimalHeads, AHeadThatHasMovedLeavesNoHiddenJawBehindToBeTouched) {
    callEvent = "hare";
    stage.tap(faceOf(0));
    stage.step(90);

    const Point2d restingFace = faceOf(0);
    stage.down(restingFace);
    stage.step(90);
    stage.move(restingFace + Point2d{260, -120}, 90);
    ASSERT_FALSE(heads[0]->isAnimating());
    for (double dx = -80; dx <= 0; dx += 5)
        for (double dy = 0; dy <= 60; dy += 5)
            ASSERT_FALSE(heads[0]->hitTestPoint(restingFace.x + dx, restingFace.y + dy, true));
}

/// The part of a head drawn from the path of this label.
const HeadPart& partOf(const AnimalHead& head, std::string_view label) {
    for (int i = 0; i < head.numChildren(); ++i)
        if (const auto* part = dynamic_cast<const HeadPart*>(head.getChildAt(i).get()))
            if (part->getBezierPath().label == label) return *part;
    throw std::runtime_error("no part " + std::string(label));
}

/// Points along the outline of a part, on the stage.
Array<Point2d> outlineOf(const HeadPart& part, int count) {
    Array<Point2d> points;
    for (int i = 0; i < count; ++i)
        points.push(part.localToGlobal(part.getBezierPath().getPointAtFrac(ratio(i, count))));
    return points;
}

/// How far an ear's outline comes to the outline of the face at its nearest.
double gapToFace(const AnimalHead& head, std::string_view ear) {
    const Array<Point2d> face = outlineOf(partOf(head, "base"), 240);
    double gap = INFINITY;
    for (const Point2d point : outlineOf(partOf(head, ear), 60))
        for (const Point2d onFace : face)
            gap = std::min(gap, pointDistance(point, onFace));
    return gap;
}

TEST_F(AnimalHeads, EarsStayOnTheHeadWhileItCallsAndIsDraggedAbout) {
    // The horse tosses its head as it calls, and its ears go with its crown; a drag sets them swinging.
    for (const int finger : {0, 1, 3, 4}) {
        const AnimalHead& head = *heads[finger];
        SCOPED_TRACE(head.animal());
        callEvent = head.animal();
        const Point2d face = faceOf(finger);
        stage.down(face);
        ASSERT_TRUE(head.isAnimating());
        for (int frame = 1; head.isAnimating() && frame < 600; ++frame) {
            stage.move(face + polarToPoint(120, frame * 0.15), 1);
            for (const char* ear : {"earFore", "earAft"})
                ASSERT_LT(gapToFace(head, ear), 25) << ear << " at frame " << frame;
        }
        stage.up();
        stage.step(120);
    }
}

/// The hand and the heads in the proportions of the scene, which computes the hand larger than it shows it.
class AnimalHeadsAsShown : public AnimalHeads {
protected:
    AnimalHeadsAsShown() : AnimalHeads(1.15) {}
};

TEST_F(AnimalHeadsAsShown, AHorseDraggedDownTowardTheHareKeepsItsHeadOffTheHaresEars) {
    // The horse swings down about its fingertip and the hare's ears stand below it: any overlap reads as an
    // ear run through the horse's chin, since both are of the one skin colour.
    struct Drag {
        double degrees;
        double length;
    };
    const AnimalHead& hare = *heads[0];
    const AnimalHead& horse = *heads[1];
    for (const char* call : {"horse", ""})
        for (const Drag drag : {Drag{128, 70}, Drag{150, 100}, Drag{150, 116}}) {
            SCOPED_TRACE(testing::Message() << (*call ? "calling" : "quiet") << ", toward " << drag.degrees
                                            << " degrees by " << drag.length);
            callEvent = call;
            const Point2d face = TouchMap::findTarget("horse").value();
            stage.down(face);
            stage.move(face + polarToPoint(drag.length, drag.degrees * PI / 180), 20);
            for (int frame = 0; frame < 40; ++frame) {
                stage.step();
                for (const char* ear : {"earFore", "earAft"})
                    for (const Point2d point : outlineOf(partOf(hare, ear), 60))
                        ASSERT_FALSE(horse.hitTestPoint(point.x, point.y, true))
                            << ear << " at frame " << frame;
            }
            stage.up();
            stage.step(200);
        }
}

/// How near two heads come at their nearest, between the outlines of the parts named.
double gapBetween(const AnimalHead& a, std::initializer_list<std::string_view> partsA, const AnimalHead& b,
                  std::initializer_list<std::string_view> partsB) {
    Array<Point2d> outlineB;
    for (const std::string_view part : partsB)
        for (const Point2d point : outlineOf(partOf(b, part), 120))
            outlineB.push(point);
    double gap = INFINITY;
    for (const std::string_view part : partsA)
        for (const Point2d point : outlineOf(partOf(a, part), 120))
            for (const Point2d onB : outlineB)
                gap = std::min(gap, pointDistance(point, onB));
    return gap;
}

TEST_F(AnimalHeadsAsShown, ACallingHorseBesideTheHenKeepsItsHeadClearOfHers) {
    // The hen is drawn over the horse: where they meet, the hen reads as having the horse's eye, or a beard
    // of its mane, and the horse as growing out of the hen. The hen may call too, and throw its own head
    // back.
    constexpr double MIN_GAP = 4;
    const AnimalHead& horse = *heads[1];
    const AnimalHead& hen = *heads[2];
    for (const bool henCalls : {false, true}) {
        SCOPED_TRACE(henCalls ? "with the hen calling" : "with the hen quiet");
        callEvent = "horse";
        stage.tap(TouchMap::findTarget("horse").value());
        ASSERT_TRUE(horse.isAnimating());
        for (int frame = 0; horse.isAnimating() && frame < 600; ++frame) {
            if (henCalls && frame == 8) {
                callEvent = "hen";
                stage.tap(TouchMap::findTarget("hen").value());
            }
            stage.step();
            ASSERT_GT(gapBetween(horse, {"base", "eye", "earFore", "earAft"}, hen,
                                 {"base", "head", "comb", "wattle"}),
                      MIN_GAP)
                << "at frame " << frame;
        }
        stage.step(200);
    }
}

} // namespace
} // namespace quillory::letter_h
