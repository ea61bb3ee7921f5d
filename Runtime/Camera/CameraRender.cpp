#include <algorithm>
#include <cmath>
#include <utility>

#include "Runtime/Camera/BuiltinShaderValues.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/CullResults.h"
#include "Runtime/Camera/DeviceMatrixScope.h"
#include "Runtime/Camera/FlareManager.h"
#include "Runtime/Camera/ImageBlit.h"
#include "Runtime/Camera/IntermediateRenderer.h"
#include "Runtime/Camera/RenderLoops/RenderLoopContext.h"
#include "Runtime/Camera/RenderLoops/ReplacementRendering.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/Skybox.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/ClearTarget.h"
#include "Runtime/Graphics/RenderBufferManager.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Shaders/ColorSpaceConversion.h"
#include "Runtime/Shaders/Quillet/GlobalShaderKeywords.h"
#include "Runtime/GfxDevice/Quillet/ShaderKeywords.h"
#include "Runtime/GfxDevice/Quillet/ShaderTags.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Runtime/Shaders/Shader.h"

namespace { namespace ORVEX_FILE_ID {

CameraGUIRenderer s_GUIRenderer = nullptr;

// Camera renders under way: more than one while a camera renders from inside another's render.
int s_RendersInProgress = 0;

struct RenderInProgress {
    RenderInProgress() { ++s_RendersInProgress; }
    ~RenderInProgress() { --s_RendersInProgress; }
    RenderInProgress(const RenderInProgress&) = delete;
    RenderInProgress& operator=(const RenderInProgress&) = delete;
};

void SendToCamera(Camera& camera, const MessageIdentifier& message) {
    MessageData none;
    if (GameObject* gameObject = camera.GetGameObjectPtr()) gameObject->SendMessage(message, none);
}

int InstanceIDOrNone(const Object* object) { return object != nullptr ? object->GetInstanceID() : 0; }

// The object of the ID while it lives: none once destroyed, never loaded again from its file.
template <class T> T* LiveObject(int instanceID) {
    return instanceID != 0 ? ObjectAs<T>(Object::IDToPointer(instanceID)) : nullptr;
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

// One destroyed by a script is no longer the pool's to take back.
void ReleaseToPool(PPtr<RenderTexture>& held) {
    RenderTexture* texture = held.Get();
    held = PPtr<RenderTexture>();
    if (texture == nullptr) return;
    if (RenderBufferManager* buffers = GetRenderBufferManagerPtr()) buffers->ReleaseTempBuffer(texture);
}

// Renders the visible nodes with the named shader's "RenderType" sub-shaders into a fresh
// screen-sized temporary texture in `slot`, published as `property`; nothing without the shader.
bool RenderDepthTexture(Camera& camera, CullResults& results, PPtr<RenderTexture>& slot, int format, const char* shaderName,
                        const ColorRGBAf& clearColor, const char* property) {
    ScriptMapper* mapper = GetScriptMapperPtr();
    Shader* shader = mapper != nullptr ? mapper->FindShader(shaderName) : nullptr;
    if (shader == nullptr || !shader->IsSupported()) return false;
    ReleaseToPool(slot);
    RenderBufferManager* buffers = GetRenderBufferManagerPtr();
    RenderTexture* texture =
        buffers != nullptr ? buffers->GetTempBuffer(-1, -1, kRTDepth16, format, 0, kTempBufferReadWriteDefault, 1) : nullptr;
    slot = texture;
    if (texture == nullptr) return false;
    texture->SetFilterMode(0);
    RenderTexture::SetActive(texture);
    const float color[4] = {clearColor.r, clearColor.g, clearColor.b, clearColor.a};
    ClearTarget(7u, color, 1.0f, 0);
    camera.SetupRender(0);
    RenderWithReplacementShader(results.nodes, *shader, Quillet::GetShaderTagID("RenderType"), false);
    GetGfxDevice().SetInvertProjectionMatrix(false);
    texture->SetGlobalProperty(property);
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

void Camera::UpdateWorldClipPlanes() const { UpdateDeviceWorldClipPlanes(); }

void Camera::SetupForExternalRender() {
    GetRenderManager().SetCurrentCamera(this);
    SetupRender(kRenderFlagStandalone | kRenderFlagSetTarget);
}

void Camera::ClearWithSkybox(bool clearDepth, Camera* camera) {
    Material* skybox = camera != nullptr ? camera->GetSkyboxMaterial() : nullptr;
    if (skybox == nullptr) return;
    GfxDevice& device = GetGfxDevice();
    device.SetProjectionMatrix(camera->GetProjectionMatrixWithNear(camera->GetNear()));
    device.SetViewMatrix(camera->GetWorldToCameraMatrix().m_Data);
    camera->UpdateWorldClipPlanes();
    if (clearDepth) {
        const float black[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        ClearTarget(6u, black, 1.0f, 0);
    }
    RenderSkybox(skybox, *camera);
}

void Camera::SetupRender(int flags) {
    DropDestroyedTarget();
    m_UsesHDRThisFrame = GetUsesHDR();
    RenderTexture* target = GetTargetTexture();
    const bool needsDepth = NeedsDepthIntermediate();
    if ((flags & kRenderFlagPrepareImageFilters) != 0) {
        m_FrameTargetTexture = target;
        m_DrawsStraightThisFrame = DrawsStraightIntoBackBuffer();
        m_FramePixelRect = RoundRectToInt(GetPixelRect());
        const int samples = target != nullptr && gGraphicsCaps.multisampleAvailable && GetRenderingPath() != kRenderPathLightPrePass
                                ? target->GetAntiAliasing()
                                : 1;
        m_ImageFilters.Prepare(needsDepth, m_UsesHDRThisFrame, samples);
    }
    RenderTexture* intermediate = nullptr;
    // Within a render, as it was set up: its scripts may have changed what decides it since.
    if (!(m_IsRendering ? m_DrawsStraightThisFrame : DrawsStraightIntoBackBuffer())) {
        intermediate = (flags & kRenderFlagSecondaryTarget) != 0 ? m_ImageFilters.GetResultTarget(needsDepth, false)
                                                                 : m_ImageFilters.GetFirstTarget();
        // A camera that keeps its target's colour starts from it; the copy reads a flat image, so
        // a cube target is not copied.
        if (intermediate != nullptr && (flags & kRenderFlagSecondaryTarget) == 0 && target != nullptr &&
            target->GetDimension() == kTexDim2D && (m_ClearFlags == kClearDepthOnly || m_ClearFlags == kClearNothing))
            Blit(target, intermediate);
    }
    m_CurrentTargetTexture = intermediate != nullptr ? intermediate : target;
    RenderManager& manager = GetRenderManager();
    manager.SetCurrentViewport(RoundRectToInt(GetScreenViewportRect(false)));
    GfxDevice& device = GetGfxDevice();
    if ((flags & kRenderFlagSetTarget) != 0) {
        RenderTexture* current = GetCurrentTarget();
        const bool unusable = current != nullptr && !current->IsCreated() && !current->Create();
        // A target texture whose surfaces cannot be made leaves the camera on the back buffer:
        // the surfaces it stored from that texture are none.
        const bool unusableTarget = unusable && current == GetTargetTexture();
        if (unusable) {
            current = nullptr;
            m_CurrentTargetTexture = current;
        }
        if (current != nullptr) RenderTexture::SetActive(current);
        else {
            RenderTexture::SetActive(nullptr);
            RenderSurfaceHandle backBuffer = device.GetBackBufferColorSurface();
            if (unusableTarget) device.BindRenderTargets(1, &backBuffer, device.GetBackBufferDepthSurface(), 0, -1);
            else device.BindRenderTargets(m_ColorSurfaceCount, m_ColorSurfaces, m_DepthSurface, 0, -1);
        }
        if (m_TargetDisplay == 0)
            ORVEX_FILE_ID::SetViewportForDevice(current == nullptr ? manager.GetCurrentViewport()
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
    ClearTarget(mask, color, 1.0f, 0);
    device.DisableScissor();
}

void Camera::RenderDepthTextures(CullResults& results) {
    using namespace ORVEX_FILE_ID;
    static const int softParticles = ShaderKeywords::Create("SOFTPARTICLES_ON");
    g_ShaderKeywords.Disable(softParticles);
    uint32_t mode = m_DepthTextureMode;
    const int path = GetRenderingPath();
    const QualitySettings* quality = GetQualitySettingsPtr();
    const bool soft = quality != nullptr && quality->GetCurrent().softParticles;
    if (path == kRenderPathLightPrePass) {
        if (soft) g_ShaderKeywords.Enable(softParticles);
        // The pre-pass supplies depth where it samples the target's depth, and always depth-normals.
        mode = (gGraphicsCaps.depthStencilTextures ? mode & ~1u : mode | 1u) & ~2u;
    }
    if (mode == 0 || !gGraphicsCaps.renderToTexture || gGraphicsCaps.shaderLevel < 20 ||
        !gGraphicsCaps.renderableFormats[kRTFormatDepth])
        return;
    if (soft && (mode & 1u) != 0) g_ShaderKeywords.Enable(softParticles);
    if (!IsValidToRender()) return;
    bool rendered = false;
    if ((mode & 1u) != 0)
        rendered |= RenderDepthTexture(*this, results, m_DepthTexture, kRTFormatDepth, "Hidden/Camera-DepthTexture",
                                       ColorRGBAf(1, 1, 1, 1), "_CameraDepthTexture");
    if ((mode & 2u) != 0)
        rendered |= RenderDepthTexture(*this, results, m_DepthNormalsTexture, kRTFormatDefault,
                                       "Hidden/Camera-DepthNormalTexture", ColorRGBAf(0.5f, 0.5f, 1, 1),
                                       "_CameraDepthNormalsTexture");
    // Both OpenGL ES devices leave the depth texture bound: the camera's own target comes back.
    if (rendered) RenderTexture::SetActive(GetCurrentTarget());
}

void Camera::DoRender(CullResults& results, int flags) {
    if (!IsValidToRender()) return;
    // The scripts told of the render may destroy this camera: the rest of its render is skipped.
    const ObjectDestroyWatch self(*this);
    const bool scripts = (flags & kRenderFlagNoScriptCalls) == 0;
    if (scripts) ORVEX_FILE_ID::SendToCamera(*this, kMsgOnPreRender);
    if (!self.Gone()) {
        // Renderers the scripts destroyed are not drawn, and the shadows read the scene's lists as
        // the scripts left them.
        DropDestroyedRenderers(results);
        RetakeRendererLists(results, *this);
        ChooseLightsAgainIfOneWasDestroyed(results, *this);
        RenderSceneObjects(*m_RenderLoop, results.renderingPath, results);
    }
    if (scripts && !self.Gone()) ORVEX_FILE_ID::SendToCamera(*this, kMsgOnPostRender);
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
    m_FrameRenderingPath = results.renderingPath;
    m_IsRendering = true;
    // Shaders whose programs failed switch to the default one before a camera draws; a camera
    // rendered from inside another's render leaves them to the next, as the outer render still
    // draws with the runtime shaders the switch deletes.
    const ORVEX_FILE_ID::RenderInProgress inProgress;
    if (ORVEX_FILE_ID::s_RendersInProgress == 1) Shader::ApplyQueuedFallbacks();
    const Vector3f position = GetPosition();
    TimeManager* time = GetTimeManagerPtr();
    const float inverseDelta = time != nullptr && time->GetDeltaTime() > 1e-5f ? time->GetInvDeltaTime() : 1.0f;
    m_Velocity = (position - m_LastPosition) * inverseDelta;
    m_LastPosition = position;
    GetRenderManager().SetCurrentCamera(this);
    RenderDepthTextures(results);
    SetupRender(flags | kRenderFlagPrepareImageFilters);
    // Scripts run from here on may destroy this camera: its render ends with it.
    const ObjectDestroyWatch self(*this);
    DoRender(results, flags);
    if (self.Gone()) return;
    if ((flags & kRenderFlagStandalone) != 0 || GetEnabled()) {
        if (results.replacementShader == nullptr) {
            GameObject* gameObject = GetGameObjectPtr();
            auto* flares = gameObject != nullptr ? static_cast<Behaviour*>(gameObject->QueryComponentExactClassID(kClassFlareLayer)) : nullptr;
            if (flares != nullptr && flares->GetEnabled()) GetFlareManager().RenderFlares();
            if ((flags & kRenderFlagNoScriptCalls) == 0) GetRenderManager().CallOnRenderObject();
            if (self.Gone()) return;
        }
        if (!m_RenderLoop->RunImageEffectStage(GetFrameTargetTexture(), kImageFilterStageFinal)) return;
    }
    m_CurrentTargetTexture = GetTargetTexture();
    m_IsRendering = false;
    // A camera its own script disabled while it rendered draws no GUI layer, unless rendered on request.
    const bool drawsGUI = (flags & kRenderFlagStandalone) != 0 || GetEnabled();
    if (ORVEX_FILE_ID::s_GUIRenderer != nullptr && results.replacementShader == nullptr && drawsGUI) ORVEX_FILE_ID::s_GUIRenderer(*this);
    // The screen GUI's scripts (a text's font rebuilt tells them) may destroy this camera, which
    // gave back what it held as it went.
    if (self.Gone()) return;
    ReleaseRenderBuffers();
}

void Camera::ReleaseRenderBuffers() {
    ClearIntermediateRenderers();
    m_RenderLoop->ReleaseTemporaryBuffers();
    ORVEX_FILE_ID::ReleaseToPool(m_DepthTexture);
    ORVEX_FILE_ID::ReleaseToPool(m_DepthNormalsTexture);
    // Still held when a script disabled the camera before its final image filters.
    m_ImageFilters.ReleaseTargets();
}

CameraGUIRenderer SetCameraGUIRenderer(CameraGUIRenderer renderer) { return std::exchange(ORVEX_FILE_ID::s_GUIRenderer, renderer); }

void Camera::StandaloneRender(int flags, Shader* replacement, int replacementTagID, bool tagEmpty) {
    RenderManager::UpdateRenderersBeforeRendering();
    GfxDevice& device = GetGfxDevice();
    int viewport[4];
    device.GetViewport(viewport);
    // This render's scripts may destroy the texture that was active or the camera that was current:
    // they are set back only while they live.
    using ORVEX_FILE_ID::InstanceIDOrNone, ORVEX_FILE_ID::LiveObject;
    const int activeID = InstanceIDOrNone(RenderTexture::GetActive());
    RenderManager& manager = GetRenderManager();
    const int previousID = InstanceIDOrNone(manager.GetCurrentCamera());
    const Matrix4x4f world(device.GetWorldMatrix()), view(device.GetViewMatrix()), projection(device.GetProjectionMatrix());
    manager.SetCurrentCamera(this);
    if (m_ImplicitAspect) ResetAspect();
    // This camera's own scripts may destroy it while it culls or renders: the state still comes back.
    const ObjectDestroyWatch self(*this);
    CullResults results;
    CullCustom(results, replacement, replacementTagID, tagEmpty);
    const bool beganFrame = !device.IsInsideFrame();
    if (beganFrame) device.BeginFrame();
    if (!self.Gone()) Render(results, flags | kRenderFlagStandalone | (replacement != nullptr ? kRenderFlagNoScriptCalls : 0));
    if ((flags & kRenderFlagDontRestoreState) == 0) {
        Camera* previous = LiveObject<Camera>(previousID);
        manager.SetCurrentCamera(previous);
        if (previous != nullptr) previous->SetupRender(0);
        RenderTexture::SetActive(LiveObject<RenderTexture>(activeID));
        device.SetViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        device.SetProjectionMatrix(projection);
        device.SetViewMatrix(view.m_Data);
        device.SetWorldMatrix(world.m_Data);
        if (!self.Gone()) UpdateWorldClipPlanes();
    }
    if (beganFrame) device.EndFrame();
}
