// The engine's owner of the screen's state: size, pending resolution and full-screen requests,
// orientation and the orientations the device may rotate to. The base keeps the state and
// gives neutral answers; the platform's subclass overrides what the platform provides.
#pragma once
#include <cstdint>
#include <vector>

class LowerResBlitTexture;

// Orientations: 1 portrait, 2 portrait upside down, 3 landscape left, 4 landscape right,
// 5 automatic rotation (a request only). The allowed bit of orientation o is 1 << (o - 1).
enum ScreenOrientation {
    kPortrait = 1,
    kPortraitUpsideDown = 2,
    kLandscapeLeft = 3,
    kLandscapeRight = 4,
    kAutoRotation = 5,
};

struct ScreenResolution {
    int32_t width = 0;
    int32_t height = 0;
    int32_t refreshRate = 0;
};

class ScreenManager {
public:
    ScreenManager() = default;
    virtual ~ScreenManager() = default;
    ScreenManager(const ScreenManager&) = delete;
    ScreenManager& operator=(const ScreenManager&) = delete;

    // Stores the pending request; -1 fields mean none.
    virtual void RequestResolution(int width, int height, bool fullScreen, int refreshRate);
    // Applies a pending resolution, then a pending full-screen change; true when one was applied.
    bool ApplyPendingRequests();
    virtual bool SetResolutionImmediate(int width, int height, bool fullScreen, int refreshRate);
    virtual std::vector<ScreenResolution> GetResolutions() const { return {}; }
    virtual ScreenResolution GetCurrentResolution() const;
    virtual bool GetShowCursor() const { return true; }
    virtual void SetShowCursor(bool show) { (void)show; }
    virtual bool GetLockCursor() const { return false; }
    virtual void SetLockCursor(bool lock) { (void)lock; }
    virtual int GetSleepTimeout() const { return -1; }
    virtual void SetSleepTimeout(int timeout) { (void)timeout; }
    bool GetCursorInsideWindow() const { return m_CursorInside; }
    // Re-applies the cursor's visibility, so that a platform can hide or show it as the cursor
    // enters or leaves.
    void SetCursorInsideWindow(bool inside);
    virtual int GetWidth() const { return m_Width; }
    virtual int GetHeight() const { return m_Height; }
    virtual float GetDPI() const { return 0.0f; }
    bool GetIsFullscreen() const { return m_FullScreen; }
    virtual bool IsStereoEnabled() const { return false; }
    virtual void RequestOrientation(int orientation) { m_RequestedOrientation = orientation; }
    virtual int GetScreenOrientation() const { return m_ScreenOrientation; }
    virtual void SetScreenOrientation(int orientation) { m_ScreenOrientation = orientation; }
    // Rounds to the nearest pixel.
    void SetScreenSize(float width, float height);

    // Sets (enabled exactly 1) or clears the bits, then lets the platform re-evaluate the
    // device orientation.
    void SetAllowedOrientation(int bits, int enabled);
    int GetAllowedOrientations() const { return m_AllowedOrientations; }
    int GetRequestedOrientation() const { return m_RequestedOrientation; }
    // The four auto-rotation choices of the player settings (nothing without them).
    void ApplyAutorotationSettings();
    // The player settings' default orientation (0 portrait, 1 upside down, 2 landscape right,
    // 3 landscape left) as a request; other values do nothing.
    void ApplyDefaultOrientation(int setting);

    void RequestSetFullscreen(bool fullScreen) { m_RequestedFullScreen = fullScreen ? 1 : 0; }
    void SetFullscreenImmediate(bool fullScreen);
    // Clearing the permission also unlocks the cursor.
    void SetAllowCursorLock(bool allow);
    bool GetAllowCursorLock() const { return m_AllowCursorLock; }
    // Made on first use and kept for the process's life (the manager does not delete it).
    LowerResBlitTexture& GetLowerResBlitTexture();

    int32_t RequestedWidth() const { return m_RequestedWidth; }
    int32_t RequestedHeight() const { return m_RequestedHeight; }

protected:
    int32_t m_RequestedWidth = -1;
    int32_t m_RequestedHeight = -1;
    int32_t m_RequestedFullScreen = -1;
    int32_t m_RequestedRefreshRate = -1;
    bool m_AllowCursorLock = true;
    bool m_CursorInside = false;
    bool m_FullScreen = false;
    int32_t m_Width = 0;
    int32_t m_Height = 0;
    int32_t m_AllowedOrientations = 0;
    int32_t m_ScreenOrientation = kPortrait;
    int32_t m_RequestedOrientation = 0;
    int m_LowerResBlitTextureID = 0;
};

// The platform's answer to a change of the allowed orientations (the shell installs it).
void SetAttemptDeviceRotationHook(void (*hook)());

// The process's manager: created by InitScreenManager with the platform's factory, which
// allocates it with ORVEX_NEW under kMemManager (the base when no factory is given).
void InitScreenManager(ScreenManager* (*create)());
void ReleaseScreenManager();
ScreenManager& GetScreenManager();
ScreenManager* TryGetScreenManager();
