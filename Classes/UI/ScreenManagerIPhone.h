// The platform's screen manager: the screen state the shell keeps (system size, current and
// requested size and orientation) behind the engine's screen-manager interface, and the shell's
// functions on that state.
#pragma once
#include "Runtime/Graphics/ScreenManager.h"

class ScreenManagerIPhone : public ScreenManager {
public:
    // Records the request, exchanged when needed to fit the requested orientation (the current
    // one under auto-rotation); a width or height of 0 or less means no request.
    void RequestResolution(int width, int height, bool fullScreen, int refreshRate) override;
    bool SetResolutionImmediate(int, int, bool, int) override { return true; }
    ScreenResolution GetCurrentResolution() const override;
    int GetSleepTimeout() const override;
    void SetSleepTimeout(int timeout) override;
    int GetWidth() const override;
    int GetHeight() const override;
    float GetDPI() const override;
    // Stores the orientation and turns a pending request to fit it.
    void RequestOrientation(int orientation) override;
    int GetScreenOrientation() const override;
    // Orientation follows the device; this only reports the misuse.
    void SetScreenOrientation(int orientation) override;

    // The name the shell's start-up uses for RequestOrientation.
    void SetRequestedOrientation(int orientation) { RequestOrientation(orientation); }
};

// The factory for InitScreenManager: starts from a fresh screen state and lets changes of the
// allowed orientations reach the view controllers.
ScreenManager* CreateScreenManagerIPhone();

// The shared screen state (tests and the view code).
struct ShellScreenState {
    int systemWidth = 0, systemHeight = 0;
    int currentWidth = 0, currentHeight = 0;
    int requestedWidth = 0, requestedHeight = 0;  // 0 or less: none
    int currentOrientation = 1;
    int requestedOrientation = 1;
};
ShellScreenState& GetShellScreenState();

// The view's size in pixels and the engine orientation of its content.
void ShellUpdateScreenSize(unsigned width, unsigned height, int orientation);
// The current size; the render manager's window rectangle follows it.
void ShellSetRenderingSize(unsigned width, unsigned height);
// The requested size where positive, else the current one.
void ShellGetRenderingSize(unsigned* width, unsigned* height);
void ShellGetSystemSize(unsigned* width, unsigned* height);
int ShellRequestedOrientation();
// Whether the screen manager's allowed-orientation bits contain `bit`.
bool ShellIsOrientationEnabled(int bit);
// Logs the request and hands it to the screen manager as a full-screen request.
void ShellRequestResolution(unsigned width, unsigned height);
