/*
 * Runs a camera capture session and gets its frames into a texture by one of two routes.
 * `initCapture` wires device, output and session together, and `initTexture` then picks the route:
 * copying each frame into a caller's buffer, or keeping the latest frame for a texture cache.
 * Frames arrive in `captureOutput`, which records their size and sets the updated flag;
 * `updateTexture` later wraps the kept frame in a GL texture and points the engine's texture ID at
 * it. After `stop`, `initCapture` is needed before the next `start`.
 */
#include "Classes/Orvex/MyAVController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "Classes/Orvex/CVTextureCache.h"
#include "Platform/GL/GLTextureCache.h"
#include "Platform/Media/CaptureDevice.h"
#include "Platform/Media/CaptureSession.h"
#include "Platform/Media/MediaDispatchQueue.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/Texture.h"
#include "Runtime/GfxDevice/TextureIdMap.h"

namespace { namespace ORVEX_FILE_ID {

constexpr uint32_t kGLRGBA = 0x1908;
constexpr uint32_t kGLBGRA = 0x80E1;
constexpr uint32_t kGLUnsignedByte = 0x1401;

struct CapturePreset {
    int width;
    int height;
    const MediaSessionPreset* preset;
};

// The last entry is null where the platform lacks that preset.
std::array<CapturePreset, 5> CapturePresetTable() {
    return {{
        {192, 144, MediaPresetLow()},
        {480, 360, MediaPresetMedium()},
        {640, 480, MediaPreset640x480()},
        {1280, 720, MediaPreset1280x720()},
        {1920, 1080, MediaPreset1920x1080()},
    }};
}

}}  // namespace ::ORVEX_FILE_ID

// `m_ImageBuffer` is not released, since it belongs to whoever passed it to `initTexture`.
MyAVController::~MyAVController() {
    if (cvTextureCacheTexture != nullptr) ReleaseCVTexture(cvTextureCacheTexture);
    if (cvImageBuffer != nullptr) OrvexReleasePixelBuffer(cvImageBuffer);
    if (cvTextureCache != nullptr) ReleaseCVTextureCache(cvTextureCache);
}

bool MyAVController::initCapture(int deviceIndex, int width, int height, int fps, bool readable) {
    (void)height;  // only widths choose the preset
    m_ImageBuffer = nullptr;
    m_Width = m_Height = 0;
    cvTextureCache = nullptr;
    cvTextureCacheTexture = nullptr;
    cvImageBuffer = nullptr;

    const std::vector<std::shared_ptr<MediaCaptureDevice>> devices = MediaVideoCaptureDevices();
    if (deviceIndex < 0 || (size_t)deviceIndex >= devices.size()) return false;
    setCaptureInput(devices[deviceIndex]);
    m_isFrontFacing = _captureInput->Position() == kMediaPositionFront;

    // Input and output must both be set before `ChooseFrameRate`, which uses one or the other
    // depending on what the device supports.
    setCaptureOutput(std::make_shared<MediaVideoDataOutput>());
    _captureOutput->SetAlwaysDiscardsLateVideoFrames(true);
    ChooseFrameRate(fps);

    std::shared_ptr<MediaDispatchQueue> queue;
    // A queue is made only for readable capture; otherwise the delegate is registered with a null
    // one.
    if (readable) queue = std::make_shared<MediaDispatchQueue>("cameraQueue");
    // The callback holds a plain pointer to this controller, so no frame may be delivered after
    // the controller is gone.
    _captureOutput->SetSampleBufferDelegate([this](OrvexPixelBuffer* frame) { captureOutput(frame); }, queue);
    _captureOutput->SetPixelFormat(kMediaPixelFormatBGRA);

    setCaptureSession(std::make_shared<MediaCaptureSession>());
    _captureSession->AddInput(_captureInput);
    _captureSession->AddOutput(_captureOutput);
    ChooseSessionPreset(width);
    return true;
}

void MyAVController::ChooseFrameRate(int fps) {
    MediaCaptureDevice& device = *_captureInput;
    if (!device.LockForConfiguration()) return;
    if (device.RespondsToActiveFrameDurations()) {
        float best = std::numeric_limits<float>::infinity();
        for (const MediaFrameRateRange& range : device.ActiveFormatFrameRateRanges()) {
            // The candidate is the rate in this range nearest to `fps`. For 30, a range of 1 to 24
            // offers 24, at distance 6, and a range of 2 to 60 offers 30, at distance 0, so the
            // second wins. On a tie the earlier range stays.
            double candidate = range.minFrameRate;
            if (fps > range.maxFrameRate)
                candidate = range.maxFrameRate;
            else if (fps > range.minFrameRate)
                candidate = fps;
            const float distance = (float)std::fabs(fps - candidate);
            if (distance >= best) continue;
            best = distance;
            // The durations set are the chosen range's own limits. Each better range overwrites
            // the previous one, so the last improvement stands.
            device.SetActiveMinFrameDuration(range.MinFrameDuration());
            device.SetActiveMaxFrameDuration(range.MaxFrameDuration());
        }
    } else if (fps > 0) {
        // Without a requested rate the output keeps the camera's own.
        _captureOutput->SetMinFrameDuration(1.0 / fps);
    }
    device.UnlockForConfiguration();
}

void MyAVController::ChooseSessionPreset(int width) {
    const std::array<ORVEX_FILE_ID::CapturePreset, 5> table = ORVEX_FILE_ID::CapturePresetTable();
    const ORVEX_FILE_ID::CapturePreset* chosen = nullptr;
    for (const ORVEX_FILE_ID::CapturePreset& entry : table) {
        // A width of 800 picks 640, at distance 160 against 480 for 1280. At 960 both are 320
        // away, and the earlier, smaller entry stays. Unsupported presets are passed over, and if
        // none is accepted the session keeps its own.
        if (chosen != nullptr && std::abs(width - entry.width) >= std::abs(width - chosen->width)) continue;
        if (_captureSession->CanSetSessionPreset(entry.preset)) chosen = &entry;
    }
    if (chosen != nullptr) _captureSession->SetSessionPreset(chosen->preset);
}

void MyAVController::initTexture(void* data) {
    m_ImageBuffer = data;
    cvTextureCache = data == nullptr ? CreateCVTextureCache() : nullptr;
    // `m_Width` and `m_Height` are 0 after `initCapture` and are filled by the first frame, so the
    // buffer layout is meaningful only once one has arrived. Without support for such sizes, a
    // 640-pixel row becomes 641 pixels, or 2564 bytes.
    const bool padded = !IsPowerOfTwo(m_Width) && !HasNPOTSupport(false);
    m_BufferRowPixels = padded ? m_Width + 1 : m_Width;
    m_BufferImageRows = m_Height;
}

void MyAVController::captureOutput(OrvexPixelBuffer* sampleBuffer) {
    std::lock_guard<std::mutex> lock(m_FrameMutex);
    // The previous frame is let go before the new one is retained, so at most one is held. On the
    // copy route there is no cache and none is kept.
    if (cvImageBuffer != nullptr) {
        OrvexReleasePixelBuffer(cvImageBuffer);
        cvImageBuffer = nullptr;
    }
    if (cvTextureCache != nullptr) {
        cvImageBuffer = sampleBuffer;
        OrvexRetainPixelBuffer(cvImageBuffer);
    }
    // The size is stored before the copy, because `CopyFrameIntoBuffer` counts source rows from
    // `m_Height`.
    m_Width = (uint32_t)OrvexGetPixelBufferWidth(sampleBuffer);
    m_Height = (uint32_t)OrvexGetPixelBufferHeight(sampleBuffer);
    if (m_ImageBuffer != nullptr) CopyFrameIntoBuffer(sampleBuffer);
    m_IsUpdated = true;
}

// Bottom-up, as GL rows go; a frame larger than the one the buffer was sized for is clipped.
void MyAVController::CopyFrameIntoBuffer(OrvexPixelBuffer* frame) {
    const uint8_t* source = OrvexLockPixelBuffer(frame, kOrvexPixelBufferReadOnly);
    const size_t sourceRowBytes = (size_t)OrvexGetPixelBufferBytesPerRow(frame);
    const size_t destinationRowBytes = (size_t)m_BufferRowPixels * 4;
    const size_t copyBytes = std::min(sourceRowBytes, destinationRowBytes);
    // If a 720-row frame meets a buffer of 480 rows, source rows 719 up to 240 are copied and the
    // top of the picture is lost. Rows are clipped in the same way, to the shorter of the two row
    // lengths.
    const uint32_t rows = std::min(m_Height, m_BufferImageRows);
    uint8_t* destination = static_cast<uint8_t*>(m_ImageBuffer);
    for (uint32_t y = 0; y < rows; ++y)
        std::memcpy(destination + y * destinationRowBytes, source + (m_Height - 1 - y) * sourceRowBytes, copyBytes);
    OrvexUnlockPixelBuffer(frame, kOrvexPixelBufferReadOnly);
}

void MyAVController::updateTexture(TextureID textureID) {
    // On the copy route there is no cache, and this does nothing.
    if (cvTextureCache == nullptr) return;
    if (cvTextureCacheTexture != nullptr) {
        // The old texture is released before the flush, so the cache can give up what it held for
        // it.
        ReleaseCVTexture(cvTextureCacheTexture);
        cvTextureCacheTexture = nullptr;
        FlushCVTextureCache(cvTextureCache);
    }
    if (cvImageBuffer == nullptr) return;
    cvTextureCacheTexture = CreateTextureFromCVTextureCache(cvTextureCache, cvImageBuffer, (int)m_Width, (int)m_Height,
                                                            ORVEX_FILE_ID::kGLBGRA, ORVEX_FILE_ID::kGLRGBA,
                                                            ORVEX_FILE_ID::kGLUnsignedByte);
    if (cvTextureCacheTexture == nullptr) return;
    const uint32_t name = GetGLTextureFromCVTexture(cvTextureCacheTexture);
    // If the cache hands back the same GL name, the ID already points at it and the sampling
    // parameters set earlier still hold. They belong to the GL texture object, so a new name needs
    // them set again.
    if (TextureIdMap::QueryNativeTexture(textureID) == name) return;
    TextureIdMap::UpdateTexture(textureID, name);
    GfxDevice& device = GetGfxDevice();
    device.SetTexture(kShaderFragment, 0, 0, textureID, kTexDim2D, std::numeric_limits<float>::infinity());
    device.SetTextureParams(textureID, kTexDim2D, kTexFilterBilinear, kTexWrapClamp, 1, false, 0);
}

void MyAVController::start() { _captureSession->StartRunning(); }

// Input and output stay attached, so `start` can resume the same session; `stop` takes them apart.
void MyAVController::pause() { _captureSession->StopRunning(); }

void MyAVController::stop() {
    _captureSession->StopRunning();
    _captureSession->RemoveInput();
    _captureSession->RemoveOutput();
    // The output goes first: it waits for a frame callback still running on its queue.
    _captureOutput.reset();
    _captureInput.reset();
    _captureSession.reset();
}
