/*
 * Steps the waking and mouth logic frame by frame, without any drawing, and checks the opening and
 * tooth reveal it answers. Sleep ignores input until wakeUp or setAwake is called; after that the
 * mouth rests at 0.5, and touches or ear movement open it further.
 */
#include "letters/z/zebra/zebra_wake.h"

#include <gtest/gtest.h>

namespace quillory::letter_z {
namespace {

/// Runs frames of one kind, answering the last frame's mouth.
MouthMotion run(ZebraWake& wake, int frames, bool touched, double earVelocity, double throttle = 1) {
    MouthMotion mouth;
    for (int i = 0; i < frames; ++i)
        mouth = wake.step(touched, earVelocity, throttle);
    return mouth;
}

TEST(ZebraWaking, SleepsShutThenOpensToRestWithItsTeethOver25Frames) {
    ZebraWake wake;
    // Both a touch and ear movement are applied for 40 frames, to show that neither wakes the
    // zebra.
    MouthMotion mouth = run(wake, 40, true, 1);
    EXPECT_EQ(mouth.opening, 0);
    EXPECT_EQ(mouth.teethReveal, 0);
    EXPECT_FALSE(wake.isAwake());

    EXPECT_TRUE(wake.wakeUp());
    EXPECT_FALSE(wake.wakeUp()) << "it wakes once";
    EXPECT_TRUE(wake.hasBeenWoken());
    mouth = run(wake, 12, false, 0);
    EXPECT_GT(mouth.teethReveal, 0);
    EXPECT_LT(mouth.teethReveal, 1);
    // The mouth and the teeth share one progress: a reveal of 0.4 goes with an opening of 0.2, and
    // 1 with the resting 0.5.
    EXPECT_DOUBLE_EQ(mouth.opening, mouth.teethReveal * 0.5);
    EXPECT_FALSE(wake.isAwake()) << "still waking";
    // Brings the count to 12 + 13 = 25 frames, on the last of which it counts as awake.
    mouth = run(wake, 13, false, 0);
    EXPECT_TRUE(wake.isAwake());
    EXPECT_DOUBLE_EQ(mouth.opening, 0.5);
    EXPECT_DOUBLE_EQ(mouth.teethReveal, 1);

    mouth = run(wake, 5, false, 0);
    EXPECT_DOUBLE_EQ(mouth.opening, 0.5) << "at rest, awake";
    EXPECT_FALSE(wake.setAwake());
}

TEST(ZebraWaking, SetAwakeSkipsTheWaking) {
    ZebraWake wake;
    EXPECT_TRUE(wake.setAwake());
    EXPECT_TRUE(wake.isAwake());
    EXPECT_FALSE(wake.wakeUp());
    // One frame is enough, as no waking progress has to run first.
    EXPECT_DOUBLE_EQ(run(wake, 1, false, 0).opening, 0.5);
}

struct ChatterCase {
    const char* what;
    bool held;          // a finger holds the mouth while it opens
    double earVelocity; // what the ears pass on while it opens
    bool letGo;         // then everything is let go
    bool chattered;
};

TEST(ZebraMouth, ChattersOnceHeldAndLetGo) {
    const ChatterCase cases[] = {
        {"ears tugged and let go", false, 1, true, false},
        {"mouth held and let go", true, 0, true, true},
        {"mouth held all along", true, 0, false, false},
    };
    for (const ChatterCase& c : cases) {
        ZebraWake wake;
        wake.setAwake();
        // This has to open the mouth nearly fully in all three cases, so that a missing chatter
        // can't be put down to a mouth that hardly moved.
        const MouthMotion open = run(wake, 30, c.held, c.earVelocity);
        EXPECT_GT(open.opening, 0.9) << c.what;
        // The touch continues only in the last case, and the ears are still in all of them.
        run(wake, 40, c.held && !c.letGo, 0);
        EXPECT_EQ(wake.mouthHasChatteredSinceTouch(), c.chattered) << c.what;
    }
}

TEST(ZebraMouth, HeldAtRestWhileTheViewZooms) {
    ZebraWake wake;
    wake.setAwake();
    // The last argument is a throttle of 0, which holds the mouth at rest although both the touch
    // and the ears would open it.
    for (int i = 0; i < 30; ++i)
        EXPECT_DOUBLE_EQ(wake.step(true, 1, 0).opening, 0.5) << i;
}

} // namespace
} // namespace quillory::letter_z
