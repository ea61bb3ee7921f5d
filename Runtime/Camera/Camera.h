// A view of the scene: eye and orientation from its transform, a perspective or orthographic
// projection, the part of the target it covers, what it clears, which layers it sees and where it
// draws. Listed in the render manager while enabled, which culls and renders it each frame.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "Runtime/Camera/CameraUtility.h"
#include "Runtime/Camera/ImageFilters.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/Rect.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/Behaviour.h"
#include "Runtime/Core/Objects/PPtr.h"

class Material;
class RenderTexture;
class RenderLoopContext;
class IntermediateRendererList;
struct CullResults;
struct RenderSurfaceBase;
using RenderSurfaceHandle = RenderSurfaceBase*;

enum CameraClearFlags { kClearSkybox = 1, kClearSolidColor = 2, kClearDepthOnly = 3, kClearNothing = 4 };
enum RenderingPath { kRenderPathVertexLit = 0, kRenderPathForwardLit = 1, kRenderPathLightPrePass = 2 };
enum CameraRenderFlags {
    kRenderFlagStandalone = 1,
    kRenderFlagSetTarget = 2,
    kRenderFlagPrepareImageFilters = 4,
    kRenderFlagDontRestoreState = 8,
    kRenderFlagSecondaryTarget = 16,
    kRenderFlagNoScriptCalls = 32,
};

struct Ray {
    Vector3f origin;
    Vector3f direction;
};

class Camera : public Behaviour {
public:
    explicit Camera(MemoryLabel label);
    ~Camera() override;

    void FinishLoad(int awakeMode) override;
    void CheckConsistency() override;
    void Reset() override;
    int GetClassID() const override { return kClassCamera; }
    void AddToManager() override;
    void RemoveFromManager() override;

    // Fields.
    int GetClearFlags() const { return int(m_ClearFlags); }
    void SetClearFlags(int flags) { m_ClearFlags = uint32_t(flags); }
    const ColorRGBAf& GetBackgroundColor() const { return m_BackGroundColor; }
    void SetBackgroundColor(const ColorRGBAf& color) { m_BackGroundColor = color; }
    const Rectf& GetNormalizedViewportRect() const { return m_NormalizedViewPortRect; }
    void SetNormalizedViewportRect(const Rectf& rect);
    float GetNear() const { return m_NearClip; }
    float GetFar() const { return m_FarClip; }
    float GetFov() const { return m_FieldOfView; }
    float GetOrthographicSize() const { return m_OrthographicSize; }
    bool GetOrthographic() const { return m_Orthographic; }
    void SetNear(float value);
    void SetFar(float value);
    void SetFov(float value);
    void SetOrthographicSize(float value);
    void SetOrthographic(bool value);
    float GetDepth() const { return m_Depth; }
    void SetDepth(float depth);
    uint32_t GetCullingMask() const { return m_CullingMask; }
    void SetCullingMask(uint32_t mask) { m_CullingMask = mask; }
    uint32_t GetEventMask() const { return m_EventMask; }
    void SetEventMask(uint32_t mask) { m_EventMask = mask; }
    int GetRenderingPathSetting() const { return m_RenderingPath; }
    void SetRenderingPath(int path) { m_RenderingPath = path; }
    RenderTexture* GetTargetTexture() const;
    void SetTargetTexture(RenderTexture* texture);
    void SetTargetBuffers(RenderTexture* texture, RenderSurfaceHandle* colors, int count, RenderSurfaceHandle depth,
                          bool explicitBuffers);
    RenderSurfaceHandle GetTargetColorBuffer() const { return GetStoredColorSurface(); }
    RenderSurfaceHandle GetTargetDepthBuffer() const { return m_DepthSurface; }
    bool GetHDR() const { return m_HDR; }
    void SetHDR(bool hdr) { m_HDR = hdr; }
    bool GetUseOcclusionCulling() const { return m_OcclusionCulling; }
    void SetUseOcclusionCulling(bool use) { m_OcclusionCulling = use; }
    uint32_t GetDepthTextureMode() const { return m_DepthTextureMode; }
    void SetDepthTextureMode(uint32_t mode) { m_DepthTextureMode = mode; }
    const float* GetLayerCullDistances() const { return m_LayerCullDistances; }
    void SetLayerCullDistances(const float distances[32]);
    const Vector3f& GetVelocity() const { return m_Velocity; }

    // Matrices.
    const Matrix4x4f& GetWorldToCameraMatrix() const;
    const Matrix4x4f& GetProjectionMatrix() const;
    const Matrix4x4f& GetWorldToClipMatrix() const;
    Matrix4x4f GetCameraToWorldMatrix() const;
    void SetWorldToCameraMatrix(const Matrix4x4f& matrix);
    void SetProjectionMatrix(const Matrix4x4f& matrix);
    void ResetWorldToCameraMatrix();
    void ResetProjectionMatrix();
    bool IsWorldToCameraImplicit() const { return m_ImplicitWorldToCamera; }
    float GetProjectionNear() const;
    float GetProjectionFar() const;
    Matrix4x4f GetProjectionMatrixWithNear(float nearPlane) const;
    Matrix4x4f GetProjectionMatrixForRange(float nearPlane, float farPlane) const;
    Vector3f GetPosition() const;
    void MarkMatricesDirty();

    // Aspect and rectangles.
    float GetAspect() const { return m_Aspect; }
    void SetAspect(float aspect);
    void ResetAspect();
    bool IsAspectImplicit() const { return m_ImplicitAspect; }
    Rectf GetCameraTargetRect(bool zeroOrigin) const;
    Rectf GetScreenViewportRect(bool zeroOrigin = true) const;
    Rectf GetCurrentTargetRect() const;
    // The screen viewport with the window offset: what the camera draws into.
    Rectf GetPixelRect() const { return GetScreenViewportRect(false); }
    static Rectf GetPixelRectOrWindow(const Camera* camera);

    // Coordinate conversions.
    Vector3f WorldToScreenPoint(const Vector3f& point, bool* ok = nullptr) const;
    Vector3f WorldToViewportPoint(const Vector3f& point) const;
    Vector3f ScreenToWorldPoint(const Vector3f& point, bool* ok = nullptr) const;
    Vector3f ViewportToWorldPoint(const Vector3f& point) const;
    Vector3f ScreenToViewportPoint(const Vector3f& point) const;
    Vector3f ViewportToScreenPoint(const Vector3f& point) const;
    Ray ScreenPointToRay(const Vector3f& point) const;
    Vector3f ViewportToCameraPoint(const Vector3f& point) const;
    float GetFarPlaneViewWidth() const;

    // Decisions.
    bool IsValidToRender() const;
    int GetRenderingPath() const;
    bool GetUsesHDR() const;
    bool UsesHDRThisFrame() const { return m_UsesHDRThisFrame; }
    // The camera renders through an intermediate target with depth: on the pre-pass path, or for
    // after-opaque image filters without multisampling.
    bool NeedsDepthIntermediate() const;
    // The back buffer keeps what earlier cameras drew, so image filters start from a grab of it.
    bool DrawsStraightIntoBackBuffer() const;
    // Where the render under way draws, as set up before its scripts ran: a target texture they
    // give the camera takes its next render.
    RenderTexture* GetFrameTargetTexture() const;
    bool DrawsStraightThisFrame() const { return m_DrawsStraightThisFrame; }
    const RectInt& GetFramePixelRect() const { return m_FramePixelRect; }
    Material* GetSkyboxMaterial() const;

    // Culling.
    void Cull(CullResults& results);
    void CullCustom(CullResults& results, class Shader* replacement, int replacementTagID, bool tagEmpty);
    void CalculateCullingParameters(CullResults& results) const;

    // Rendering.
    void Render(CullResults& results, int flags);
    void DoRender(CullResults& results, int flags);
    // The depth and depth-normals textures the depth-texture mode asks for, held until the end
    // of the render.
    void RenderDepthTextures(CullResults& results);
    void SetupRender(int flags);
    void Clear(bool colorOnly = false);
    void StandaloneRender(int flags, class Shader* replacement, int replacementTagID, bool tagEmpty);
    // Makes the camera current and sets up its target, viewport and matrices (for the terrain).
    void SetupForExternalRender();
    // The camera's skybox over its view, after clearing depth when asked; nothing without one.
    static void ClearWithSkybox(bool clearDepth, Camera* camera);
    void UpdateWorldClipPlanes() const;
    RenderTexture* GetCurrentTarget() const;
    RenderLoopContext& GetRenderLoopContext() { return *m_RenderLoop; }
    IntermediateRendererList& GetIntermediateRenderers() { return *m_IntermediateRenderers; }
    void ClearIntermediateRenderers();

    void TransformChanged() { m_DirtyWorldToCamera = m_DirtyWorldToClip = true; }
    ImageFilters& GetImageFilters() { return m_ImageFilters; }

    static void RegisterClass();
    static void InitializeClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(Camera)

private:
    void CullWithRequest(CullResults& results, int cullFlags);
    void PrepareCulling(CullResults& results, int cullFlags);
    void CheckHDRSupport();
    void ReaddToManager();
    void DropDestroyedTarget();
    bool IsTargetTextureLost() const;
    RenderSurfaceHandle GetStoredColorSurface() const;
    // The intermediate renderers and the temporary textures of a render, at its end.
    void ReleaseRenderBuffers();
    Matrix4x4f FieldProjection(float nearPlane, float farPlane) const;

    // Serialized.
    uint32_t m_ClearFlags = kClearSkybox;
    ColorRGBAf m_BackGroundColor;
    Rectf m_NormalizedViewPortRect{0.0f, 0.0f, 1.0f, 1.0f};
    float m_NearClip = 0.3f;
    float m_FarClip = 1000.0f;
    float m_FieldOfView = 60.0f;
    bool m_Orthographic = false;
    float m_OrthographicSize = 5.0f;
    float m_Depth = 0.0f;
    uint32_t m_CullingMask = 0xFFFFFFFFu;
    int m_RenderingPath = -1;
    PPtr<RenderTexture> m_TargetTexture;
    uint32_t m_TargetDisplay = 0;
    bool m_HDR = false;
    bool m_OcclusionCulling = true;
    float m_StereoConvergence = 10.0f;
    float m_StereoSeparation = 0.022f;

    // Run time.
    mutable Matrix4x4f m_WorldToCamera;
    mutable Matrix4x4f m_Projection;
    mutable Matrix4x4f m_WorldToClip;
    Matrix4x4f m_BaseProjection;
    mutable bool m_DirtyWorldToCamera = true, m_DirtyProjection = true, m_DirtyWorldToClip = true;
    bool m_ImplicitWorldToCamera = true, m_ImplicitProjection = true, m_ImplicitBaseProjection = true;
    bool m_ImplicitAspect = true;
    float m_Aspect = 1.0f;
    RenderSurfaceHandle m_ColorSurfaces[4] = {};
    int m_ColorSurfaceCount = 1;
    RenderSurfaceHandle m_DepthSurface = nullptr;
    bool m_ExplicitBuffers = false;
    // A script may destroy the texture while the camera renders into it.
    PPtr<RenderTexture> m_CurrentTargetTexture;
    // By ID, as the render's other temporaries: a script may destroy them before they go back.
    PPtr<RenderTexture> m_DepthTexture;
    PPtr<RenderTexture> m_DepthNormalsTexture;
    std::unique_ptr<RenderLoopContext> m_RenderLoop;
    std::unique_ptr<IntermediateRendererList> m_IntermediateRenderers;
    uint32_t m_EventMask = 0xFFFFFFFFu;
    uint32_t m_DepthTextureMode = 0;
    Vector3f m_LastPosition;
    Vector3f m_Velocity;
    bool m_IsCulling = false;
    bool m_IsRendering = false;
    // The path the render was culled for, kept while it renders: its scripts may change what
    // decides the path, and the targets and loops must agree on one.
    int m_FrameRenderingPath = kRenderPathForwardLit;
    bool m_UsesHDRThisFrame = false;
    bool m_HDRWarned = false;  // the last finish-load saw HDR on and gave its warnings
    bool m_DrawsStraightThisFrame = false;
    PPtr<RenderTexture> m_FrameTargetTexture;
    RectInt m_FramePixelRect;
    ImageFilters m_ImageFilters;
    float m_LayerCullDistances[32] = {};
};

// Draws the screen GUI of a camera's game object after its scene; the GUI installs it at start-up.
// Returns the one installed before.
using CameraGUIRenderer = void (*)(Camera& camera);
CameraGUIRenderer SetCameraGUIRenderer(CameraGUIRenderer renderer);
