/*
 * Shows a movie over the window: Create opens the player, makes a view and a controller record in
 * the window and wraps them in an object whose destructor gives both back. While the movie is up,
 * rotation callbacks are passed on to the engine's view, and the end of its own view unpauses the
 * engine. Initialize adds the rotation methods to the same class object that the constructor hands
 * to the base.
 */
#include "Classes/OrvexVideoViewController.h"

#include "Classes/OrvexAppController.h"
#include "Classes/ShellEngine.h"
#include "Classes/UI/Orientation.h"
#include "Classes/UI/OrvexAppControllerViewHandling.h"
#include "Classes/UI/OrvexView.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Media/MoviePlayer.h"

ViewControllerClass& OrvexVideoViewController::Class() {
    static ViewControllerClass cls{"OrvexVideoViewController"};
    return cls;
}

void OrvexVideoViewController::Initialize() {
    static const bool initialized = [] {
        OrvexAddOrientationMethods(Class());
        return true;
    }();
    (void)initialized;
}

std::shared_ptr<OrvexVideoViewController> OrvexVideoViewController::Create(const std::string& url, DeviceWindow* window) {
    if (window == nullptr) return nullptr;
    // The player is opened before the window is touched, so a URL that fails leaves no view or
    // controller behind.
    std::unique_ptr<MediaMoviePlayer> player = MediaMoviePlayer::Open(url);
    if (!player) return nullptr;
    DeviceView* view = window->CreateView("OrvexVideoView", window->frame, nullptr);
    DeviceViewController* record = window->CreateController("OrvexVideoViewController", view);
    return std::shared_ptr<OrvexVideoViewController>(new OrvexVideoViewController(window, record, std::move(player)));
}

OrvexVideoViewController::OrvexVideoViewController(DeviceWindow* window, DeviceViewController* record,
                                                   std::unique_ptr<MediaMoviePlayer> player)
    : ViewController(Class(), record), m_Window(window), m_Player(std::move(player)) {}

OrvexVideoViewController::~OrvexVideoViewController() {
    // The device may have let its windows go first (shutdown).
    if (!GetDevice().Model().HasWindow(m_Window)) return;
    DeviceViewController* record = Record();
    // The view is reached through the record, so it has to go before the record does.
    if (record->view != nullptr) m_Window->DestroyView(record->view);
    m_Window->DestroyController(record);
}

void OrvexVideoViewController::WillRotateToInterfaceOrientation(int orientation, double) {
    if (OrvexView* view = GetOrvexViewHierarchy().orvexView.get()) view->WillRotateTo(EngineOrientationFromInterface(orientation));
}

void OrvexVideoViewController::DidRotateFromInterfaceOrientation(int) {
    if (OrvexView* view = GetOrvexViewHierarchy().orvexView.get()) view->DidRotate();
}

// A movie the application's resign stopped leaves the engine paused: the return to active resumes it.
void OrvexVideoViewController::ViewDidDisappear(bool) {
    const OrvexAppController* application = OrvexGetAppController();
    // Without an application controller there is no pause to respect, and the engine resumes.
    if (application != nullptr && application->RenderingState().paused) return;
    ShellSetPaused(false);
}
