/*
 * Follows two socks on one stem from a touch to completion: a touch near an end releases the sock
 * there, later frames roll it out, and a finished sock lets its far tip be drawn in. The fixture
 * loads the scene content, builds the handler and records the sounds it journals. Tests release
 * socks by position, advance time with run() and then read the progress. Frame counts come mostly
 * from the Sock constants, so the timing checks rely on one step per frame.
 */
#include "geometry/bezier/bezier_path.h"
#include "letters/s/socks/sock_handler.h"
#include "runtime/journal.h"
#include "support/scene_content.h"
#include "touch/touch_handler.h"
#include "touch/touch_tracker.h"

#include <gtest/gtest.h>

namespace quillory::letter_s {
namespace {

/// The stem of the bundle, seen straight on, with the sounds it fires.
class Stem : public testing::Test, public Object {
protected:
    Stem() {
        loadSceneContent("S");
        // The listener captures the fixture, so the destructor replaces it with an empty one
        // before the fixture goes away.
        Journal::setListener(bind([this](Journal::Kind kind, std::string_view what) {
            // The text arrives as a view, so it is copied to outlast the call.
            if (kind == Journal::Kind::Sound) heard.push(std::string(what));
        }));
        handler =
            make<SockHandler>(ThreeDeePoint::makeRoot(1000),
                              SockHandlerLook{.initSockLength = 450,
                                              .finalSockLength = 640,
                                              .sock = {.numSegs = 50, .pointsPerRing = 8, .numStripes = 5},
                                              .stripeColors = {0xFF0000, 0xFFFFFF},
                                              .stemWidth = 100});
        // Tests touch the stem before any frame has run, so the spine and touch transform are
        // brought up to date here.
        handler->forceUpdateBezierSpineAndTouchTransform({});
    }
    ~Stem() override { Journal::setListener({}); }

    const NodeChain& chain() const { return *handler->getNodeChain(); }
    /// On the far tip of the stem, where the nearest place along it is beyond doubt.
    Point2d nearEnd(int sock) const {
        // The top sock belongs to the last node of the chain and the bottom sock to the first.
        return *(sock == SockHandler::TOP_SOCK ? chain().getLastNode() : chain().getFirstNode());
    }
    // The list is not cleared between steps, so this counts from the start of the test.
    int timesHeard(std::string_view event) const { return std::ranges::count(heard, event); }

    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            handler->step();
            handler->updateRender({});
        }
    }

    /// A finger held on a node of the stem.
    Ref<TouchTracker> holdStem() {
        auto tracker = make<TouchTracker>(make<TouchVector>(*chain().getNode(6)), handler.get(),
                                          make<CoordTranslator>());
        handler->getNodeChain()->manuallySetTouchToNode(tracker, chain().getNode(6));
        return tracker;
    }

    Ref<SockHandler> handler;
    Array<std::string> heard;
};

TEST_F(Stem, EachEndReleasesItsOwnSockAndATouchAgainOnlyRepeatsTheSound) {
    for (const int sock : {SockHandler::BTM_SOCK, SockHandler::TOP_SOCK}) {
        // Relies on the two sock constants being 0 and 1.
        const int other = 1 - sock;
        // False on the first pass and true on the second, so the check covers both leaving a
        // rolled-up sock alone and leaving a released one out.
        const bool otherWasOut = handler->getSock(other).isReleased();
        handler->forceActivateSockWithTouchCoords(nearEnd(sock));
        EXPECT_TRUE(handler->getSock(sock).isReleased()) << sock;
        EXPECT_EQ(handler->getSock(other).isReleased(), otherWasOut) << sock;
    }
    // Ten frames move the flow on from its start, so a touch that restarted it would show as a
    // changed value.
    run(10);
    const double flowProg = handler->getSock(0).getRawFlowProg();
    handler->forceActivateSockWithTouchCoords(nearEnd(SockHandler::TOP_SOCK));
    // Two releases and one repeated touch make three.
    EXPECT_EQ(timesHeard("sock.intro"), 3);
    EXPECT_EQ(handler->getSock(0).getRawFlowProg(), flowProg);
}

TEST_F(Stem, AnUnreleasedSockStaysRolledUpWhileTheOtherRollsOut) {
    handler->forceActivateSockWithTouchCoords(nearEnd(SockHandler::BTM_SOCK));
    run(Sock::FLOW_LENGTH + Sock::POST_COMPLETE_LENGTH);
    EXPECT_TRUE(handler->getSock(SockHandler::BTM_SOCK).totallyComplete());
    EXPECT_EQ(handler->getSock(SockHandler::TOP_SOCK).getRawFlowProg(), 0);
    EXPECT_FALSE(handler->stemComplete());
    EXPECT_FALSE(handler->bothSocksComplete());
}

TEST_F(Stem, AFarTipIsDrawnInTightOnceItsSockIsOut) {
    // A reference to the chain's own node, so it shows the new place after the run, while farAway
    // keeps the distance from before.
    const Node& tip = *chain().getFirstNode();
    const double farAway = tip.distanceFrom(*chain().getNode(1));
    handler->forceActivateSockWithTouchCoords(nearEnd(SockHandler::BTM_SOCK));
    // One frame more than a sock needs to be totally complete, which leaves a step for the tip to
    // be drawn in.
    run(Sock::FLOW_LENGTH + Sock::POST_COMPLETE_LENGTH + 1);
    EXPECT_GT(farAway, 1000);
    EXPECT_NEAR(tip.distanceFrom(*chain().getNode(1)), 135, 1);
}

TEST_F(Stem, DraggingOnceBothAreOutDrawsBothTightAtOnceAndKeepsTheFinger) {
    handler->setTouchActive(true);
    handler->forceActivateSockWithTouchCoords(nearEnd(SockHandler::BTM_SOCK));
    handler->forceActivateSockWithTouchCoords(nearEnd(SockHandler::TOP_SOCK));
    // Leaves out the frames after the flow, so the socks are rolled out but have not finished by
    // time alone. The drag is what completes them in the single frame below.
    run(Sock::FLOW_LENGTH);
    const Ref<TouchTracker> finger = holdStem();
    run(1);
    EXPECT_TRUE(handler->stemComplete());
    EXPECT_FALSE(handler->getStemTouchHandler()->isActive());
    EXPECT_EQ(handler->getMaxCompleteProg(), 1);
    EXPECT_TRUE(handler->getSock(0).totallyComplete() && handler->getSock(1).totallyComplete());

    // The finger on the chain outlives the sleeve's target, so that it can go on to drag the snake.
    EXPECT_TRUE(handler->getNodeChain()->pickupTouches().contains(finger));
    // After 19 frames with the finger down the handler is not done, and after 21 it is, although
    // each sock already reported itself complete after the first. Code that waits for the end
    // should ask bothSocksComplete() and not the single socks.
    run(18);
    EXPECT_FALSE(handler->bothSocksComplete());
    run(2);
    EXPECT_TRUE(handler->bothSocksComplete());
}

} // namespace
} // namespace quillory::letter_s
