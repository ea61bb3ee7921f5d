// The device's full-screen movie player over a movie clip: it plays on virtual-clock ticks
// and posts its finish (with itself as the object) when the clip's duration has passed. Its view is a record in the device
// model; nothing is decoded for it.
#pragma once
#include <memory>
#include <string>

#include "Platform/Media/VideoAsset.h"

// Posted with the player as the object.
extern const char* const kMediaMoviePlaybackDidFinishNotification;
extern const char* const kMediaMovieDidExitFullscreenNotification;
// The audio session's route changed (headphones in or out).
extern const char* const kMediaAudioRouteChangeNotification;

class MediaMoviePlayer {
public:
    // Null when the URL is no file URL or its clip cannot be read.
    static std::unique_ptr<MediaMoviePlayer> Open(const std::string& url);
    ~MediaMoviePlayer();
    MediaMoviePlayer(const MediaMoviePlayer&) = delete;
    MediaMoviePlayer& operator=(const MediaMoviePlayer&) = delete;

    void Play() { m_Player.Play(); }
    void Pause() { m_Player.Pause(); }
    // Back to the start, not playing.
    void Stop();
    bool Playing() const { return m_Player.Rate() != 0; }
    double CurrentPlaybackTime() const { return m_Player.CurrentTime().Seconds(); }

    float backgroundColor[4] = {0, 0, 0, 1};
    int controlStyle = 0;
    int scalingMode = 0;

private:
    MediaMoviePlayer() = default;
    MediaVideoPlayer m_Player;
};
