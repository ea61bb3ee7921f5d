#include "Runtime/Camera/RenderManager.h"

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/CullResults.h"
#include "Runtime/Camera/RendererScene.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Shaders/Renderer.h"

namespace { namespace ORVEX_FILE_ID {

RenderManager* s_RenderManager = nullptr;

void Erase(RenderManager::CameraList& list, Camera* camera) { list.remove(PPtr<Camera>(camera)); }

void MakeEmpty(BehaviourListNode& head) { head.prev = head.next = &head; }
bool IsEmpty(const BehaviourListNode& head) { return head.next == &head; }

// Moves every node of `from`, in order, in front of `position`.
void MoveAllBefore(BehaviourListNode& from, BehaviourListNode& position) {
    while (!IsEmpty(from)) from.next->InsertBefore(position);
}

}}  // namespace ::ORVEX_FILE_ID

RenderManager::RenderManager() {
    ORVEX_FILE_ID::MakeEmpty(m_OnRenderObjectBehaviours);
    SetScriptRenderObjectList(&m_OnRenderObjectBehaviours);
}

RenderManager::~RenderManager() {
    SetScriptRenderObjectList(nullptr);
    while (!ORVEX_FILE_ID::IsEmpty(m_OnRenderObjectBehaviours)) m_OnRenderObjectBehaviours.next->RemoveFromList();
}

void RenderManager::CallOnRenderObject() {
    using namespace ORVEX_FILE_ID;
    BehaviourListNode waiting, called;
    MakeEmpty(waiting);
    MakeEmpty(called);
    MoveAllBefore(m_OnRenderObjectBehaviours, waiting);
    // Each node is moved on before its call, so removing itself or another waiting one is safe.
    while (!IsEmpty(waiting)) {
        BehaviourListNode& node = *waiting.next;
        node.InsertBefore(called);
        static_cast<MonoBehaviour*>(node.owner)->CallOnRenderObject();
    }
    // Back in the same order, ahead of behaviours that joined during the calls.
    MoveAllBefore(called, *m_OnRenderObjectBehaviours.next);
}

void RenderManager::AddCamera(Camera* camera) {
    using ORVEX_FILE_ID::Erase;
    if (m_InsideCameraLoop) {
        Erase(m_PendingRemovals, camera);
        m_PendingAdditions.push_back(camera);
        return;
    }
    for (CameraList* list : {&m_PendingAdditions, &m_PendingRemovals, &m_ScreenCameras, &m_OffscreenCameras})
        Erase(*list, camera);
    CameraList& list = camera->GetTargetTexture() != nullptr ? m_OffscreenCameras : m_ScreenCameras;
    auto it = list.begin();
    for (; it != list.end(); ++it) {
        Camera* listed = it->Get();
        if (listed != nullptr && listed->GetDepth() > camera->GetDepth()) break;
    }
    list.insert(it, camera);
}

void RenderManager::RemoveCamera(Camera* camera) {
    using ORVEX_FILE_ID::Erase;
    Erase(m_PendingAdditions, camera);
    Erase(m_PendingRemovals, camera);
    if (m_InsideCameraLoop) {
        m_PendingRemovals.push_back(camera);
    } else {
        Erase(m_ScreenCameras, camera);
        Erase(m_OffscreenCameras, camera);
    }
    if (m_CurrentCamera.GetInstanceID() == PPtr<Camera>(camera).GetInstanceID())
        m_CurrentCamera = m_ScreenCameras.empty() ? PPtr<Camera>() : m_ScreenCameras.front();
}

void RenderManager::ApplyPendingChanges() {
    CameraList removals, additions;
    removals.swap(m_PendingRemovals);
    // A camera destroyed during the pass is unlisted too, by its ID.
    for (PPtr<Camera>& camera : removals) {
        if (Camera* resolved = camera.Get()) {
            RemoveCamera(resolved);
        } else {
            m_ScreenCameras.remove(camera);
            m_OffscreenCameras.remove(camera);
        }
    }
    additions.swap(m_PendingAdditions);
    for (PPtr<Camera>& camera : additions)
        if (Camera* resolved = camera.Get()) AddCamera(resolved);
}

void RenderManager::RenderCameraList(CameraList& cameras, bool screen) {
    m_InsideCameraLoop = true;
    RendererScene& scene = GetRendererScene();
    for (PPtr<Camera>& entry : cameras) {
        Camera* camera = entry.Get();
        m_CurrentCamera = camera;
        if (camera == nullptr) continue;
        if (screen) scene.RebuildIfNeeded();
        CullResults results;
        if (camera->GetEnabled()) camera->Cull(results);
        // The scripts told of the cull may have destroyed the camera.
        camera = entry.Get();
        if (camera != nullptr && camera->GetEnabled()) camera->Render(results, kRenderFlagSetTarget);
        if (screen) scene.ProcessPendingRemovals();
    }
    m_InsideCameraLoop = false;
    ApplyPendingChanges();
}

void RenderManager::RenderOffscreenCameras() {
    const RectInt saved = m_CurrentViewport;
    // The cameras leave their textures active; what draws after the pass (the screen cameras, the
    // GUI) finds the target of before it, also in a frame where no screen camera draws.
    const PPtr<RenderTexture> active(RenderTexture::GetActive());
    RenderCameraList(m_OffscreenCameras, false);
    m_CurrentViewport = saved;
    if (RenderTexture::GetActive() != active.Get()) RenderTexture::SetActive(active.Get());
}

void RenderManager::RenderCameras() { RenderCameraList(m_ScreenCameras, true); }

// A camera rendered by hand from a script told of a cull finds the scene locked: a renderer that
// could not join it now would leave the update list and never join it. They all wait, still linked,
// for the next refresh.
void RenderManager::UpdateRenderersBeforeRendering() {
    if (!GetRendererScene().IsLocked()) Renderer::UpdateAllRenderers();
}

void RenderManager::SetWindowRect(const RenderWindowRect& rect) {
    m_WindowRect = rect;
    for (PPtr<Camera>& entry : m_ScreenCameras)
        if (Camera* camera = entry.Get(); camera != nullptr && camera->IsAspectImplicit()) camera->ResetAspect();
}

Camera* RenderManager::GetCurrentCamera() const { return m_CurrentCamera.Get(); }

void RenderManager::SetCurrentCamera(Camera* camera) { m_CurrentCamera = camera; }

void RenderManager::AddRenderable(int queue, Renderable* renderable) {
    m_Renderables.insert(m_Renderables.upper_bound(queue), {queue, renderable});
}

void RenderManager::RemoveRenderable(Renderable* renderable) {
    for (auto it = m_Renderables.begin(); it != m_Renderables.end();)
        it = it->second == renderable ? m_Renderables.erase(it) : std::next(it);
}

RenderManager& GetRenderManager() {
    CreateRenderManager();
    return *ORVEX_FILE_ID::s_RenderManager;
}

void CreateRenderManager() {
    if (ORVEX_FILE_ID::s_RenderManager == nullptr) ORVEX_FILE_ID::s_RenderManager = new RenderManager;
}

void DestroyRenderManager() {
    delete ORVEX_FILE_ID::s_RenderManager;
    ORVEX_FILE_ID::s_RenderManager = nullptr;
}
