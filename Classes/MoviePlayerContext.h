// One full-screen movie over the game. Starting puts the engine in deep pause; the movie view
// is presented on the next run-loop pass, and the engine resumes once that view has gone.
// Nothing in the game starts a movie; a script binding can.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "Runtime/Core/Math/ColorRGBA.h"

class CancelMovieView;
class MediaMoviePlayer;
class OrvexVideoViewController;

class MoviePlayerContext : public std::enable_shared_from_this<MoviePlayerContext> {
public:
    static std::shared_ptr<MoviePlayerContext> initAndPlay(const std::string& url, const ColorRGBAf& backgroundColor,
                                                           int movieControlMode, int scalingMode, bool cancelOnTouch);
    ~MoviePlayerContext();
    MoviePlayerContext(const MoviePlayerContext&) = delete;
    MoviePlayerContext& operator=(const MoviePlayerContext&) = delete;

    void stop();
    void finish();
    static bool isPlaying();
    static MoviePlayerContext* currentPlayingContext();

    MediaMoviePlayer* player() const { return moviePlayer; }
    OrvexVideoViewController* controller() const { return movieController.get(); }
    CancelMovieView* cancelView() const { return auxView.get(); }

private:
    MoviePlayerContext() = default;
    void actuallyStartTheMovie(const std::string& url);
    void moviePlayBackDidFinish();
    void audioRouteChanged();
    void StopObservingPlayer();

    MediaMoviePlayer* moviePlayer = nullptr;
    std::shared_ptr<OrvexVideoViewController> movieController;
    std::unique_ptr<CancelMovieView> auxView;
    int movieControlMode = 0;
    ColorRGBAf backgroundColor{};
    int scalingMode = 0;
    bool cancelOnTouch = false;
    uint64_t m_Observers[3] = {0, 0, 0};
};

// Stops the current movie, when there is one (the application resigns active).
void StopCurrentMovie();
