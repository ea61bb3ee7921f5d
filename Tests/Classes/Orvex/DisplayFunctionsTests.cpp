/*
 * Checks the display functions against a headless device whose second screen comes and goes, and
 * the graphics settings the shell derives from the player and quality managers. A connected screen
 * counts as a display at once, but gets its window and surface only when its size is first asked
 * for. The settings tests register stack objects as global managers, so they take the pointers out
 * again before they return.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Classes/Orvex/DisplayManager.h"
#include "Classes/Orvex/ShellGraphicsSettings.h"
#include "Platform/Device/DeviceModel.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/GL/GLContext.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Settings/PlayerSettings.h"
#include "Runtime/Core/Settings/QualitySettings.h"

namespace { namespace ORVEX_FILE_ID {

// The main screen (32x32 points at scale 2) with its context, and a second screen of 20x10
// points at scale 1 that connects later.
class DisplayFunctionsTest : public testing::Test {
protected:
    // The order matters: the context needs the view, and the extension check and the surface need
    // that context to be current.
    void SetUp() override {
        DeviceProfile profile;
        profile.osVersion = "7.0";
        profile.screenWidth = 32;
        profile.screenHeight = 32;
        profile.scale = 2.0f;
        GetDevice().Start(profile, true, 0, 1);
        m_Main = DisplayManager::Initialize().MainDisplay();
        m_Main->CreateView(true);
        ASSERT_TRUE(m_Main->CreateContext(nullptr));
        ASSERT_TRUE(OrvexMakeContextCurrent(m_Main->surface.context));
        OrvexCheckGLExtensions(OrvexGetContextAPILevel(m_Main->surface.context));
        m_Main->RecreateSurface(RenderingSurfaceParams());
        auto second = std::make_unique<DeviceScreen>();
        second->bounds = {0, 0, 20, 10};
        // The raw pointer is taken before ownership moves to the model. Moving a unique_ptr does
        // not move the screen, so m_Second stays good.
        m_Second = second.get();
        GetDevice().Model().screens.push_back(std::move(second));
    }
    void TearDown() override {
        // The displays refer to the device's screens and windows, so they are shut down before the
        // device stops.
        DisplayManager::Shutdown();
        GetDevice().Stop();
    }

    DisplayConnection* m_Main = nullptr;
    DeviceScreen* m_Second = nullptr;
};

// Asking for the size builds the window and surface of the second screen. That work needs another
// context, so the test also checks that the main one is current afterwards.
TEST_F(DisplayFunctionsTest, ASecondScreenGetsAViewAndASurfaceWhenFirstAsked) {
    DisplayManager::Instance().ScreenDidConnect(m_Second);
    EXPECT_EQ(OrvexDisplayCount(), 2);
    EXPECT_TRUE(OrvexIsDisplayAvailable(m_Second));
    int w = 0, h = 0;
    OrvexDisplaySystemSize(m_Second, &w, &h);
    EXPECT_EQ(w, 20);
    EXPECT_EQ(h, 10);
    DisplayConnection* second = DisplayManager::Instance().Display(m_Second);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->window->keyAndVisible);
    EXPECT_NE(second->surface.orvexColorBuffer, nullptr);
    EXPECT_EQ(OrvexGetCurrentContext(), m_Main->surface.context);  // the main display is current again

    // Its rendering resolution changes after its next present.
    OrvexDisplaySetRenderingResolution(m_Second, 10, 5);
    // The request is only noted here; the target keeps its 20 pixels until Present rebuilds the
    // surface at 10x5.
    EXPECT_EQ(second->surface.targetW, 20u);
    second->Present();
    EXPECT_EQ(second->surface.targetW, 10u);
    EXPECT_EQ(second->surface.targetH, 5u);
    // The engine now renders into a smaller target, so the back buffer needs an engine surface of
    // its own.
    EXPECT_NE(second->surface.systemColorBuffer, nullptr);

    DisplayManager::Instance().ScreenDidDisconnect(m_Second);
    EXPECT_EQ(OrvexDisplayCount(), 1);
    EXPECT_FALSE(OrvexIsDisplayAvailable(m_Second));
}

// The size is not asked for here, so disconnecting has to cope with a display that has no window
// or surface.
TEST_F(DisplayFunctionsTest, AScreenThatNeverHadASurfaceStillDisconnects) {
    DisplayManager::Instance().ScreenDidConnect(m_Second);
    DisplayManager::Instance().ScreenDidDisconnect(m_Second);
    EXPECT_EQ(OrvexDisplayCount(), 1);
}

// The device's plug-in and plug-out notifications reach the display list; the main screen stays.
TEST_F(DisplayFunctionsTest, ScreensPluggedInAndOutWhileRunningComeAndGoAsDisplays) {
    DeviceModel& model = GetDevice().Model();
    auto plugged = std::make_unique<DeviceScreen>();
    plugged->bounds = {0, 0, 8, 4};
    DeviceScreen* screen = model.ConnectScreen(std::move(plugged));
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->isMain);
    // Three screens exist by now, but the fixture put its second one straight into the model's
    // list without a notification. Only the main screen and this one count as displays.
    EXPECT_EQ(OrvexDisplayCount(), 2);
    EXPECT_TRUE(OrvexIsDisplayAvailable(screen));
    int w = 0, h = 0;
    OrvexDisplaySystemSize(screen, &w, &h);  // gives it a window and a surface
    EXPECT_EQ(w, 8);
    // The window is fetched before the screen goes, because it outlives the screen and is left
    // with a null screen pointer.
    DeviceWindow* window = DisplayManager::Instance().Display(screen)->window;
    model.DisconnectScreen(screen);
    EXPECT_EQ(OrvexDisplayCount(), 1);
    EXPECT_EQ(window->screen, nullptr);
    EXPECT_EQ(model.screens.size(), 2u);  // the main screen and the one the fixture added
    // Disconnecting the main screen is refused, so the count stays at 2.
    model.DisconnectScreen(model.MainScreen());
    EXPECT_EQ(model.screens.size(), 2u);
    EXPECT_TRUE(OrvexIsDisplayAvailable(model.MainScreen()));
    EXPECT_EQ(OrvexGetCurrentContext(), m_Main->surface.context);
}

TEST_F(DisplayFunctionsTest, EngineSurfacesFollowWhereTheEngineRenders) {
    // The reference stays bound to the same surface object through the rebuilds below.
    const OrvexRenderingSurface& s = m_Main->surface;
    ASSERT_NE(s.orvexColorBuffer, nullptr);
    EXPECT_EQ(s.systemColorBuffer, nullptr);
    RenderingSurfaceParams lower;
    // The back buffer is 64x64 pixels (32 points at scale 2), so 32x16 forces an off-screen target
    // and the system buffers get engine surfaces as well.
    lower.renderW = 32;
    lower.renderH = 16;
    m_Main->RecreateSurface(lower);
    EXPECT_NE(s.systemColorBuffer, nullptr);
    EXPECT_NE(s.systemDepthBuffer, nullptr);
    m_Main->RecreateSurface(RenderingSurfaceParams());  // back to full size: the system pair goes
    EXPECT_EQ(s.systemColorBuffer, nullptr);
    EXPECT_EQ(s.systemDepthBuffer, nullptr);
    EXPECT_NE(s.orvexColorBuffer, nullptr);
}

TEST(ShellGraphicsSettings, Level3NeedsTheDeviceAndTheGraphicsAPISetting) {
    EXPECT_TRUE(ShellIsGLESApiAllowed(3));  // no player settings yet
    // These levels are refused even with no player settings to consult.
    for (int level : {0, 1, 4}) EXPECT_FALSE(ShellIsGLESApiAllowed(level)) << level;
    PlayerSettings settings(kMemManager);
    SetManagerPtrInContext(kPlayerSettingsIndex, &settings);
    // Level 3 is open to the settings -1, 2 and 3 and closed to 0 and 1, while level 2 is allowed
    // under each of them.
    const struct {
        int api;
        bool level3;
    } cases[] = {{-1, true}, {0, false}, {1, false}, {2, true}, {3, true}};
    for (const auto& c : cases) {
        settings.targetGlesGraphics = c.api;
        EXPECT_EQ(ShellIsGLESApiAllowed(3), c.level3) << c.api;
        EXPECT_TRUE(ShellIsGLESApiAllowed(2)) << c.api;
    }
    // The table has just shown that 2 permits level 3, so the refusal below can only come from the
    // device limit. That limit is global and is put back to 3 for later tests.
    settings.targetGlesGraphics = 2;
    SetShellMaxGLESLevel(2);  // the device layer refuses ES 3
    EXPECT_FALSE(ShellIsGLESApiAllowed(3));
    SetShellMaxGLESLevel(3);
    SetManagerPtrInContext(kPlayerSettingsIndex, nullptr);
}

TEST(ShellGraphicsSettings, TheSampleCountIsTheQualityLevelsClampedToFour) {
    EXPECT_EQ(ShellMSAASampleCount(), 0);  // no quality settings
    EXPECT_TRUE(ShellUse32BitColor());     // no player settings
    QualitySettings quality(kMemManager);
    // The level is added and made current before the manager is registered, so the sample count
    // has a level to read.
    quality.GetLevels().push_back(QualitySettings::GetDefaultLevel(0));
    quality.SetCurrentIndexRaw(0);
    SetManagerPtrInContext(kQualitySettingsIndex, &quality);
    // A setting of 8 is cut to 4 and -1 is raised to 0; values from 0 to 4 pass unchanged.
    const struct {
        int antiAliasing, samples;
    } cases[] = {{8, 4}, {4, 4}, {2, 2}, {0, 0}, {-1, 0}};
    for (const auto& c : cases) {
        quality.GetLevels()[0].antiAliasing = c.antiAliasing;
        EXPECT_EQ(ShellMSAASampleCount(), c.samples) << c.antiAliasing;
    }
    SetManagerPtrInContext(kQualitySettingsIndex, nullptr);
}

}}  // namespace ::ORVEX_FILE_ID
