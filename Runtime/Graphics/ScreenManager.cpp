#include "Runtime/Graphics/ScreenManager.h"

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Settings/PlayerSettings.h"
#include "Runtime/Graphics/LowerResBlitTexture.h"

namespace { namespace ORVEX_FILE_ID {

void (*s_AttemptDeviceRotation)() = nullptr;
ScreenManager* s_Manager = nullptr;

}}  // namespace ::ORVEX_FILE_ID

void ScreenManager::RequestResolution(int width, int height, bool fullScreen, int refreshRate) {
    m_RequestedWidth = width;
    m_RequestedHeight = height;
    m_RequestedFullScreen = fullScreen ? 1 : 0;
    m_RequestedRefreshRate = refreshRate;
}

bool ScreenManager::ApplyPendingRequests() {
    bool applied = false;
    if (m_RequestedWidth != -1 && m_RequestedHeight != -1) {
        SetResolutionImmediate(m_RequestedWidth, m_RequestedHeight, m_RequestedFullScreen == 1, m_RequestedRefreshRate);
        m_RequestedWidth = m_RequestedHeight = m_RequestedFullScreen = m_RequestedRefreshRate = -1;
        applied = true;
    }
    if (m_RequestedFullScreen != -1) {
        SetFullscreenImmediate(m_RequestedFullScreen != 0);
        m_RequestedFullScreen = -1;
        applied = true;
    }
    return applied;
}

bool ScreenManager::SetResolutionImmediate(int, int, bool, int) { return false; }

ScreenResolution ScreenManager::GetCurrentResolution() const { return {GetWidth(), GetHeight(), 0}; }

void ScreenManager::SetScreenSize(float width, float height) {
    m_Width = static_cast<int32_t>(static_cast<uint32_t>(width + 0.5f));
    m_Height = static_cast<int32_t>(static_cast<uint32_t>(height + 0.5f));
}

void ScreenManager::SetAllowedOrientation(int bits, int enabled) {
    if (enabled == 1) m_AllowedOrientations |= bits;
    else m_AllowedOrientations &= ~bits;
    if (ORVEX_FILE_ID::s_AttemptDeviceRotation) ORVEX_FILE_ID::s_AttemptDeviceRotation();
}

void ScreenManager::ApplyAutorotationSettings() {
    const PlayerSettings* settings = GetPlayerSettingsPtr();
    if (!settings) return;
    SetAllowedOrientation(1, settings->allowedAutorotateToPortrait ? 1 : 0);
    SetAllowedOrientation(2, settings->allowedAutorotateToPortraitUpsideDown ? 1 : 0);
    SetAllowedOrientation(8, settings->allowedAutorotateToLandscapeRight ? 1 : 0);
    SetAllowedOrientation(4, settings->allowedAutorotateToLandscapeLeft ? 1 : 0);
}

void ScreenManager::ApplyDefaultOrientation(int setting) {
    static const int kOrientations[] = {kPortrait, kPortraitUpsideDown, kLandscapeRight, kLandscapeLeft};
    if (setting >= 0 && setting < 4) RequestOrientation(kOrientations[setting]);
}

void ScreenManager::SetFullscreenImmediate(bool fullScreen) {
    if (fullScreen != GetIsFullscreen()) SetResolutionImmediate(GetWidth(), GetHeight(), fullScreen, 0);
}

void ScreenManager::SetCursorInsideWindow(bool inside) {
    m_CursorInside = inside;
    SetShowCursor(GetShowCursor());
}

void ScreenManager::SetAllowCursorLock(bool allow) {
    m_AllowCursorLock = allow;
    if (!allow) SetLockCursor(false);
}

LowerResBlitTexture& ScreenManager::GetLowerResBlitTexture() {
    // Kept by ID: a script that lists every texture may destroy it, and then it is made again.
    if (Object* kept = Object::IDToPointer(m_LowerResBlitTextureID)) return *static_cast<LowerResBlitTexture*>(kept);
    LowerResBlitTexture& texture = CreateLowerResBlitTexture(kAwakeFromInstantiate, kMemBaseObject);
    texture.SetHideFlags(kLowerResBlitTextureHideFlags);
    m_LowerResBlitTextureID = texture.GetInstanceID();
    return texture;
}

void SetAttemptDeviceRotationHook(void (*hook)()) { ORVEX_FILE_ID::s_AttemptDeviceRotation = hook; }

void InitScreenManager(ScreenManager* (*create)()) {
    ReleaseScreenManager();
    ORVEX_FILE_ID::s_Manager = create ? create() : ORVEX_NEW(ScreenManager, kMemManager)();
}

void ReleaseScreenManager() {
    if (ORVEX_FILE_ID::s_Manager) ORVEX_DELETE(ORVEX_FILE_ID::s_Manager, kMemManager);
    ORVEX_FILE_ID::s_Manager = nullptr;
}

ScreenManager& GetScreenManager() { return *ORVEX_FILE_ID::s_Manager; }
ScreenManager* TryGetScreenManager() { return ORVEX_FILE_ID::s_Manager; }
