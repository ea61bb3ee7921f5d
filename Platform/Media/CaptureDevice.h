// The device's cameras as the capture layer lists them: one per `camera` line of the device file,
// in its order. Each has one active format with two frame-rate ranges, 2-30 and 2-60 frames a
// second, and takes frames up to the size the device file gives.
#pragma once
#include <memory>
#include <string>
#include <vector>

constexpr int kMediaPositionBack = 1;
constexpr int kMediaPositionFront = 2;

struct MediaFrameRateRange {
    double minFrameRate = 0;
    double maxFrameRate = 0;
    // Seconds per frame at the highest and the lowest rate.
    double MinFrameDuration() const { return 1.0 / maxFrameRate; }
    double MaxFrameDuration() const { return 1.0 / minFrameRate; }
};

class MediaCaptureDevice {
public:
    MediaCaptureDevice(std::string name, int position, int maxWidth, int maxHeight);

    const std::string& LocalizedName() const { return m_Name; }
    int Position() const { return m_Position; }
    int MaxWidth() const { return m_MaxWidth; }
    int MaxHeight() const { return m_MaxHeight; }

    // The active format's frame durations can be set from OS 7.0 on.
    bool RespondsToActiveFrameDurations() const;
    const std::vector<MediaFrameRateRange>& ActiveFormatFrameRateRanges() const { return m_Ranges; }
    // Fails while another client holds the lock.
    bool LockForConfiguration();
    void UnlockForConfiguration() { m_Locked = false; }
    // Seconds; 0 leaves the rate to the session. Only while locked.
    void SetActiveMinFrameDuration(double seconds);
    void SetActiveMaxFrameDuration(double seconds);
    double ActiveMinFrameDuration() const { return m_ActiveMinFrameDuration; }
    double ActiveMaxFrameDuration() const { return m_ActiveMaxFrameDuration; }

private:
    std::string m_Name;
    int m_Position;
    int m_MaxWidth;
    int m_MaxHeight;
    std::vector<MediaFrameRateRange> m_Ranges;
    double m_ActiveMinFrameDuration = 0;
    double m_ActiveMaxFrameDuration = 0;
    bool m_Locked = false;
};

// The capture classes exist from OS 4.0 on.
bool MediaCaptureAvailable();
// The video capture devices of the device file, in its order (empty without capture). The list
// is made again when the device's cameras changed; a device stays alive while someone holds it.
std::vector<std::shared_ptr<MediaCaptureDevice>> MediaVideoCaptureDevices();
