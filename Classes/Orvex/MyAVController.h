// One camera capture session for a webcam texture: opens the camera, picks the session preset
// closest to the requested width and the frame-rate range closest to the requested rate, and
// hands each BGRA frame over, copied into the texture's pixel buffer (readable textures, frames on
// the serial queue "cameraQueue") or as a GL texture from the video texture cache (frames on the
// main queue), mapping the engine texture ID to that texture's GL name. Called from the main
// thread.
#pragma once
#include <cstdint>
#include <memory>
#include <mutex>

#include "Runtime/GfxDevice/TextureIDRegistry.h"

class MediaCaptureDevice;
class MediaCaptureSession;
class MediaVideoDataOutput;
struct OrvexPixelBuffer;

class MyAVController {
public:
    MyAVController() = default;
    // Releases the frame, texture and cache the controller still holds.
    ~MyAVController();
    MyAVController(const MyAVController&) = delete;
    MyAVController& operator=(const MyAVController&) = delete;

    bool initCapture(int deviceIndex, int width, int height, int fps, bool readable);
    bool needInitTexture() const { return cvTextureCache == nullptr && m_ImageBuffer == nullptr; }
    // The texture's pixel buffer, sized from the frame size the controller holds now; null asks
    // for the texture cache. Called under LockFrame.
    void initTexture(void* data);
    // The output's frame callback.
    void captureOutput(OrvexPixelBuffer* sampleBuffer);
    void updateTexture(TextureID textureID);
    void start();
    void pause();
    void stop();

    // The frame callback copies and flags under this lock; the texture holds it while it takes
    // the frame, so an upload never reads a frame being copied.
    std::unique_lock<std::mutex> LockFrame() { return std::unique_lock<std::mutex>(m_FrameMutex); }

    MediaCaptureSession* captureSession() const { return _captureSession.get(); }
    void setCaptureSession(std::shared_ptr<MediaCaptureSession> session) { _captureSession = std::move(session); }
    MediaCaptureDevice* captureInput() const { return _captureInput.get(); }
    void setCaptureInput(std::shared_ptr<MediaCaptureDevice> input) { _captureInput = std::move(input); }
    MediaVideoDataOutput* captureOutput() const { return _captureOutput.get(); }
    void setCaptureOutput(std::shared_ptr<MediaVideoDataOutput> output) { _captureOutput = std::move(output); }

    void* m_ImageBuffer = nullptr;
    void* cvTextureCache = nullptr;
    void* cvTextureCacheTexture = nullptr;
    OrvexPixelBuffer* cvImageBuffer = nullptr;
    uint32_t m_Width = 0;
    uint32_t m_Height = 0;
    bool m_IsUpdated = false;
    bool m_isFrontFacing = false;

private:
    void ChooseFrameRate(int fps);
    void ChooseSessionPreset(int width);
    void CopyFrameIntoBuffer(OrvexPixelBuffer* frame);

    std::shared_ptr<MediaCaptureSession> _captureSession;
    std::shared_ptr<MediaCaptureDevice> _captureInput;
    std::shared_ptr<MediaVideoDataOutput> _captureOutput;
    std::mutex m_FrameMutex;
    // The pixel buffer's row length and image rows, fixed when it was handed over.
    uint32_t m_BufferRowPixels = 0;
    uint32_t m_BufferImageRows = 0;
};
