#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/DeviceScriptHost.h"
#include "Platform/Device/DeviceClock.h"
#include "Platform/Device/DeviceFolders.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/ScriptRuntime/ClassLibrary/DateTime.h"
#include "Platform/ScriptRuntime/ScriptHost.h"

namespace { namespace ORVEX_FILE_ID {

// One headless run of a few ticks from a start time: the local time the scripts would print.
std::string NowAfterTicks(int64_t startTime, int ticks) {
    GetDeviceClock().Reset(true, startTime, 7);
    InstallDeviceScriptHost();
    for (int i = 0; i < ticks; ++i) GetDeviceClock().AdvanceRefresh();
    return System::DateTime::get_Now().ToString("yyyy-MM-dd HH:mm:ss.fff");
}

TEST(DeviceScriptHost, HeadlessRunsFromOneStartTimeTellTheSameTime) {
    const ScriptHost saved = GetScriptHost();
    int64_t start = 0;
    ASSERT_TRUE(ParseISO8601("2013-05-01T12:00:00Z", start));
    const std::string first = NowAfterTicks(start, 90);
    EXPECT_EQ(first, "2013-05-01 12:00:01.500");   // headless local time is UTC
    EXPECT_EQ(NowAfterTicks(start, 90), first);
    EXPECT_EQ(GetScriptHost().clock(), 1.5);
    SetScriptHost(saved);
}

TEST(DeviceScriptHost, AWindowRunUsesTheMachinesZoneAfterAnyNumberOfInstalls) {
    const ScriptHost saved = GetScriptHost();
    GetDeviceClock().Reset(false, 1356000000, 7);
    InstallDeviceScriptHost();
    InstallDeviceScriptHost();
    EXPECT_EQ(GetScriptHost().utcOffset(1356000000.0), saved.utcOffset(1356000000.0));
    GetDeviceClock().Reset(true, 1356000000, 7);
    EXPECT_EQ(GetScriptHost().utcOffset(1356000000.0), 0);
    SetScriptHost(saved);
}

TEST(DeviceScriptHost, FilesReachTheBundleAndHomeFolders) {
    const ScriptHost saved = GetScriptHost();
    const std::string home = DeviceHomeFolder(), bundle = DeviceBundleFolder(), data = DeviceDataFolder();
    SetDeviceHomeFolder("/device/home");
    SetDeviceBundleFolder("/device/App.app");
    InstallDeviceScriptHost();
    std::vector<std::string> folders;
    GetScriptHost().applicationFolders(folders);
    EXPECT_EQ(folders, (std::vector<std::string>{"/device/App.app", "/device/home"}));
    std::string value;
    EXPECT_TRUE(GetScriptHost().environmentVariable("HOME", value));
    EXPECT_EQ(value, "/device/home");
    EXPECT_FALSE(GetScriptHost().environmentVariable("PATH", value));
    EXPECT_EQ(GetScriptHost().systemText(ScriptSystemText::CurrentDirectory), "/device/home");
    EXPECT_EQ(GetScriptHost().systemText(ScriptSystemText::OSVersion), "Unix " + GetDevice().Profile().osVersion);
    SetDeviceHomeFolder(home);
    SetDeviceBundleFolder(bundle, data);
    SetScriptHost(saved);
}

}}  // namespace ::ORVEX_FILE_ID
