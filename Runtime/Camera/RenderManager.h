// The render manager: the window rectangle and the cameras that draw each frame, off-screen
// ones first. Cameras add themselves when the camera class exists.
#pragma once
#include <vector>

struct RenderWindowRect {
    float x = 0, y = 0, width = 0, height = 0;
};

class RenderManager {
public:
    void RenderOffscreenCameras();
    // The screen cameras in depth order.
    void RenderCameras();

    const RenderWindowRect& GetWindowRect() const { return m_WindowRect; }
    void SetWindowRect(const RenderWindowRect& rect) { m_WindowRect = rect; }
    int GetScreenCameraCount() const { return int(m_ScreenCameras.size()); }

private:
    RenderWindowRect m_WindowRect;
    std::vector<int> m_ScreenCameras;
    std::vector<int> m_OffscreenCameras;
};

// The graphics settings' class set-up and clean-up make and destroy it; code that runs before
// that set-up (tools, tests) gets one made on first use.
RenderManager& GetRenderManager();
void CreateRenderManager();
void DestroyRenderManager();
