/*
 * Runs a camera through one capture controller and brings its newest frame into a texture. Play
 * opens the camera on first use and starts it, Update takes a frame only when the controller has
 * flagged one, and Stop gives up both the controller and the video memory. m_CaptureOpen is true
 * only while m_Capture exists, which lets Play and Pause use the controller after testing the flag
 * alone.
 */
#include "Runtime/Video/WebCamTexture.h"

#include <climits>
#include <cmath>

#include "Classes/Orvex/CVTextureCache.h"
#include "Classes/Orvex/MyAVController.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Runtime/Video/WebCamDevices.h"

namespace { namespace ORVEX_FILE_ID {

// The requested rate truncated to whole frames; no number asks for none, rates beyond an int's
// range stop at its end.
int TruncatedRate(float fps) {
    if (std::isnan(fps)) return 0;
    // An int's maximum, 2147483647, has no exact float, so the bound is 2^31 and is itself
    // excluded, while -2^31 still fits. Casting a value outside would be undefined; 29.97 gives
    // 29.
    constexpr float kRange = 2147483648.0f;  // 2^31
    if (fps >= kRange) return INT_MAX;
    if (fps < -kRange) return INT_MIN;
    return (int)fps;
}

}}  // namespace ::ORVEX_FILE_ID

WebCamTexture::WebCamTexture(MemoryLabel label) : BaseWebCamTexture(label) {}

WebCamTexture::~WebCamTexture() { ReleaseCapture(); }

void WebCamTexture::ReleaseCapture() {
    if (!m_Capture) return;
    m_Capture->stop();
    m_Capture.reset();
}

bool WebCamTexture::InitCapture() {
    const int index = GetWebCamDeviceIndex(m_DeviceName);
    if (index == -1) return false;
    m_Capture = std::make_unique<MyAVController>();
    m_CaptureOpen = m_Capture->initCapture(index, m_RequestedWidth, m_RequestedHeight,
                                            ORVEX_FILE_ID::TruncatedRate(m_RequestedFPS), m_IsReadable);
    // Stop drops the controller just made, so a failed open leaves nothing behind and the next
    // Play opens afresh.
    if (!m_CaptureOpen) Stop();
    return m_CaptureOpen;
}

void WebCamTexture::Play() {
    if (m_CaptureOpen)
        m_Capture->start();
    else if (InitCapture())
        m_Capture->start();
    m_IsPlaying = true;
}

void WebCamTexture::Pause() {
    if (m_CaptureOpen) m_Capture->pause();
    m_IsPlaying = false;
}

void WebCamTexture::Stop() {
    if (m_Capture) {
        ReleaseCapture();
        m_CaptureOpen = false;
        ReleaseVideoMemory();
    }
    m_IsPlaying = false;
}

void WebCamTexture::Update() {
    if (!m_Capture) return;
    // Held while the frame is taken, so the camera queue never writes what is being uploaded.
    std::unique_lock<std::mutex> frame = m_Capture->LockFrame();
    if (!m_Capture->m_IsUpdated) return;
    // The texture takes the size of the frame that arrived, not the requested one, so it is made
    // here and not in Play.
    if (m_Capture->needInitTexture()) {
        InitVideoMemory((int)m_Capture->m_Width, (int)m_Capture->m_Height);
        m_Capture->initTexture(m_ImageBuffer);
    }
    m_Capture->updateTexture(m_TexID);
    UploadTextureData();
    // Cleared while the lock is still held, so that the flag of a later frame is not wiped.
    m_Capture->m_IsUpdated = false;
}

int WebCamTexture::GetVideoRotationAngle() const {
    ScreenManager* screen = TryGetScreenManager();
    const int orientation = screen != nullptr ? screen->GetScreenOrientation() : 0;
    switch (orientation) {
        case 1: return 90;
        case 2: return 270;
        // In 3 a front camera is turned by 180 and a back one is not, in 4 the reverse; with no
        // controller both give 0.
        case 3: return m_Capture && m_Capture->m_isFrontFacing ? 180 : 0;
        case 4: return m_Capture && !m_Capture->m_isFrontFacing ? 180 : 0;
        default: return 0;
    }
}

// A cache texture keeps the camera's rows as they come, top row first, where GL expects the
// bottom one: it is flipped.
bool WebCamTexture::IsVideoVerticallyMirrored() const { return m_Capture && m_Capture->cvTextureCacheTexture != nullptr; }

bool WebCamTexture::CanSetReadable(bool readable) const {
    if (IsPlaying()) {
        ErrorString("Can't change readable state while already playing.");
        return false;
    }
    if (readable || CanUseCVTextureCache()) return true;
    WarningString("Can't change readable state because CVOpenGLESTextureCache is not supported.");
    return false;
}

void WebCamTexture::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassTexture) == nullptr) Texture::RegisterClass();
    Object::RegisterClass(kClassWebCamTexture, kClassTexture, "WebCamTexture", sizeof(WebCamTexture),
                          &ProduceObject<WebCamTexture>, false);
}
