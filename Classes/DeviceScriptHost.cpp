#include "Classes/DeviceScriptHost.h"

#include "Platform/Device/DeviceClock.h"
#include "Platform/Device/DeviceFolders.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/ScriptRuntime/ScriptHost.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace { namespace ORVEX_FILE_ID {

double DeviceTimeSinceStartup() { return GetDeviceClock().TimeSinceStartup(); }
double DeviceWallClock() { return GetDeviceClock().CurrentDate(); }
uint32_t DeviceSeed() { return static_cast<uint32_t>(GetDeviceClock().NextRandom()); }

// Runs on the virtual clock keep the device in UTC so that local times repeat; on the machine's
// clock the device uses the machine's zone.
ScriptHost::utcOffset_t* g_SystemUtcOffset = nullptr;
int32_t DeviceUtcOffset(double utcSeconds) {
    return GetDeviceClock().IsVirtual() || !g_SystemUtcOffset ? 0 : g_SystemUtcOffset(utcSeconds);
}

void DeviceApplicationFolders(std::vector<std::string>& folders) {
    if (!DeviceBundleFolder().empty()) folders.push_back(DeviceBundleFolder());
    if (!DeviceHomeFolder().empty()) folders.push_back(DeviceHomeFolder());
}

// The device's environment holds its home and temporary folders and nothing of the machine's.
bool DeviceEnvironmentVariable(const char* name, std::string& value) {
    const std::string key = name ? name : "";
    if (key == "HOME") value = DeviceHomeFolder();
    else if (key == "TMPDIR") value = DeviceHomeFolder() + "/tmp/";
    else return false;
    return true;
}

std::string DeviceSystemText(ScriptSystemText which) {
    switch (which) {
        case ScriptSystemText::OSVersion: return "Unix " + GetDevice().Profile().osVersion;
        case ScriptSystemText::MachineName: return GetDevice().Profile().model;
        case ScriptSystemText::UserName: return "mobile";
        case ScriptSystemText::CurrentDirectory: return DeviceHomeFolder().empty() ? "/" : DeviceHomeFolder();
    }
    return std::string();
}

}}  // namespace ::ORVEX_FILE_ID

void InstallDeviceScriptHost() {
    using namespace ORVEX_FILE_ID;
    // The machine's zone is the runtime's default, kept once (a second install must not keep ours).
    if (GetScriptHost().utcOffset != &DeviceUtcOffset) g_SystemUtcOffset = GetScriptHost().utcOffset;
    ScriptHost host{};
    host.clock = &DeviceTimeSinceStartup;
    host.seed = &DeviceSeed;
    host.wallClock = &DeviceWallClock;
    host.utcOffset = &DeviceUtcOffset;
    host.applicationFolders = &DeviceApplicationFolders;
    host.environmentVariable = &DeviceEnvironmentVariable;
    host.systemText = &DeviceSystemText;
    SetScriptHost(host);
}
