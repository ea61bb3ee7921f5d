#include "Platform/Media/CaptureDevice.h"

#include <cstdlib>
#include <mutex>

#include "Platform/Device/HeadlessDevice.h"

namespace { namespace ORVEX_FILE_ID {

int OSMajorVersion() { return std::atoi(GetDevice().Profile().osVersion.c_str()); }

bool SameCameras(const std::vector<std::shared_ptr<MediaCaptureDevice>>& devices,
                 const std::vector<DeviceCamera>& cameras) {
    if (devices.size() != cameras.size()) return false;
    for (size_t i = 0; i < cameras.size(); ++i) {
        const MediaCaptureDevice& device = *devices[i];
        const int position = cameras[i].frontFacing ? kMediaPositionFront : kMediaPositionBack;
        if (device.LocalizedName() != cameras[i].name || device.Position() != position ||
            device.MaxWidth() != cameras[i].maxWidth || device.MaxHeight() != cameras[i].maxHeight)
            return false;
    }
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

MediaCaptureDevice::MediaCaptureDevice(std::string name, int position, int maxWidth, int maxHeight)
    : m_Name(std::move(name)), m_Position(position), m_MaxWidth(maxWidth), m_MaxHeight(maxHeight),
      m_Ranges{{2, 30}, {2, 60}} {}

bool MediaCaptureDevice::RespondsToActiveFrameDurations() const { return ORVEX_FILE_ID::OSMajorVersion() >= 7; }

bool MediaCaptureDevice::LockForConfiguration() {
    if (m_Locked) return false;
    m_Locked = true;
    return true;
}

void MediaCaptureDevice::SetActiveMinFrameDuration(double seconds) {
    if (m_Locked) m_ActiveMinFrameDuration = seconds;
}

void MediaCaptureDevice::SetActiveMaxFrameDuration(double seconds) {
    if (m_Locked) m_ActiveMaxFrameDuration = seconds;
}

bool MediaCaptureAvailable() { return ORVEX_FILE_ID::OSMajorVersion() >= 4; }

std::vector<std::shared_ptr<MediaCaptureDevice>> MediaVideoCaptureDevices() {
    using namespace ORVEX_FILE_ID;
    static std::mutex s_Mutex;
    static std::vector<std::shared_ptr<MediaCaptureDevice>> s_Devices;
    if (!MediaCaptureAvailable()) return {};
    const std::vector<DeviceCamera>& cameras = GetDevice().Profile().cameras;
    std::lock_guard<std::mutex> lock(s_Mutex);
    if (!SameCameras(s_Devices, cameras)) {
        s_Devices.clear();
        for (const DeviceCamera& camera : cameras)
            s_Devices.push_back(std::make_shared<MediaCaptureDevice>(
                camera.name, camera.frontFacing ? kMediaPositionFront : kMediaPositionBack, camera.maxWidth,
                camera.maxHeight));
    }
    return s_Devices;
}
