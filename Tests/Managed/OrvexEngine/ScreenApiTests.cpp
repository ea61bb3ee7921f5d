// Scripts reading the screen's size and asking for full-screen through the managed Screen.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/Screen.h"
#include "Runtime/Graphics/ScreenManager.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Screen;

TEST(ManagedScreenApi, SizesComeFromTheScreenManagerAndOnlyAChangeIsRequested) {
    // The manager may already exist when this test runs, so it is made only if absent, and only a
    // manager made here is released at the end.
    const bool made = TryGetScreenManager() == nullptr;
    if (made) InitScreenManager(nullptr);
    ScreenManager& screen = GetScreenManager();
    screen.SetScreenSize(320, 480);
    EXPECT_EQ(Screen::get_width(), 320);
    EXPECT_EQ(Screen::get_height(), 480);
    const OrvexEngine::Resolution resolution = Screen::get_currentResolution();
    EXPECT_EQ(resolution.m_Width, 320);
    EXPECT_EQ(resolution.m_Height, 480);
    // Full-screen has to be off already for the next step to mean anything: asking for false again
    // is then no change and leaves nothing to apply, while asking for true does.
    ASSERT_FALSE(Screen::get_fullScreen());
    Screen::set_fullScreen(false);
    EXPECT_FALSE(screen.ApplyPendingRequests());
    Screen::set_fullScreen(true);
    EXPECT_TRUE(screen.ApplyPendingRequests());
    Screen::set_fullScreen(false);
    screen.ApplyPendingRequests();
    // These setters are only called, with no result checked.
    Screen::set_showCursor(false);
    Screen::set_lockCursor(true);
    Screen::set_sleepTimeout(-1);
    if (made) ReleaseScreenManager();
}

}}  // namespace ::ORVEX_FILE_ID
