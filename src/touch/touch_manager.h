#pragma once

#include "touch/touch_response.h"

namespace quillory {

/// Decides which responses each finger belongs to. Touches are queued between frames and dispatched at the
/// start of the next. Callbacks may add and remove responses, and end or transfer touches, at any point; so
/// touches and responses are taken by value, which keeps them alive through the call.
class TouchManager {
public:
    using Touches = Array<Ref<TouchVector>>;
    using Responses = Array<Ref<TouchResponse>>;

    static constexpr double highestPossibleDepth = INF;
    static constexpr double lowestPossibleDepth = -INF;

    /// Forgets every touch and response.
    static void init();

    /// At a module switch: drops all but the persistent responses. Fingers stay down, on nothing.
    static void reset(std::string_view labelPrefix);

    static void addResponse(Ref<TouchResponse> response);
    static void removeResponse(Ref<TouchResponse> response);
    static const Responses& getResponses();
    static std::string getDefaultLabelForResponse();

    static void onPendingTouch(Ref<TouchVector> touch);
    static void onPendingTouchEnd(Ref<TouchVector> touch);

    /// The frame's first pass: ages the live touches, then dispatches the queued beginnings and ends.
    static void processPendingTouches();

    /// The frame's second pass: fingers that have slid onto or off responses.
    static void step();

    static void onTouch(Ref<TouchVector> touch);

    /// Makes every response let go. A finger that is still down touches nothing more.
    static void onTouchEnd(Ref<TouchVector> touch);

    static void setTouchToObj(Ref<TouchVector> touch, Ref<TouchResponse> response);

    /// Hands a live finger over; its present responses let go first.
    static void transferTouch(Ref<TouchVector> touch, Ref<TouchResponse> response);

    /// Gives the response the first free finger that is on it.
    static void checkForPickedUpTouches(Ref<TouchResponse> response);

    static bool touchIsValid(const Ref<TouchVector>& touch) { return getTouches().contains(touch); }

    /// The live list, oldest first.
    static const Touches& getTouches();
    static Touches getFreeTouches();
    static Touches getTouchesForTarget(const Ref<TouchResponse>& response);

    /// The responses as a new touch would try them, the last first. Leaves the manager's own order alone.
    static Responses getResponsesByDepth();

    /// Which of the candidates a finger landing here would touch. A finger is fat: rings round it count too.
    static Responses getAllTouchedObjects(Point2d place, const Responses& candidates);

    /// A number with a digit for each level of the display list, so that what is drawn later is higher.
    /// An index of ten or more carries over into the level above.
    static double getDisplayObjectStackingDepth(const DisplayObject& object);

    static bool alwaysTrue(double, double, bool) { return true; }
};

} // namespace quillory
