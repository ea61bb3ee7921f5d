// Scripts asking about the device through the managed iPhone, Handheld and Screen classes, on
// the phone's screen manager and a simulated device.
#include <gtest/gtest.h>

#include "Classes/DeviceIdentity.h"
#include "Classes/PlatformQueries.h"
#include "Classes/SystemSettings.h"
#include "Classes/UI/ScreenManagerIPhone.h"
#include "Managed/OrvexEngine/Handheld.h"
#include "Managed/OrvexEngine/Screen.h"
#include "Managed/OrvexEngine/iPhone.h"
#include "Platform/Device/DeviceClock.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Runtime/Core/Settings/PlayerSettings.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Screen;

class ManagedDeviceTest : public testing::Test {
protected:
    // Undoes everything global that a test may have touched, whether or not it used all of it. The
    // screen manager is released only when this fixture created it.
    void TearDown() override {
        if (m_Screen) ReleaseScreenManager();
        GetShellScreenState() = ShellScreenState();
        GetDevice().Stop();
        GetDeviceClock() = m_Clock;   // later tests time their frames on the clock the program set
        ResetDeviceIdentity(std::string());
        ResetSystemSettings();
    }
    // The caches of generation and density go with the previous device.
    void Start(const char* model, float scale) {
        // The device is started first and the cached identity and settings are reset after it, so
        // the next query reads the new model and scale.
        DeviceProfile profile;
        profile.model = model;
        profile.scale = scale;
        GetDevice().Start(profile, true, 0, 1);
        ResetDeviceIdentity(std::string());
        ResetSystemSettings();
    }
    void UsePhoneScreen() {
        // A failed assertion returns from this helper before m_Screen is set, so TearDown won't
        // release a manager that someone else created.
        ASSERT_EQ(TryGetScreenManager(), nullptr);
        InitScreenManager(&CreateScreenManagerIPhone);
        m_Screen = true;
    }

    bool m_Screen = false;
    // Copied when the fixture is constructed, before Start can change the clock.
    const DeviceClock m_Clock = GetDeviceClock();
};

TEST_F(ManagedDeviceTest, GenerationAndDensityFollowTheModelAndTheScreenScale) {
    // Density isn't simply the scale times 160: that gives 320 and 160 for the phone and the iPod,
    // but the two iPads have 167 and 260. An unlisted model such as x86_64 gets generation 0.
    const struct { const char* model; float scale; int32_t generation; float dpi; } cases[] = {
        {"iPhone4,1", 2.0f, 11, 320.0f}, {"iPad2,5", 1.0f, 15, 167.0f}, {"iPad3,4", 2.0f, 16, 260.0f},
        {"iPod5,1", 1.0f, 14, 160.0f},   {"x86_64", 1.0f, 0, 160.0f},
    };
    UsePhoneScreen();
    for (const auto& c : cases) {
        Start(c.model, c.scale);
        EXPECT_EQ(OrvexEngine::iPhone::get_generation(), c.generation) << c.model;
        EXPECT_EQ(Screen::get_dpi(), c.dpi) << c.model;
        GetDevice().Stop();
    }
}

TEST_F(ManagedDeviceTest, OnlyMinusOneKeepsTheScreenFromDimming) {
    Start("iPhone4,1", 2.0f);
    UsePhoneScreen();
    // -1 alternates with other values so that the flag is seen switching both ways. Another
    // negative number, -2, still lets the screen darken.
    for (int32_t timeout : {-1, -2, -1, 0, -1, 30}) {
        Screen::set_sleepTimeout(timeout);
        EXPECT_EQ(GetScreenCanDarken(), timeout != -1) << timeout;
    }
}

TEST_F(ManagedDeviceTest, TheDisplayBufferSettingComesFromThePlayerSettings) {
    PlayerSettings settings{kMemManager};
    PlayerSettings* previous = GetPlayerSettingsPtr();
    SetManagerPtrInContext(kPlayerSettingsIndex, &settings);
    for (bool use32 : {false, true}) {
        settings.use32BitDisplayBuffer = use32;
        EXPECT_EQ(OrvexEngine::Handheld::get_use32BitDisplayBuffer(), use32);
    }
    // The settings object lives on this test's stack, so the previous pointer must be restored
    // before it goes out of scope. The checks above don't end the test on failure, which keeps
    // this line reached.
    SetManagerPtrInContext(kPlayerSettingsIndex, previous);
}

}}  // namespace ::ORVEX_FILE_ID
