/*
 * Checks, without a device, how a target frame rate becomes a display link interval, and what a
 * display link tick runs or presents under the three flags of ShellRenderingState.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/OrvexAppControllerRendering.h"

namespace { namespace ORVEX_FILE_ID {

TEST(DisplayLinkInterval, FollowsTheTargetFrameRate) {
    struct Case { int target, atCreation, onChange; };
    // A positive target gives 60 / target in whole numbers, at least 1: 7 gives 8, 45 gives 1 and
    // 100 gives 1 rather than 0. A target of 0 or less gives 2 at creation but 1 on a change.
    const Case cases[] = {
        {60, 1, 1}, {30, 2, 2}, {0, 2, 1}, {-1, 2, 1}, {100, 1, 1}, {45, 1, 1},
        {25, 2, 2}, {20, 3, 3}, {7, 8, 8}, {61, 1, 1}, {1, 60, 60},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DisplayLinkIntervalAtCreation(c.target), c.atCreation) << c.target;
        EXPECT_EQ(DisplayLinkIntervalOnChange(c.target), c.onChange) << c.target;
    }
}

struct TickCase {
    ShellRenderingState state;
    std::vector<std::string> steps;
};

TEST(DisplayLinkTick, RunsTheFrameStepsThePauseStatesAllow) {
    // The first flag stops the whole tick; the third drops only input and the player loop, and the
    // main surface is still bound before and after the other displays.
    const TickCase cases[] = {
        {{false, false, false}, {"bind", "input", "loop", "others", "bind"}},
        {{true, false, false}, {}},
        {{false, false, true}, {"bind", "others", "bind"}},
    };
    for (const TickCase& c : cases) {
        std::vector<std::string> ran;
        ShellFrameSteps steps;
        steps.updateInput = [&] { ran.push_back("input"); };
        steps.playerLoop = [&] { ran.push_back("loop"); };
        steps.presentOtherDisplays = [&] { ran.push_back("others"); };
        steps.bindMainSurface = [&] { ran.push_back("bind"); };
        ShellDisplayLinkTick(c.state, steps);
        EXPECT_EQ(ran, c.steps);
    }
}

TEST(DisplayLinkTick, PresentIsDroppedWhilePausedOrRecreating) {
    EXPECT_TRUE(ShellShouldPresent({false, false, false}));
    EXPECT_TRUE(ShellShouldPresent({false, false, true}));
    EXPECT_FALSE(ShellShouldPresent({true, false, false}));
    EXPECT_FALSE(ShellShouldPresent({false, true, false}));
}

}}  // namespace ::ORVEX_FILE_ID
