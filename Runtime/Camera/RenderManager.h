// The render manager: the cameras that draw each frame (off-screen ones first, each list in
// depth order), the camera being processed, the window rectangle screen cameras map onto, and
// the renderables drawn at fixed queue positions, and the behaviours called after each camera.
#pragma once
#include <list>
#include <map>

#include "Runtime/Camera/CameraUtility.h"
#include "Runtime/Core/Math/Rect.h"
#include "Runtime/Core/Objects/BehaviourManager.h"
#include "Runtime/Core/Objects/PPtr.h"

class Camera;

using RenderWindowRect = Rectf;

// Something the render loops draw when they reach its queue.
class Renderable {
public:
    virtual ~Renderable() = default;
    virtual void RenderRenderable() = 0;
};

class RenderManager {
public:
    using CameraList = std::list<PPtr<Camera>>;
    using Renderables = std::multimap<int, Renderable*>;

    // Installs the list that script behaviours with "OnRenderObject" join.
    RenderManager();
    ~RenderManager();
    RenderManager(const RenderManager&) = delete;
    RenderManager& operator=(const RenderManager&) = delete;

    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);
    void RenderOffscreenCameras();
    // The screen cameras in depth order.
    void RenderCameras();
    // Finishes the renderer refresh before any camera culls.
    static void UpdateRenderersBeforeRendering();

    const RenderWindowRect& GetWindowRect() const { return m_WindowRect; }
    void SetWindowRect(const RenderWindowRect& rect);
    const RectInt& GetCurrentViewport() const { return m_CurrentViewport; }
    void SetCurrentViewport(const RectInt& viewport) { m_CurrentViewport = viewport; }
    int GetScreenCameraCount() const { return int(m_ScreenCameras.size()); }
    const CameraList& GetScreenCameras() const { return m_ScreenCameras; }
    const CameraList& GetOffscreenCameras() const { return m_OffscreenCameras; }

    Camera* GetCurrentCamera() const;
    void SetCurrentCamera(Camera* camera);

    void AddRenderable(int queue, Renderable* renderable);
    void RemoveRenderable(Renderable* renderable);
    const Renderables& GetRenderables() const { return m_Renderables; }

    // "OnRenderObject" on every listed behaviour, in list order; a behaviour may leave the list
    // during the call.
    void CallOnRenderObject();
    const BehaviourListNode& GetOnRenderObjectList() const { return m_OnRenderObjectBehaviours; }

private:
    void RenderCameraList(CameraList& cameras, bool screen);
    void ApplyPendingChanges();

    PPtr<Camera> m_CurrentCamera;
    CameraList m_ScreenCameras;
    CameraList m_OffscreenCameras;
    CameraList m_PendingAdditions;
    CameraList m_PendingRemovals;
    bool m_InsideCameraLoop = false;
    RenderWindowRect m_WindowRect{0.0f, 0.0f, 128.0f, 128.0f};
    RectInt m_CurrentViewport{0, 0, 128, 128};
    Renderables m_Renderables;
    BehaviourListNode m_OnRenderObjectBehaviours;
};

// The graphics settings' class set-up and clean-up make and destroy it; code that runs before
// that set-up (tools, tests) gets one made on first use.
RenderManager& GetRenderManager();
void CreateRenderManager();
void DestroyRenderManager();
