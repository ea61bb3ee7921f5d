// The movie view controller a full-screen movie is presented with: a view over the window and
// the movie player that plays the clip. It rotates with the engine and resumes the engine when
// its view has gone.
#pragma once
#include <memory>
#include <string>

#include "Classes/UI/ViewController.h"

class MediaMoviePlayer;
struct DeviceWindow;

class OrvexVideoViewController final : public ViewController {
public:
    // Once per process: the engine-driven rotation methods join the class.
    static void Initialize();
    // Null when the URL cannot be opened as a movie.
    static std::shared_ptr<OrvexVideoViewController> Create(const std::string& url, DeviceWindow* window);
    ~OrvexVideoViewController() override;

    MediaMoviePlayer* moviePlayer() const { return m_Player.get(); }

    void WillRotateToInterfaceOrientation(int orientation, double duration) override;
    void DidRotateFromInterfaceOrientation(int fromOrientation) override;
    void ViewDidDisappear(bool animated) override;

private:
    OrvexVideoViewController(DeviceWindow* window, DeviceViewController* record, std::unique_ptr<MediaMoviePlayer> player);
    static ViewControllerClass& Class();

    DeviceWindow* m_Window;
    std::unique_ptr<MediaMoviePlayer> m_Player;
};
