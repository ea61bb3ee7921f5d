// Plays a movie file into a view or frame by frame into a GL texture. Nothing in the game
// creates one; a script binding can. Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "Classes/Orvex/CMVideoSampling.h"
#include "Platform/Media/VideoAsset.h"

struct DeviceView;

class VideoPlayerDelegate {
public:
    virtual ~VideoPlayerDelegate() = default;
    virtual void onPlayerReady() = 0;
    virtual void onPlayerDidFinishPlayingVideo() = 0;
};

// A view whose layer shows a player.
class VideoPlayerView {
public:
    explicit VideoPlayerView(DeviceView* view) : m_View(view) {}
    ~VideoPlayerView() { player = nullptr; }
    DeviceView* View() const { return m_View; }
    MediaVideoPlayer* player = nullptr;

private:
    DeviceView* m_View;
};

class VideoPlayer {
public:
    static bool CanPlayToTexture(const std::string& url);
    VideoPlayer() = default;
    ~VideoPlayer();
    VideoPlayer(const VideoPlayer&) = delete;
    VideoPlayer& operator=(const VideoPlayer&) = delete;

    bool loadVideo(const std::string& url);
    bool playToView(VideoPlayerView* view);
    bool playToTexture();
    // Once per rendered frame: the texture of the first frame later than the player's time.
    uint32_t curFrameTexture();
    bool isPlaying() const;
    void pause();
    void resume();
    void rewind();
    void seekTo(float seconds);
    void seekToTimestamp(const MediaTime& time);
    bool setAudioVolume(float volume);
    bool readyToPlay() const { return _playerReady; }
    float videoWidth() const { return _videoSize[0]; }
    float videoHeight() const { return _videoSize[1]; }
    MediaTime duration() const { return _duration; }
    float durationSeconds() const;
    void unloadPlayer();

    VideoPlayerDelegate* delegate = nullptr;

private:
    void prepareAsset();
    void prepareReader();
    bool _play(VideoPlayerView* view);
    static void reportError(const DeviceError& error, const char* category);
    static void reportErrorWithString(const char* text, const char* category);
    void observeItemStatus();
    void observeCurrentItem();
    void MarkReady();
    void cleanupCVTextureCache();
    void cleanupAssetReader();
    void cleanupPlayer();
    void playerItemDidReachEnd();

    std::shared_ptr<MediaVideoAsset> _asset;
    std::shared_ptr<MediaVideoAsset> _playerItem;
    std::unique_ptr<MediaVideoPlayer> _player;
    std::unique_ptr<MediaAssetReader> _reader;
    std::unique_ptr<MediaSampleBuffer> _cmSampleBuffer;
    CMVideoSampling _videoSampling{};
    bool _samplingInitialized = false;
    MediaTime _duration, _curTime, _curFrameTimestamp, _lastFrameTimestamp;
    float _videoSize[2] = {0, 0};
    bool _playerReady = false;
    bool _assetReady = false;
    bool _itemReady = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// Set by any player's route-change observer; never cleared.
bool VideoPlayerAudioRouteChanged();
