#include <algorithm>
#include <cmath>

#include "Runtime/Camera/BuiltinShaderValues.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/CullResults.h"
#include "Runtime/Camera/IntermediateRenderer.h"
#include "Runtime/Camera/RenderLoops/RenderLoopContext.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Shaders/ColorSpaceConversion.h"

namespace { namespace ORVEX_FILE_ID {

void SendToCamera(Camera& camera, const MessageIdentifier& message) {
    MessageData none;
    if (GameObject* gameObject = camera.GetGameObjectPtr()) gameObject->SendMessage(message, none);
}

float ClampDelta(float d) { return d < 0.005f ? 0.005f : std::min(d, 0.2f); }

void SetViewportForDevice(const RectInt& rect) {
    const RectInt r = FlipRectForDevice(rect);
    GetGfxDevice().SetViewport(r.x, r.y, r.width, r.height);
}

void WriteBuiltinValues(const Camera& camera) {
    static const int cameraPos = BuiltinVectorIndex("_WorldSpaceCameraPos");
    static const int worldToCamera = BuiltinMatrixIndex("_WorldToCamera"), cameraToWorld = BuiltinMatrixIndex("_CameraToWorld");
    static const int time = BuiltinVectorIndex("_Time"), sinTime = BuiltinVectorIndex("_SinTime");
    static const int cosTime = BuiltinVectorIndex("_CosTime"), piTime = BuiltinVectorIndex("_PiTime");
    static const int deltaTime = BuiltinVectorIndex("orvex_DeltaTime"), projection = BuiltinVectorIndex("_ProjectionParams");
    static const int screen = BuiltinVectorIndex("_ScreenParams"), zBuffer = BuiltinVectorIndex("_ZBufferParams");
    static const int grey = BuiltinVectorIndex("orvex_ColorSpaceGrey");
    const Vector3f p = camera.GetPosition();
    SetBuiltinVector(cameraPos, Vector4f(p.x, p.y, p.z, 0.0f));
    if (Transform* transform = camera.GetGameObjectPtr() != nullptr ? camera.GetGameObjectPtr()->GetTransformPtr() : nullptr) {
        SetBuiltinMatrix(worldToCamera, transform->GetWorldToLocalMatrix());
        SetBuiltinMatrix(cameraToWorld, transform->GetLocalToWorldMatrix());
    }
    TimeManager* timeManager = GetTimeManagerPtr();
    const float t = timeManager != nullptr ? float(timeManager->GetCurTime()) : 0.0f;
    SetBuiltinVector(time, Vector4f(t / 20.0f, t, 2.0f * t, 3.0f * t));
    SetBuiltinVector(sinTime, Vector4f(std::sin(t / 8.0f), std::sin(t / 4.0f), std::sin(t / 2.0f), std::sin(t)));
    SetBuiltinVector(cosTime, Vector4f(std::cos(t / 8.0f), std::cos(t / 4.0f), std::cos(t / 2.0f), std::cos(t)));
    const float pi = 3.14159265f;
    SetBuiltinVector(piTime, Vector4f(std::fmod(t, pi), std::fmod(2 * t, pi), std::fmod(3 * t, pi), std::fmod(4 * t, pi)));
    const float d = ClampDelta(timeManager != nullptr ? timeManager->GetDeltaTime() : 0.0f);
    const float s = ClampDelta(timeManager != nullptr ? timeManager->GetSmoothDeltaTime() : 0.0f);
    SetBuiltinVector(deltaTime, Vector4f(d, 1.0f / d, s, 1.0f / s));
    const float n = camera.GetProjectionNear(), f = camera.GetProjectionFar();
    SetBuiltinVector(projection, Vector4f(GetGfxDevice().GetInvertProjectionMatrix() ? -1.0f : 1.0f, n, f, 1.0f / f));
    const Rectf r = camera.GetScreenViewportRect(true);
    SetBuiltinVector(screen, Vector4f(r.width, r.height, 1.0f + 1.0f / r.width, 1.0f + 1.0f / r.height));
    SetBuiltinVector(zBuffer, Vector4f(1.0f - f / n, f / n, (1.0f - f / n) / f, (f / n) / f));
    const float g = IsLinearColorSpace() ? 0.21404114f : 0.5f;
    SetBuiltinVector(grey, Vector4f(g, g, g, 0.5f));
    camera.UpdateWorldClipPlanes();
}

}}  // namespace ::ORVEX_FILE_ID

void Camera::UpdateWorldClipPlanes() const {
    static const int first = BuiltinVectorIndex("orvex_CameraWorldClipPlanes0");
    if (first < 0) return;
    GfxDevice& device = GetGfxDevice();
    const Matrix4x4f m = Matrix4x4f(device.GetProjectionMatrix()) * Matrix4x4f(device.GetViewMatrix());
    int index = 0;
    for (int row = 0; row < 3; ++row)
        for (float sign : {1.0f, -1.0f}) {
            float plane[4];
            for (int c = 0; c < 4; ++c) plane[c] = m.Get(3, c) + sign * m.Get(row, c);
            const float length = std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
            const float k = length > 0.0f ? 1.0f / length : 1.0f;
            SetBuiltinVector(first + index++, Vector4f(plane[0] * k, plane[1] * k, plane[2] * k, plane[3] * k));
        }
}

void Camera::SetupRender(int flags) {
    m_UsesHDRThisFrame = GetUsesHDR();
    m_CurrentTargetTexture = GetTargetTexture();
    RenderManager& manager = GetRenderManager();
    manager.SetCurrentViewport(RoundRectToInt(GetScreenViewportRect(false)));
    GfxDevice& device = GetGfxDevice();
    if ((flags & kRenderFlagSetTarget) != 0) {
        RenderTexture* target = m_CurrentTargetTexture;
        if (target != nullptr && !target->IsCreated() && !target->Create()) target = m_CurrentTargetTexture = nullptr;
        if (target != nullptr) RenderTexture::SetActive(target);
        else {
            RenderTexture::SetActive(nullptr);
            device.BindRenderTargets(m_ColorSurfaceCount, m_ColorSurfaces, m_DepthSurface, 0, -1);
        }
        if (m_TargetDisplay == 0)
            ORVEX_FILE_ID::SetViewportForDevice(target == nullptr ? manager.GetCurrentViewport()
                                                                  : RoundRectToInt(GetCurrentTargetRect()));
    }
    device.SetProjectionMatrix(GetProjectionMatrix());
    device.SetViewMatrix(GetWorldToCameraMatrix().m_Data);
    ORVEX_FILE_ID::WriteBuiltinValues(*this);
}

void Camera::Clear(bool colorOnly) {
    uint32_t mask = m_ClearFlags == kClearDepthOnly ? 6u : m_ClearFlags == kClearNothing ? 0u : 7u;
    if (colorOnly) mask &= 1u;
    if (mask == 0) return;
    const ColorRGBAf c = IsLinearColorSpace() ? GammaToLinearSpace(m_BackGroundColor) : m_BackGroundColor;
    const RectInt r = FlipRectForDevice(RoundRectToInt(GetCurrentTargetRect()));
    GfxDevice& device = GetGfxDevice();
    device.SetScissorRect(r.x, r.y, r.width, r.height);
    const float color[4] = {c.r, c.g, c.b, c.a};
    device.Clear(mask, color, 1.0f, 0);
    device.DisableScissor();
}

void Camera::DoRender(CullResults& results, int flags) {
    if (!IsValidToRender()) return;
    if ((flags & kRenderFlagNoScriptCalls) == 0) ORVEX_FILE_ID::SendToCamera(*this, kMsgOnPreRender);
    RenderSceneObjects(*m_RenderLoop, results.renderingPath, results);
    if ((flags & kRenderFlagNoScriptCalls) == 0) ORVEX_FILE_ID::SendToCamera(*this, kMsgOnPostRender);
    GetGfxDevice().SetInvertProjectionMatrix(false);
}

void Camera::Render(CullResults& results, int flags) {
    if (!IsValidToRender() || !results.valid) return;
    if (m_IsRendering) {
        WarningStringObject("Attempting to render from a camera that is currently rendering. Create a copy of the camera "
                            "(Camear.CopyFrom) if you wish to do this.",
                            GetInstanceID());
        return;
    }
    m_IsRendering = true;
    const Vector3f position = GetPosition();
    TimeManager* time = GetTimeManagerPtr();
    const float inverseDelta = time != nullptr && time->GetDeltaTime() > 1e-5f ? time->GetInvDeltaTime() : 1.0f;
    m_Velocity = (position - m_LastPosition) * inverseDelta;
    m_LastPosition = position;
    GetRenderManager().SetCurrentCamera(this);
    SetupRender(flags | kRenderFlagPrepareImageFilters);
    DoRender(results, flags);
    m_CurrentTargetTexture = GetTargetTexture();
    m_IsRendering = false;
    ClearIntermediateRenderers();
    m_RenderLoop->ReleaseTemporaryBuffers();
}

void Camera::StandaloneRender(int flags, Shader* replacement, int replacementTagID, bool tagEmpty) {
    RenderManager::UpdateRenderersBeforeRendering();
    GfxDevice& device = GetGfxDevice();
    int viewport[4];
    device.GetViewport(viewport);
    RenderTexture* active = RenderTexture::GetActive();
    RenderManager& manager = GetRenderManager();
    Camera* previous = manager.GetCurrentCamera();
    const Matrix4x4f world(device.GetWorldMatrix()), view(device.GetViewMatrix()), projection(device.GetProjectionMatrix());
    manager.SetCurrentCamera(this);
    if (m_ImplicitAspect) ResetAspect();
    CullResults results;
    CullCustom(results, replacement, replacementTagID, tagEmpty);
    const bool beganFrame = !device.IsInsideFrame();
    if (beganFrame) device.BeginFrame();
    Render(results, flags | kRenderFlagStandalone | (replacement != nullptr ? kRenderFlagNoScriptCalls : 0));
    if ((flags & kRenderFlagDontRestoreState) == 0) {
        manager.SetCurrentCamera(previous);
        if (previous != nullptr) previous->SetupRender(0);
        RenderTexture::SetActive(active);
        device.SetViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        device.SetProjectionMatrix(projection);
        device.SetViewMatrix(view.m_Data);
        device.SetWorldMatrix(world.m_Data);
        UpdateWorldClipPlanes();
    }
    if (beganFrame) device.EndFrame();
}
