// The window backend: one SDL window that shows the presented frames, with the mouse as one
// finger (a second, mirrored about the window's centre, while Alt is held), SDL finger events
// as further fingers, the keyboard as keys, window focus and minimising as the life cycle and
// closing the window as termination, SDL game controllers as the device's controllers. It
// drives the same device object as the headless backend, one device tick per display refresh
// paced on the performance counter.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Platform/Device/EventScript.h"

class HeadlessDevice;
union SDL_Event;
struct SDL_Window;
struct _SDL_GameController;

// The key that swaps the window's width and height (a rotation of the device).
constexpr const char* kWindowRotateKeyName = "f12";

class SDLWindowBackend {
public:
    SDLWindowBackend() = default;
    ~SDLWindowBackend();
    SDLWindowBackend(const SDLWindowBackend&) = delete;
    SDLWindowBackend& operator=(const SDLWindowBackend&) = delete;

    // Opens a window of the device's main screen in pixels and becomes the active backend.
    // False (logged) when SDL's video cannot start, no window system answers (SDL would draw
    // offscreen) or the window cannot be made.
    bool Open(HeadlessDevice& device, const std::string& title);
    void Close();
    bool IsOpen() const { return m_Window != nullptr; }

    // One display refresh: the pending SDL events into the device, one device tick, then a
    // wait for the next refresh. False once the window was closed (the terminate event has
    // been delivered by then).
    bool RunRefresh();
    bool QuitRequested() const { return m_Quit; }

    // Shows a frame of RGBA rows stored bottom row first, as GL reads them, scaled to the window.
    // A frame of the other shape than the window's (the game turned its view) turns the window
    // with it, so that the mouse's points are the view's.
    void ShowFrame(const uint8_t* rgba, int width, int height);

    // What one SDL event means to the device (the window's own changes are made here too).
    void TranslateEvent(const SDL_Event& event, std::vector<DeviceEvent>& out);
    // The open game controllers' states into the device's controllers, in the order they
    // were connected; Start is their pause button.
    void ReportControllers();

    // Opens the link with the desktop's handler, a program given the URL as its one argument
    // (no shell); a handler that cannot be run is logged.
    void OpenLink(const std::string& url);
    // Whether opened links leave the process at all; off unless the player is told so.
    void SetOpensLinks(bool opens) { m_OpensLinks = opens; }
    bool OpensLinks() const { return m_OpensLinks; }

    SDL_Window* Window() const { return m_Window; }

private:
    static constexpr int kFirstFingerId = 2;  // 0 the mouse, 1 its mirror
    struct Finger {
        int64_t sdlId;
        int id;
    };
    void MouseTouch(int phase, int x, int y, std::vector<DeviceEvent>& out);
    void FingerTouch(int phase, int64_t sdlId, float x, float y, std::vector<DeviceEvent>& out);
    int FreeFingerId() const;
    void ForgetFingers();
    void Rotate(std::vector<DeviceEvent>& out);
    void TurnToFrame(int width, int height);
    void WaitForNextRefresh();

    HeadlessDevice* m_Device = nullptr;
    SDL_Window* m_Window = nullptr;
    bool m_OpensLinks = false;
    float m_Scale = 1.0f;           // window pixels per point
    bool m_MouseDown = false;
    std::set<int32_t> m_KeysTyped;  // SDL keys pressed into the on-screen keyboard and not up yet
    bool m_MirrorDown = false;      // the second finger of the modifier
    std::vector<Finger> m_Fingers;  // SDL fingers that are down
    uint64_t m_NextRefresh = 0;     // performance-counter time of the next refresh
    bool m_Quit = false;
    std::vector<uint8_t> m_Rows;    // the shown frame, top row first
    bool m_ControllersStarted = false;
    std::vector<_SDL_GameController*> m_Controllers;
};

// The open window backend, or null when the device runs headless.
SDLWindowBackend* GetActiveWindowBackend();
