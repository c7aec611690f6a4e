#include "letters/z/zoom/zoom_flight.h"

#include <gtest/gtest.h>

namespace quillory::letter_z {
namespace {

TEST(ZoomFlight, OnceBegunItReachesTheStarsWithNoMoreSpin) {
    ZoomFlight flight;
    // Shut, or not spun, it stays put.
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(flight.step(0).after, 0);
    // A few turns start it; then it carries on alone, at 0.005 a frame once fully under way.
    int frames = 0;
    while (flight.zoom() <= ZoomFlight::START && frames < 100)
        flight.step(3), ++frames;
    ASSERT_LT(frames, 100);
    double raw = flight.raw();
    for (int i = 0; i < 180; ++i)
        flight.step(0);
    const double steady = flight.raw();
    flight.step(0);
    EXPECT_NEAR(flight.raw() - steady, ZoomFlight::CRUISE, 2e-4);
    EXPECT_GT(steady, raw);
    for (frames = 0; !flight.arrived() && frames < 400; ++frames)
        flight.step(0);
    EXPECT_TRUE(flight.arrived());
    EXPECT_EQ(flight.zoom(), 1);
}

/// The raw progress at which the zoom reaches this value.
double rawFor(double zoom) {
    double low = 0, high = 1;
    for (int i = 0; i < 200; ++i) {
        const double mid = (low + high) / 2;
        (ZoomFlight::getZoomProgFromRaw(mid) < zoom ? low : high) = mid;
    }
    return high;
}

TEST(ZoomFlight, EachRingsMarkSoundsAsTheZoomPassesItTwiceOverIfItStartsOnIt) {
    struct Case {
        double from;
        double spin;
        int marks;
    };
    // A spin of s adds 0.00093 s to the raw progress in the first frame.
    const double toSky = (rawFor(0.3) - rawFor(0.04)) / 0.00093;
    // One that starts on a mark sounds it again, as it did on the frame that ended there.
    ASSERT_EQ(ZoomFlight::getZoomProgFromRaw(rawFor(0.28)), 0.28);
    for (const Case test : {Case{rawFor(0.04), 0, 0}, Case{rawFor(0.04), toSky / 4, 1},
                            Case{rawFor(0.04), toSky, 2}, Case{rawFor(0.28), 0, 1}}) {
        ZoomFlight flight;
        flight.setRaw(test.from);
        EXPECT_EQ(flight.step(test.spin).marksPassed, test.marks) << test.from << " " << test.spin;
    }
    EXPECT_EQ(ZoomFlight::getZoomProgFromRaw(-1), 0);
    EXPECT_EQ(ZoomFlight::getZoomProgFromRaw(2), 1);
}

} // namespace
} // namespace quillory::letter_z
