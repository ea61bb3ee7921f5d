/*
 * Checks the screen manager's bookkeeping without a real window. Resolution and full-screen
 * requests wait in the manager until ApplyPendingRequests runs, and two subclasses override the
 * virtual methods to record what the base class passes on. The rotation hook, the player settings
 * slot and the process-wide manager are shared by the whole process, so the tests that set them
 * also put them back to null before they end.
 */
#include <gtest/gtest.h>

#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Settings/PlayerSettings.h"
#include "Runtime/Graphics/ScreenManager.h"

namespace { namespace ORVEX_FILE_ID {

// Counts what reaches the platform's side.
class RecordingScreenManager : public ScreenManager {
public:
    // Stands in for the base version, so a test can count the calls and check the arguments while
    // no display mode changes.
    bool SetResolutionImmediate(int width, int height, bool fullScreen, int refreshRate) override {
        ++calls;
        last = {width, height, refreshRate};
        lastFullScreen = fullScreen;
        return true;
    }
    int calls = 0;
    ScreenResolution last;
    bool lastFullScreen = false;
};

// A platform with a cursor: records what the base forwards to it.
class CursorScreenManager : public ScreenManager {
public:
    bool GetShowCursor() const override { return shown; }
    void SetShowCursor(bool show) override {
        shown = show;
        ++showCalls;
    }
    bool GetLockCursor() const override { return locked; }
    void SetLockCursor(bool lock) override { locked = lock; }
    bool shown = false;
    int showCalls = 0;
    // Starts locked, unlike the base's answer, so a later false proves that an unlock was
    // forwarded.
    bool locked = true;
};

// The hook is a plain function without context, so its count lives in a global that the test must
// reset before use.
int s_Rotations = 0;
void CountRotation() { ++s_Rotations; }

TEST(ScreenManager, StartsEmptyPortraitWithNothingPending) {
    ScreenManager manager;
    EXPECT_EQ(manager.GetWidth(), 0);
    EXPECT_EQ(manager.GetHeight(), 0);
    EXPECT_FALSE(manager.GetIsFullscreen());
    EXPECT_EQ(manager.GetScreenOrientation(), kPortrait);
    // -1 means that no width has been requested.
    EXPECT_EQ(manager.RequestedWidth(), -1);
    EXPECT_FALSE(manager.ApplyPendingRequests());
    EXPECT_EQ(manager.GetCurrentResolution().refreshRate, 0);
    EXPECT_EQ(manager.GetSleepTimeout(), -1);
}

TEST(ScreenManager, AppliesAPendingResolutionOnce) {
    RecordingScreenManager manager;
    manager.RequestResolution(640, 480, true, 60);
    EXPECT_TRUE(manager.ApplyPendingRequests());
    EXPECT_EQ(manager.calls, 1);
    EXPECT_EQ(manager.last.width, 640);
    EXPECT_EQ(manager.last.height, 480);
    EXPECT_EQ(manager.last.refreshRate, 60);
    EXPECT_TRUE(manager.lastFullScreen);
    // The first call consumed the request, so a second one finds nothing and must not switch
    // again.
    EXPECT_FALSE(manager.ApplyPendingRequests());
    EXPECT_EQ(manager.calls, 1);
}

TEST(ScreenManager, AFullScreenRequestAloneChangesOnlyWhenItDiffers) {
    RecordingScreenManager manager;
    manager.RequestSetFullscreen(false);  // already windowed
    // True reports that a request was waiting, even though it matched the current state and no
    // resolution call followed.
    EXPECT_TRUE(manager.ApplyPendingRequests());
    EXPECT_EQ(manager.calls, 0);
    manager.RequestSetFullscreen(true);
    EXPECT_TRUE(manager.ApplyPendingRequests());
    EXPECT_EQ(manager.calls, 1);
    EXPECT_TRUE(manager.lastFullScreen);
}

TEST(ScreenManager, AllowedOrientationsSetAndClearBitsAndAskThePlatform) {
    ScreenManager manager;
    s_Rotations = 0;
    SetAttemptDeviceRotationHook(&CountRotation);
    manager.ApplyAutorotationSettings();  // no player settings: nothing
    EXPECT_EQ(s_Rotations, 0);
    PlayerSettings settings(kMemManager);
    settings.allowedAutorotateToPortraitUpsideDown = false;
    SetManagerPtrInContext(kPlayerSettingsIndex, &settings);
    manager.ApplyAutorotationSettings();
    // The settings object is on this test's stack, so the slot must be emptied before the object
    // goes out of scope.
    SetManagerPtrInContext(kPlayerSettingsIndex, nullptr);
    // The upside-down bit, 2, is missing from 1 + 4 + 8 = 13. The platform is still asked four
    // times, so the disabled orientation counts too.
    EXPECT_EQ(manager.GetAllowedOrientations(), 1 | 8 | 4);
    EXPECT_EQ(s_Rotations, 4);
    // The 2 is nonzero yet clears bit 8, taking the mask from 13 to 5.
    manager.SetAllowedOrientation(8, 2);  // only exactly 1 enables
    EXPECT_EQ(manager.GetAllowedOrientations(), 1 | 4);
    SetAttemptDeviceRotationHook(nullptr);
}

TEST(ScreenManager, DefaultOrientationSettingMapsToARequest) {
    const struct {
        int setting;
        int requested;
    } cases[] = {{0, 1}, {1, 2}, {2, 4}, {3, 3}, {4, 0}, {-1, 0}};
    for (const auto& c : cases) {
        // A fresh manager for each case keeps an earlier request from leaking into the next
        // result.
        ScreenManager manager;
        manager.ApplyDefaultOrientation(c.setting);
        EXPECT_EQ(manager.GetRequestedOrientation(), c.requested) << c.setting;
    }
}

TEST(ScreenManager, ScreenSizeRoundsToTheNearestPixel) {
    ScreenManager manager;
    // One value on each side of a half: truncating would give 639 for the width, and rounding up
    // would give 480 for the height.
    manager.SetScreenSize(639.6f, 479.4f);
    EXPECT_EQ(manager.GetWidth(), 640);
    EXPECT_EQ(manager.GetHeight(), 479);
}

TEST(ScreenManager, TheBaseAnswersNeutrally) {
    ScreenManager manager;
    EXPECT_TRUE(manager.GetResolutions().empty());
    EXPECT_TRUE(manager.GetShowCursor());
    EXPECT_FALSE(manager.GetLockCursor());
    EXPECT_FALSE(manager.IsStereoEnabled());
    EXPECT_FALSE(manager.GetCursorInsideWindow());
    EXPECT_TRUE(manager.GetAllowCursorLock());
}

TEST(ScreenManager, CursorChangesReachThePlatform) {
    CursorScreenManager manager;
    manager.SetCursorInsideWindow(true);
    EXPECT_TRUE(manager.GetCursorInsideWindow());
    EXPECT_EQ(manager.showCalls, 1);  // the visibility is re-applied as the cursor enters
    // Re-applying passes on the current visibility, which is false here, so entering the window
    // does not reveal a hidden cursor.
    EXPECT_FALSE(manager.shown);
    manager.SetAllowCursorLock(true);
    EXPECT_TRUE(manager.locked);
    manager.SetAllowCursorLock(false);
    EXPECT_FALSE(manager.GetAllowCursorLock());
    EXPECT_FALSE(manager.locked);
}

TEST(ScreenManager, TheProcessManagerComesFromTheFactory) {
    // Relies on no earlier test leaving a process manager behind; the release below restores that
    // state.
    EXPECT_EQ(TryGetScreenManager(), nullptr);
    // With a null factory a manager is still created.
    InitScreenManager(nullptr);
    ASSERT_NE(TryGetScreenManager(), nullptr);
    EXPECT_EQ(&GetScreenManager(), TryGetScreenManager());
    ReleaseScreenManager();
    EXPECT_EQ(TryGetScreenManager(), nullptr);
}

}}  // namespace ::ORVEX_FILE_ID
