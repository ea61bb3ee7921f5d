/*
 * Builds the list of the device's cameras and finds a camera in it by name. Lookups go through
 * GetWebCamDevices too, so an index is a position in a list built afresh in the platform's order,
 * and a camera with a duplicate name is found by its extended name. Without usable capture a
 * lookup logs the list's error and then its own.
 */
#include "Runtime/Video/WebCamDevices.h"

#include "Platform/Media/CaptureDevice.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Mono/ScriptingStrings.h"

namespace { namespace ORVEX_FILE_ID {

bool ListHasName(const std::vector<WebCamDevice>& list, const std::string& name) {
    for (const WebCamDevice& device : list)
        if (ScriptingStringToCpp(device.name.Get()) == name) return true;
    return false;
}

}}  // namespace ::ORVEX_FILE_ID

// The suffixes accumulate, as each number is added to the name already tried: three cameras called
// Cam become "Cam", "Cam 1" and "Cam 1 2".
std::string MakeUniqueWebCamName(const std::string& name, const std::vector<WebCamDevice>& list) {
    std::string unique = name;
    for (int number = 1; ORVEX_FILE_ID::ListHasName(list, unique); ++number) unique += FormatString(" %d", number);
    return unique;
}

void GetWebCamDevices(std::vector<WebCamDevice>& list) {
    list.clear();
    if (!MediaCaptureAvailable()) {
        ErrorString("Video Capture is not available on this device. Make sure you are running iOS 4.0 or newer");
        return;
    }
    for (const std::shared_ptr<MediaCaptureDevice>& camera : MediaVideoCaptureDevices()) {
        WebCamDevice device;
        // The list holds only the cameras before this one, so the first of equal names keeps its
        // own.
        device.name = CreateScriptingStringFromStdString(MakeUniqueWebCamName(camera->LocalizedName(), list));
        device.isFrontFacing = camera->Position() == kMediaPositionFront ? 1 : 0;
        list.push_back(device);
    }
}

int GetWebCamDeviceIndex(const std::string& name) {
    std::vector<WebCamDevice> list;
    GetWebCamDevices(list);
    if (name.empty()) {
        if (!list.empty()) return 0;
        ErrorString("No available webcams are found. Either there is no webcam connected, or they are all in use by "
                    "other applications (like Skype).");
        return -1;
    }
    for (size_t i = 0; i < list.size(); ++i)
        if (ScriptingStringToCpp(list[i].name.Get()) == name) return (int)i;
    ErrorString("Cannot find webcam device " + name + ".");
    return -1;
}
