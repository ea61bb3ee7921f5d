/*
 * Loads a movie asset, plays it into a view or samples its frames into a texture, and tells the
 * delegate when it is ready and when it has ended. loadVideo starts the loading, prepareAsset
 * gives the item to the player, and the two observe methods set the flags that MarkReady joins
 * into _playerReady. Playing fails until that flag is set. For a texture, playToTexture opens a
 * reader, which curFrameTexture moves forward to the player's clock.
 */
#include "Classes/VideoPlayer.h"

#include <cstdio>

#include "Platform/Device/DeviceURL.h"
#include "Platform/Device/NotificationCenter.h"
#include "Platform/Media/MoviePlayer.h"

namespace { namespace ORVEX_FILE_ID {

bool s_AudioRouteChanged = false;
uint64_t s_RouteObserver = 0;

void ObserveRouteChanges() {
    // Zero means not yet observing, so all players share one observer and one flag.
    if (s_RouteObserver == 0)
        s_RouteObserver = GetNotificationCenter().AddObserver(kMediaAudioRouteChangeNotification,
                                                              [](const std::string&, const void*) { s_AudioRouteChanged = true; });
}

}}  // namespace ::ORVEX_FILE_ID

bool VideoPlayerAudioRouteChanged() { return ORVEX_FILE_ID::s_AudioRouteChanged; }

// A URL that cannot be parsed gives false. The scheme must be "file" because prepareReader refuses
// other items.
bool VideoPlayer::CanPlayToTexture(const std::string& url) {
    DeviceURL parsed;
    return ParseDeviceURL(url, parsed) && parsed.scheme == "file";
}

// The load callback keeps its own share of _alive, so it can still read the flag after this object
// is gone.
VideoPlayer::~VideoPlayer() {
    *_alive = false;
    unloadPlayer();
}

// True means that loading has started, not that the video can play; later failures are only
// printed.
bool VideoPlayer::loadVideo(const std::string& url) {
    std::shared_ptr<MediaVideoAsset> asset = MediaVideoAsset::Create(url);
    if (!asset) return false;
    _asset = asset;
    // Completes on the main queue, where nothing has changed under it.
    asset->LoadKeys([this, alive = _alive, asset] {
        // The flag is tested first because _asset is itself a member. The second test drops the
        // callback of an asset that a later loadVideo has replaced.
        if (*alive && _asset == asset) prepareAsset();
    });
    return true;
}

void VideoPlayer::prepareAsset() {
    DeviceError error;
    if (_asset->KeyFailed(error)) return reportError(error, "prepareAsset");
    if (!_asset->Playable()) return reportErrorWithString("Item cannot be played", "prepareAsset");
    _playerItem = _asset;
    // The player is kept for further loads, along with its volume; only a new one starts at volume
    // 1.
    if (!_player) {
        _player = std::make_unique<MediaVideoPlayer>();
        _player->SetVolume(1);
        ORVEX_FILE_ID::ObserveRouteChanges();
    }
    _player->SetDidPlayToEnd([this] { playerItemDidReachEnd(); });
    if (_player->CurrentItem() != _playerItem) {
        _player->ReplaceCurrentItem(_playerItem, [this] {
            observeCurrentItem();
            observeItemStatus();
        });
    } else {
        // The item is already in place, so it only goes back to the start.
        _player->Seek(MediaTime::FromSeconds(0, 1));
    }
}

void VideoPlayer::observeCurrentItem() {
    if (!_player->CurrentItem()) return;
    _itemReady = true;
    MarkReady();
}

void VideoPlayer::observeItemStatus() {
    // An item without a video track leaves the size as it was.
    if (_playerItem->HasVideoTrack()) {
        _videoSize[0] = float(_playerItem->Clip().width);
        _videoSize[1] = float(_playerItem->Clip().height);
    }
    _duration = _playerItem->Duration();
    _assetReady = true;
    MarkReady();
}

void VideoPlayer::MarkReady() {
    // Both halves must have reported. Once _playerReady is set, the delegate is not told again
    // until unloadPlayer has cleared it.
    if (!_itemReady || !_assetReady || _playerReady) return;
    _playerReady = true;
    if (delegate != nullptr) delegate->onPlayerReady();
}

bool VideoPlayer::playToView(VideoPlayerView* view) { return _play(view); }
bool VideoPlayer::playToTexture() { return _play(nullptr); }

bool VideoPlayer::_play(VideoPlayerView* view) {
    if (!_playerReady) return false;
    // The view only borrows the player, which this object still owns.
    if (view != nullptr) view->player = _player.get();
    else prepareReader();
    _lastFrameTimestamp = _curFrameTimestamp = MediaTime::FromSeconds(0, 1);
    _player->Play();
    return true;
}

void VideoPlayer::prepareReader() {
    if (!_playerReady) return;
    // Dropped first, so a failure below leaves no reader and curFrameTexture returns 0.
    cleanupAssetReader();
    if (!_playerItem->IsFileURL()) return reportErrorWithString("non-file url. no video to texture.", "prepareReader");
    DeviceError error;
    _reader = MediaAssetReader::Create(*_playerItem, error);
    if (!_reader) return reportError(error, "prepareReader");
    _cmSampleBuffer.reset();
    // Releases an earlier sampling before the struct is initialized again; does nothing if there
    // was none.
    cleanupCVTextureCache();
    CMVideoSampling_Initialize(&_videoSampling);
    _samplingInitialized = true;
}

uint32_t VideoPlayer::curFrameTexture() {
    if (!_reader) return 0;
    // The fallback when no new frame is due: the texture sampled last.
    uint32_t answer = _samplingInitialized ? CMVideoSampling_LastSampledTexture(&_videoSampling) : 0;
    const MediaTime time = _player->CurrentTime();
    if (ORVEX_FILE_ID::s_AudioRouteChanged && _player->Rate() == 0) _player->SetRate(1);
    if (time.Seconds() != _curTime.Seconds() && _reader->Reading()) {
        _curTime = time;
        // Reads on until a frame lies beyond the player's time. With frames at 0, 0.04, 0.08 and
        // 0.12 and the clock at 0.10, it stops at 0.12 and passes over the others. At 0.11 it then
        // reads nothing, and the last texture is returned.
        while (_reader->Reading() && !(time < _curFrameTimestamp)) {
            _cmSampleBuffer = _reader->CopyNextSampleBuffer();
            // With no further sample the sampling is shut down and 0 tells the caller that there
            // is no texture.
            if (!_cmSampleBuffer) {
                cleanupCVTextureCache();
                return 0;
            }
            _curFrameTimestamp = _cmSampleBuffer->presentationTime;
        }
        if (_lastFrameTimestamp < _curFrameTimestamp) {
            _lastFrameTimestamp = _curFrameTimestamp;
            return CMVideoSampling_SampleBuffer(&_videoSampling, _cmSampleBuffer.get(), int(_videoSize[0]), int(_videoSize[1]));
        }
    }
    return answer;
}

bool VideoPlayer::isPlaying() const { return _playerReady && _player->Rate() != 0; }

void VideoPlayer::pause() {
    if (_playerReady && isPlaying()) _player->Pause();
}

void VideoPlayer::resume() {
    if (_playerReady && _player->Rate() == 0) _player->Play();
}

void VideoPlayer::rewind() { seekToTimestamp(MediaTime::FromSeconds(0, 1)); }

void VideoPlayer::seekTo(float seconds) { seekToTimestamp(MediaTime::FromSeconds(seconds, 1)); }

void VideoPlayer::seekToTimestamp(const MediaTime& time) {
    if (_player) _player->Seek(time);
    _lastFrameTimestamp = _curFrameTimestamp = time;
}

bool VideoPlayer::setAudioVolume(float volume) {
    if (!_playerReady) return false;
    _player->SetVolume(volume);
    return true;
}

// An invalid duration reads as 0 seconds.
float VideoPlayer::durationSeconds() const { return _duration.IsValid() ? float(_duration.Seconds()) : 0.0f; }

void VideoPlayer::playerItemDidReachEnd() {
    if (delegate != nullptr) delegate->onPlayerDidFinishPlayingVideo();
}

void VideoPlayer::reportError(const DeviceError& error, const char* category) {
    // The device's errors carry no failure reason to print on a line of its own.
    reportErrorWithString(error.localizedDescription.value_or("").c_str(), category);
}

void VideoPlayer::reportErrorWithString(const char* text, const char* category) {
    std::printf("[%s]Error: %s\n", category, text);
    // Flushed so that the message appears at once even when stdout is buffered.
    std::fflush(stdout);
}

void VideoPlayer::cleanupCVTextureCache() {
    if (_samplingInitialized) CMVideoSampling_Uninitialize(&_videoSampling);
    // The flag pairs each initialization with at most one release, so repeated clean-up does no
    // harm.
    _samplingInitialized = false;
}

void VideoPlayer::cleanupAssetReader() { _reader.reset(); }

void VideoPlayer::cleanupPlayer() {
    if (_player) _player->Pause();
    _player.reset();
    _playerItem.reset();
}

// Works at any stage of loading, as each step accepts something never created. The sampling goes
// before the sample buffer and the reader that fed it, and the flags are cleared so that playing
// is refused until the next load is ready.
void VideoPlayer::unloadPlayer() {
    cleanupCVTextureCache();
    _cmSampleBuffer.reset();
    cleanupAssetReader();
    cleanupPlayer();
    _videoSize[0] = _videoSize[1] = 0;
    _duration = _curTime = _curFrameTimestamp = _lastFrameTimestamp = MediaTime();
    _playerReady = _assetReady = _itemReady = false;
}
