// The video texture that shows a camera of the device: it opens the camera by name through one
// capture controller and, in each frame in which a camera frame arrived, creates or updates the
// texture. It also tells how the camera image is turned and mirrored against the screen.
#pragma once
#include <memory>

#include "Runtime/Video/BaseWebCamTexture.h"

class MyAVController;

class WebCamTexture : public BaseWebCamTexture {
public:
    explicit WebCamTexture(MemoryLabel label);
    ~WebCamTexture() override;

    int GetClassID() const override { return kClassWebCamTexture; }
    void Update() override;
    void Play() override;
    void Pause() override;
    void Stop() override;
    int GetVideoRotationAngle() const override;
    bool IsVideoVerticallyMirrored() const override;
    int GetBufferTextureFormat() const override { return kTexFormatBGRA32; }
    bool CanSetReadable(bool readable) const override;
    bool IsCaptureOpen() const override { return m_CaptureOpen; }

    MyAVController* GetCapture() const { return m_Capture.get(); }

    // One of the audio module's class registrations.
    static void RegisterClass();

private:
    bool InitCapture();
    void ReleaseCapture();

    bool m_CaptureOpen = false;
    std::unique_ptr<MyAVController> m_Capture;
};
