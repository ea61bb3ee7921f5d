/*
 * Checks the values derived from the device: dots per inch, the rendering size picked by a quality
 * setting, and the folder paths. The calculations are first tested as plain functions of their
 * arguments, then through getters that read shared device state. Since that state outlives a test,
 * it is put back and the settings reset at the end.
 */
#include <gtest/gtest.h>

#include "Classes/DeviceIdentity.h"
#include "Classes/SystemSettings.h"
#include "Platform/Device/DeviceFolders.h"
#include "Platform/Device/HeadlessDevice.h"

namespace { namespace ORVEX_FILE_ID {

TEST(SystemSettings, DotsPerInchFollowTheModelAndScale) {
    struct Case { const char* model; int generation; float scale; float dpi; };
    const Case cases[] = {{"iPad2,5", 15, 1.0f, 167.0f}, {"iPad3,4", 16, 2.0f, 260.0f}, {"iPhone5,2", 13, 2.0f, 320.0f},
                          {"x86_64", 0, 1.0f, 160.0f}};
    for (const Case& c : cases) EXPECT_EQ(ScreenDpiFor(c.model, c.generation, c.scale), c.dpi) << c.model;

    DeviceProfile profile;
    profile.model = "iPad2,5";
    profile.scale = 1.0f;
    GetDevice().Start(profile, true, 0, 1);
    // The resets follow Start so that the reading below comes from this profile and not from a
    // value kept earlier.
    ResetDeviceIdentity(std::string());
    ResetSystemSettings();
    EXPECT_EQ(ScreenDpi(), 167.0f);
    GetDevice().Stop();
    ResetDeviceIdentity(std::string());
    ResetSystemSettings();
}

TEST(SystemSettings, TargetRenderingSizeFollowsTheSetting) {
    struct Case { int setting, generation; int width, height; };
    // Settings 3 and 4 scale the given 640x960 by generation: for 8, 7 and 13, setting 3 gives
    // 0.6, 0.5 and 0.75. Setting 7 gives 768x1024, larger than the input, while 0 and 9 return the
    // input unchanged.
    const Case cases[] = {
        {3, 8, 384, 576}, {3, 7, 320, 480}, {3, 13, 480, 720}, {4, 8, 512, 768}, {4, 7, 480, 720}, {4, 13, 640, 960},
        {5, 8, 320, 480}, {6, 8, 640, 960}, {7, 8, 768, 1024}, {0, 8, 640, 960}, {9, 8, 640, 960},
    };
    for (const Case& c : cases) {
        int width = 0, height = 0;
        TargetRenderingSizeFor(c.setting, c.generation, 640, 960, width, height);
        EXPECT_EQ(width, c.width) << c.setting << " " << c.generation;
        EXPECT_EQ(height, c.height) << c.setting << " " << c.generation;
    }
}

TEST(SystemSettings, FoldersLiveUnderTheHomeFolder) {
    SetDeviceHomeFolder("/home/app");
    SetDeviceBundleFolder("/bundle");
    ResetSystemSettings();
    EXPECT_EQ(DocumentsFolder(), "/home/app/Documents");
    EXPECT_EQ(LibraryFolder(), "/home/app/Library");
    EXPECT_EQ(CachesFolder(), "/home/app/Library/Caches");
    EXPECT_EQ(BundlePath(), "/bundle");
    EXPECT_EQ(DeviceDataFolder(), "/bundle/Data");
    SetDeviceBundleFolder("/other");
    EXPECT_EQ(BundlePath(), "/bundle");  // cached
    SetDeviceHomeFolder(std::string());
    SetDeviceBundleFolder(std::string());
    ResetSystemSettings();
}

}}  // namespace ::ORVEX_FILE_ID
