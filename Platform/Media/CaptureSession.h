// Camera capture: a session runs one camera input into one video data output, whose delegate
// gets each frame as a BGRA pixel buffer on the output's serial queue, or on the main thread's
// queue when it has none. Frames come on the device's ticks, one every frame duration (the
// camera's active minimum, else the output's minimum, else 1/30 s) rounded to whole ticks, of
// the session preset's size (the camera's largest without one). A tick's frames have reached
// their delegates when the tick hook returns (serial queues) or when the main queue is drained.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

class MediaCaptureDevice;
class MediaDispatchQueue;
struct OrvexPixelBuffer;

constexpr uint32_t kMediaPixelFormatBGRA = 0x42475241;  // 'BGRA'

struct MediaSessionPreset {
    int width;
    int height;
};
// The session presets; the 1920 x 1080 one exists from OS 5.0 on and is null before.
const MediaSessionPreset* MediaPresetLow();
const MediaSessionPreset* MediaPresetMedium();
const MediaSessionPreset* MediaPreset640x480();
const MediaSessionPreset* MediaPreset1280x720();
const MediaSessionPreset* MediaPreset1920x1080();

class MediaVideoDataOutput {
public:
    // The frame is the delegate's to retain while the call lasts.
    using SampleBufferDelegate = std::function<void(OrvexPixelBuffer* frame)>;

    MediaVideoDataOutput();
    // Waits for a frame callback that is running on the queue.
    ~MediaVideoDataOutput();

    void SetAlwaysDiscardsLateVideoFrames(bool discard) { m_DiscardsLateFrames = discard; }
    bool AlwaysDiscardsLateVideoFrames() const { return m_DiscardsLateFrames; }
    void SetMinFrameDuration(double seconds) { m_MinFrameDuration = seconds; }
    double MinFrameDuration() const { return m_MinFrameDuration; }
    // Frames come only in 32-bit BGRA.
    void SetPixelFormat(uint32_t format) { m_PixelFormat = format; }
    uint32_t PixelFormat() const { return m_PixelFormat; }
    // A null queue delivers on the main thread.
    void SetSampleBufferDelegate(SampleBufferDelegate delegate, std::shared_ptr<MediaDispatchQueue> queue);
    MediaDispatchQueue* DelegateQueue() const { return m_Queue.get(); }

    // Queues one frame for the delegate. On a serial queue the caller keeps the frame alive until
    // the queue is idle; for the main queue the output retains it until the call.
    void Deliver(OrvexPixelBuffer* frame);

private:
    SampleBufferDelegate m_Delegate;
    std::shared_ptr<MediaDispatchQueue> m_Queue;
    uint64_t m_Id;
    double m_MinFrameDuration = 0;
    uint32_t m_PixelFormat = 0;
    bool m_DiscardsLateFrames = false;
};

// Main thread only.
class MediaCaptureSession {
public:
    MediaCaptureSession();
    ~MediaCaptureSession();
    MediaCaptureSession(const MediaCaptureSession&) = delete;
    MediaCaptureSession& operator=(const MediaCaptureSession&) = delete;

    // One input and one output at a time.
    bool AddInput(std::shared_ptr<MediaCaptureDevice> device);
    void RemoveInput();
    bool AddOutput(std::shared_ptr<MediaVideoDataOutput> output);
    void RemoveOutput();
    MediaCaptureDevice* Input() const { return m_Input.get(); }

    // A preset is taken when it exists and the camera's frames reach its size.
    bool CanSetSessionPreset(const MediaSessionPreset* preset) const;
    void SetSessionPreset(const MediaSessionPreset* preset);
    const MediaSessionPreset* SessionPreset() const { return m_Preset; }

    void StartRunning();
    // Frames of a running tick are still delivered; none after.
    void StopRunning();
    bool IsRunning() const { return m_Running; }

    // The frame size and the ticks between frames the session uses now.
    void FrameSize(int& width, int& height) const;
    int TicksPerFrame() const;

    // The device's tick hook: each running session's frame when it is due.
    static void DeliverDueFrames();

private:
    std::shared_ptr<MediaCaptureDevice> m_Input;
    std::shared_ptr<MediaVideoDataOutput> m_Output;
    const MediaSessionPreset* m_Preset = nullptr;
    int64_t m_TicksRun = 0;
    bool m_Running = false;
};
