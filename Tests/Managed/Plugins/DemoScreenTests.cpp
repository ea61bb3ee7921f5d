// The demonstration screen base: its sizes on small and large screens, the double-tap rule of
// the console, toggle states and the log hook.
#include <gtest/gtest.h>

#include <optional>

#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/Plugins/PluginDemoScreen.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using Plugins::DemoScreenBase;

// Places one demo screen component in a scene of its own and calls its methods directly, without
// running frames. The pointer in screen is valid only until TearDown resets the scene.
class DemoScreen : public testing::Test {
protected:
    DemoScreen() : scene(m_Scene.emplace()) {
        // Remembers whether the screen manager was made here, so the destructor releases only its
        // own. It is set up before the component is added, so a screen already exists when the
        // component's code first runs.
        madeScreen = TryGetScreenManager() == nullptr;
        if (madeScreen) InitScreenManager(nullptr);
        GameObject& holder = scene.Make("Demo");
        screen = static_cast<DemoScreenBase*>(scene.Add(holder, Plugins::PluginDemoScreen::StaticClass()).GetInstance());
    }
    // Runs after TearDown, so the component is gone before the screen manager it uses.
    ~DemoScreen() override {
        if (madeScreen) ReleaseScreenManager();
    }
    void TearDown() override { m_Scene.reset(); }

private:
    std::optional<OrvexTest::BehaviourScene> m_Scene;

protected:
    OrvexTest::BehaviourScene& scene;
    DemoScreenBase* screen = nullptr;
    bool madeScreen = false;
};

// A column is half the width less 15, fractions dropped: 1024 gives 512 - 15 = 497 and 959 gives
// 464. The last two cases straddle the limit: a longer side of 960 counts as large, 959 does not.
TEST_F(DemoScreen, ColumnsHalveTheScreenAndButtonsGrowOnALargeOne) {
    struct Case { int width, height; float column, button; bool large; };
    for (const Case& c : {Case{1024, 768, 497, 70, true}, Case{480, 320, 225, 30, false}, Case{640, 960, 305, 70, true},
                          Case{959, 640, 464.0f, 30, false}}) {
        GetScreenManager().SetScreenSize(c.width, c.height);
        screen->UpdateSizes();
        EXPECT_EQ(screen->IsLargeScreen(), c.large) << c.width;
        EXPECT_EQ(screen->columnWidth, c.column) << c.width;
        EXPECT_EQ(screen->buttonHeight, c.button) << c.width;
    }
    // The screen is still the small 959 by 640, so the override alone raises the buttons to 70.
    screen->largeScreenOverride = true;
    screen->UpdateSizes();
    EXPECT_EQ(screen->buttonHeight, 70.0f);
}

TEST_F(DemoScreen, TwoTapsInsideTheWindowFlipTheConsoleAndTheFlipRecordsNoTime) {
    // The result is whether the console is now visible, not whether a flip happened: the third tap
    // flips it and returns false.
    EXPECT_FALSE(screen->RegisterTap(1.0f));
    EXPECT_TRUE(screen->RegisterTap(1.1f));   // shown
    EXPECT_FALSE(screen->RegisterTap(1.12f));  // hidden again: still within the window of the tap at 1.0
    EXPECT_FALSE(screen->consoleVisible);
    // Too late to pair with the tap at 1.0, so this one starts a new window; the next comes 0.2
    // later and is already outside it.
    EXPECT_FALSE(screen->RegisterTap(2.0f));
    EXPECT_FALSE(screen->RegisterTap(2.2f));
    EXPECT_FALSE(screen->consoleVisible);
}

TEST_F(DemoScreen, AToggleStartsInItsDefaultStateAndTheLogHookFillsTheConsole) {
    // Asking for an unknown toggle stores it as on, so this call has to come before get_Item.
    EXPECT_TRUE(screen->ToggleState("Music"_s));
    EXPECT_TRUE(screen->toggleStates->get_Item("Music"_s));
    screen->toggleStates->set_Item("Music"_s, false);
    EXPECT_FALSE(screen->ToggleState("Music"_s));

    screen->HandleLog("first"_s, ""_s, OrvexEngine::LogType::Log);
    screen->HandleLog("second"_s, ""_s, OrvexEngine::LogType::Warning);
    // Each message ends in a newline, and the log type leaves no trace in the text.
    EXPECT_EQ(screen->console->ToString()->ToUtf8(), "first\nsecond\n");
}

}}  // namespace ::ORVEX_FILE_ID
