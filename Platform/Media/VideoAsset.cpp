/*
 * Keeps playback time and decodes clip frames as two separate paths over the same files. An asset
 * parses its URL and loads the clip header; a player moves its clock on each device tick and
 * compares it with the asset's duration, without touching any pixels. A reader loads all
 * compressed frames when it is created and decodes one per request, stamping it with its index
 * over the frame rate. The players share a list of live instances, which the single tick hook
 * walks.
 */
#include "Platform/Media/VideoAsset.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Platform/Device/DeviceURL.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Device/MainThreadQueue.h"
#include "Platform/GL/GLTextureCache.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/ImageReference.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Graphics/Image.h"
#include "Runtime/Graphics/ImageDecodeTarget.h"
#include "Runtime/Graphics/JPEGDecoder.h"

namespace { namespace ORVEX_FILE_ID {

constexpr double kRefreshSeconds = 1.0 / 60.0;
constexpr int kFileNotReadable = -11800;

std::vector<MediaVideoPlayer*>& LivePlayers() {
    static std::vector<MediaVideoPlayer*> players;
    return players;
}

bool IsLive(MediaVideoPlayer* player) {
    // Compares addresses only, so it can be asked about a player that is already destroyed.
    return std::find(LivePlayers().begin(), LivePlayers().end(), player) != LivePlayers().end();
}

void InstallTickHook() {
    static const bool installed = [] {
        GetDevice().AddTickHook([] {
            // Walks a copy, because an end callback may create or destroy players and change the
            // list. The check below skips those destroyed meanwhile; new ones start on the next
            // tick.
            const std::vector<MediaVideoPlayer*> players = LivePlayers();
            for (MediaVideoPlayer* player : players)
                if (IsLive(player)) player->Advance(kRefreshSeconds);
        });
        return true;
    }();
    (void)installed;
}

// Decodes a frame of the clip's size into a scratch RGB image; the caller converts it into the
// frame's pixel buffer. Frames are drawn at the clip's size, so one of another size, which would
// be read past its end, is refused before anything is allocated for it.
class FrameDecodeTarget final : public ImageDecodeTarget {
public:
    FrameDecodeTarget(int width, int height) : m_Width(width), m_Height(height) {}
    bool Prepare(int width, int height, int format, ImageReference& destination) override {
        if (width != m_Width || height != m_Height || !CheckImageFileSize(width, height)) return false;
        m_Image.SetImage(width, height, format, true);
        destination = m_Image;
        return IsDecodeDestination(destination, width, height, format);
    }
    const Image& Decoded() const { return m_Image; }

private:
    int m_Width, m_Height;
    Image m_Image;
};

}}  // namespace ::ORVEX_FILE_ID

MediaTime MediaTime::FromSeconds(double seconds, int32_t timescale) {
    MediaTime time;
    // Rounds down to a whole unit: at 600 units a second, 1.25 s is 750 and 0.001 s is 0.
    const double value = std::floor(seconds * timescale);
    // No number makes no valid time; one beyond the value's range stops at its end.
    if (std::isnan(value)) return time;
    constexpr double kRange = 9223372036854775808.0;  // 2^63
    // Converting an out-of-range double is undefined, so the ends are tested first. The upper test
    // includes 2^63, which int64_t cannot hold, while -2^63 itself fits. Infinities are clamped
    // here too.
    time.value = value >= kRange ? INT64_MAX : value < -kRange ? INT64_MIN : static_cast<int64_t>(value);
    time.timescale = timescale;
    time.flags = 1;
    return time;
}

// Only parses the URL; the file is not opened until LoadKeys.
std::shared_ptr<MediaVideoAsset> MediaVideoAsset::Create(const std::string& url) {
    DeviceURL parsed;
    if (!ParseDeviceURL(url, parsed)) return nullptr;
    auto asset = std::make_shared<MediaVideoAsset>();
    asset->m_URL = url;
    asset->m_File = parsed.scheme == "file";
    asset->m_Path = parsed.path;
    return asset;
}

// The header is read during the call and only `done` is deferred, so Playable and KeyFailed can be
// asked as soon as this returns.
void MediaVideoAsset::LoadKeys(std::function<void()> done) {
    // A stream is never fetched: it plays as one without tracks. A file must be a clip.
    m_Loaded = !m_File || ReadMovieClipInfo(m_Path, m_Clip);
    GetMainThreadQueue().Post(std::move(done));
}

// Ask only after LoadKeys: the loaded flag starts out false, which reads as a failure.
bool MediaVideoAsset::KeyFailed(DeviceError& error) const {
    if (m_Loaded) return false;
    error.code = ORVEX_FILE_ID::kFileNotReadable;
    error.localizedDescription = "The file could not be read as a movie.";
    return true;
}

MediaTime MediaVideoAsset::Duration() const {
    if (!m_File) return MediaTime();  // a stream has no known duration
    MediaTime time;
    // Kept as an exact fraction: 90 frames at 30 a second are 90/30, or 3 s.
    time.value = m_Clip.frameCount;
    time.timescale = m_Clip.framesPerSecond;
    time.flags = 1;
    return time;
}

MediaVideoPlayer::MediaVideoPlayer() {
    ORVEX_FILE_ID::InstallTickHook();
    ORVEX_FILE_ID::LivePlayers().push_back(this);
}

MediaVideoPlayer::~MediaVideoPlayer() {
    auto& players = ORVEX_FILE_ID::LivePlayers();
    players.erase(std::remove(players.begin(), players.end(), this), players.end());
    // A `ready` call still in the main queue shares this flag and then does nothing.
    if (m_Alive) *m_Alive = false;
}

void MediaVideoPlayer::ReplaceCurrentItem(std::shared_ptr<MediaVideoAsset> asset, std::function<void()> ready) {
    m_Asset = std::move(asset);
    m_Time = 0;
    m_Ended = false;
    // Each item gets its own flag, so replacing an item cancels the `ready` call of the one
    // before. The rate is left alone: a player that is running carries on with the new item from
    // 0.
    if (m_Alive) *m_Alive = false;
    m_Alive = std::make_shared<bool>(true);
    GetMainThreadQueue().Post([alive = m_Alive, ready = std::move(ready)] {
        if (*alive && ready) ready();
    });
}

MediaTime MediaVideoPlayer::CurrentTime() const { return MediaTime::FromSeconds(m_Time, 600); }

// Within the item, as the platform's player seeks; an invalid time is no place to go.
void MediaVideoPlayer::Seek(const MediaTime& time) {
    if (!time.IsValid()) return;
    // In a 3 s clip, -1 goes to 0 and 5 goes to 3. A stream has no valid duration, so only the
    // lower bound applies.
    m_Time = std::max(0.0, time.Seconds());
    const MediaTime duration = m_Asset ? m_Asset->Duration() : MediaTime();
    if (duration.IsValid()) m_Time = std::min(m_Time, duration.Seconds());
    // Lets the clock run again after the end; Play alone does not, since Advance returns while
    // this is set.
    m_Ended = false;
}

void MediaVideoPlayer::Advance(double seconds) {
    if (m_Rate == 0 || !m_Asset || m_Ended) return;
    m_Time += seconds * m_Rate;
    const MediaTime duration = m_Asset->Duration();
    // Summed 1/60 s steps can fall just short of the duration; the tolerance lets a 3 s clip end
    // on its 180th tick at rate 1 and not one later. A stream does not end.
    if (!duration.IsValid() || m_Time + 1e-9 < duration.Seconds()) return;
    // Playback stops at the end, as the platform's player does.
    m_Time = duration.Seconds();
    m_Ended = true;
    m_Rate = 0;
    // Called after the state is settled, so a callback that seeks to the start and plays again
    // does not have its changes overwritten.
    if (m_DidPlayToEnd) m_DidPlayToEnd();
}

MediaSampleBuffer::~MediaSampleBuffer() { OrvexReleasePixelBuffer(imageBuffer); }

std::unique_ptr<MediaAssetReader> MediaAssetReader::Create(const MediaVideoAsset& asset, DeviceError& error) {
    auto reader = std::unique_ptr<MediaAssetReader>(new MediaAssetReader());
    reader->m_Path = asset.Path();
    // Everything is read into memory here, so later decoding does not need the file.
    if (!ReadMovieClipFrames(asset.Path(), reader->m_Clip, reader->m_Frames)) {
        error.code = ORVEX_FILE_ID::kFileNotReadable;
        error.localizedDescription = "The movie's frames could not be read.";
        return nullptr;
    }
    return reader;
}

std::unique_ptr<MediaSampleBuffer> MediaAssetReader::CopyNextSampleBuffer() {
    if (!m_Reading || m_Next >= m_Frames.size()) {
        m_Reading = false;
        return nullptr;
    }
    const size_t index = m_Next++;
    ORVEX_FILE_ID::FrameDecodeTarget target(m_Clip.width, m_Clip.height);
    const std::vector<uint8_t>& bytes = m_Frames[index];
    auto sample = std::make_unique<MediaSampleBuffer>();
    // The buffer is created only after a successful decode, so the null check below covers a bad
    // image and a failed creation alike.
    if (DecodeJPEG(bytes.data(), bytes.size(), target))
        sample->imageBuffer = OrvexCreatePixelBuffer(m_Clip.width, m_Clip.height);
    if (sample->imageBuffer == nullptr) {
        ErrorString(FormatString("Movie clip '%s': frame %d does not decode to the clip's %d x %d", m_Path.c_str(),
                                 int(index), m_Clip.width, m_Clip.height));
        m_Reading = false;
        return nullptr;
    }
    const Image& decoded = target.Decoded();
    uint8_t* pixels = OrvexLockPixelBuffer(sample->imageBuffer, kOrvexPixelBufferReadWrite);
    // Describes the locked buffer's memory with its own row stride, so the blit converts the
    // decoded RGB straight into it. This must happen before the unlock.
    ImageReference frame(decoded.GetWidth(), decoded.GetHeight(), OrvexGetPixelBufferBytesPerRow(sample->imageBuffer),
                         kTexFormatBGRA32, pixels);
    frame.BlitImage(decoded);
    OrvexUnlockPixelBuffer(sample->imageBuffer, kOrvexPixelBufferReadWrite);
    // Frame 45 at 30 a second is shown at 45/30, or 1.5 s.
    sample->presentationTime.value = int64_t(index);
    sample->presentationTime.timescale = m_Clip.framesPerSecond;
    sample->presentationTime.flags = 1;
    return sample;
}
