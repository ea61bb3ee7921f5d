// Video playback for textures and views over the data builder's clips: an asset for a URL, a
// player that keeps time on virtual-clock ticks, and a reader that decodes the clip's JPEG
// frames into 32-bit BGRA pixel buffers in presentation order.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Device/DeviceValues.h"
#include "Platform/Media/MovieClip.h"

struct OrvexPixelBuffer;

// A media time: value / timescale seconds; flag bit 0 says it is valid.
struct MediaTime {
    int64_t value = 0;
    int32_t timescale = 0;
    uint32_t flags = 0;
    int64_t epoch = 0;
    static MediaTime FromSeconds(double seconds, int32_t timescale);
    double Seconds() const { return timescale > 0 ? double(value) / timescale : 0.0; }
    bool IsValid() const { return (flags & 1u) != 0; }
};
// Earlier than, on the seconds they stand for.
inline bool operator<(const MediaTime& a, const MediaTime& b) { return a.Seconds() < b.Seconds(); }

class MediaVideoAsset {
public:
    // Null when the text is no URL.
    static std::shared_ptr<MediaVideoAsset> Create(const std::string& url);
    bool IsFileURL() const { return m_File; }
    // Loads the keys ("tracks", "playable"); `done` runs on the main-thread queue.
    void LoadKeys(std::function<void()> done);
    // A key whose loading failed, with the error; false when every key loaded.
    bool KeyFailed(DeviceError& error) const;
    bool Playable() const { return m_Loaded; }
    bool HasVideoTrack() const { return m_Loaded && m_Clip.frameCount > 0; }
    const MovieClipInfo& Clip() const { return m_Clip; }
    const std::string& Path() const { return m_Path; }
    MediaTime Duration() const;

private:
    std::string m_URL, m_Path;
    MovieClipInfo m_Clip;
    bool m_File = false;
    bool m_Loaded = false;
};

// Plays an asset: its time runs on virtual-clock ticks while the rate is not 0, and the end is
// reported once per play-through.
class MediaVideoPlayer {
public:
    MediaVideoPlayer();
    ~MediaVideoPlayer();
    MediaVideoPlayer(const MediaVideoPlayer&) = delete;
    MediaVideoPlayer& operator=(const MediaVideoPlayer&) = delete;

    // The item is ready on the next main-queue pass: `ready` runs then.
    void ReplaceCurrentItem(std::shared_ptr<MediaVideoAsset> asset, std::function<void()> ready);
    const std::shared_ptr<MediaVideoAsset>& CurrentItem() const { return m_Asset; }
    void SetDidPlayToEnd(std::function<void()> didPlayToEnd) { m_DidPlayToEnd = std::move(didPlayToEnd); }
    void Play() { m_Rate = 1; }
    void Pause() { m_Rate = 0; }
    float Rate() const { return m_Rate; }
    void SetRate(float rate) { m_Rate = rate; }
    MediaTime CurrentTime() const;
    void Seek(const MediaTime& time);
    void SetVolume(float volume) { m_Volume = volume; }
    float Volume() const { return m_Volume; }
    void Advance(double seconds);

private:
    std::shared_ptr<MediaVideoAsset> m_Asset;
    std::function<void()> m_DidPlayToEnd;
    std::shared_ptr<bool> m_Alive;
    double m_Time = 0;
    float m_Rate = 0;
    float m_Volume = 1;
    bool m_Ended = false;
};

// A decoded frame: its pixels and when it is shown. Owns one reference to the pixels.
struct MediaSampleBuffer {
    OrvexPixelBuffer* imageBuffer = nullptr;
    MediaTime presentationTime;
    ~MediaSampleBuffer();
};

// Reads a file asset's frames in order over [0, duration), each of the clip's size.
class MediaAssetReader {
public:
    // Null (with the error) when the clip's frames cannot be read.
    static std::unique_ptr<MediaAssetReader> Create(const MediaVideoAsset& asset, DeviceError& error);
    bool Reading() const { return m_Reading; }
    // Null when no frame is left; a frame that does not decode to the clip's size is logged and
    // also ends the reading, as a failed reader does.
    std::unique_ptr<MediaSampleBuffer> CopyNextSampleBuffer();

private:
    std::string m_Path;
    MovieClipInfo m_Clip;
    std::vector<std::vector<uint8_t>> m_Frames;
    size_t m_Next = 0;
    bool m_Reading = true;
};
