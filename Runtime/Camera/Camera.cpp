/*
 * Keeps a camera's fields and derives its matrices, aspect, viewport rectangle, coordinate
 * conversions and rendering decisions from them. The field setters raise dirty flags, and the
 * matrix getters rebuild on the next read, the clip matrix from the projection and the view. The
 * view, the projection and the aspect each have an implicit flag: while it is set they follow the
 * fields, and a value set by hand clears it until the matching reset. A change of depth or target
 * takes a listed camera out of the render manager and adds it again.
 */
#include "Runtime/Camera/Camera.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Camera/CameraViewSources.h"
#include "Runtime/Camera/IntermediateRenderer.h"
#include "Runtime/Camera/Lighting/RenderSettings.h"
#include "Runtime/Camera/RenderLoops/RenderLoopContext.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Settings/PlayerSettings.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/RenderBufferManager.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Serialize/SerializedColor.h"
#include "Runtime/Serialize/TransferNameRegistry.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kConversionEpsilon = 1e-7f;

void HandleTransformChanged(void* receiver, int, MessageData&) { static_cast<Camera*>(receiver)->TransformChanged(); }

// Temporary render textures of the screen's size follow the camera being rendered.
bool CurrentCameraPixelSize(int& width, int& height) {
    // Returns false and leaves both sizes untouched when no camera is current. Otherwise adding
    // 0.5 before the cast rounds to the nearest pixel, so a width of 639.6 gives 640 instead of
    // 639.
    const Camera* camera = GetRenderManager().GetCurrentCamera();
    if (camera == nullptr) return false;
    const Rectf rect = camera->GetPixelRect();
    width = int(rect.width + 0.5f);
    height = int(rect.height + 0.5f);
    return true;
}

int QualityAntiAliasing() {
    // Without quality settings the answer is 0, which the callers take as antialiasing being off.
    QualitySettings* quality = GetQualitySettingsPtr();
    return quality != nullptr ? quality->GetCurrent().antiAliasing : 0;
}

bool HDRFormatSupported() {
    const int format = GetGfxDevice().GetDefaultHDRRenderTextureFormat();
    // The range test has to come first, because the device's format is used as an index into the
    // capability array.
    return format >= 0 && format < kRenderTextureFormatFlagCount && gGraphicsCaps.renderableFormats[format];
}

// Projected point of a 4-vector through a matrix, false when w is (near) zero.
bool Project(const Matrix4x4f& m, const Vector3f& p, float w, Vector3f& out, float& outW) {
    // Multiplies a column vector by the matrix, then divides by the resulting w. On failure outW
    // is still written but out keeps its old value, so callers must test the result before they
    // read the point.
    float v[4];
    for (int r = 0; r < 4; ++r) v[r] = m.Get(r, 0) * p.x + m.Get(r, 1) * p.y + m.Get(r, 2) * p.z + m.Get(r, 3) * w;
    outW = v[3];
    if (std::fabs(v[3]) <= kConversionEpsilon) return false;
    out = Vector3f(v[0] / v[3], v[1] / v[3], v[2] / v[3]);
    return true;
}

// The third column of the camera-to-world matrix (the view's flipped Z).
Vector3f CameraZAxis(const Matrix4x4f& cameraToWorld) {
    // This axis points backwards, away from what the camera sees. Callers therefore negate the dot
    // product with it to get a depth that grows in front of the camera.
    return Vector3f(cameraToWorld.Get(0, 2), cameraToWorld.Get(1, 2), cameraToWorld.Get(2, 2));
}

}}  // namespace ::ORVEX_FILE_ID

Camera::Camera(MemoryLabel label)
    : Behaviour(label),
      m_RenderLoop(std::make_unique<RenderLoopContext>(*this)),
      m_IntermediateRenderers(std::make_unique<IntermediateRendererList>()) {
    Reset();
    GfxDevice* device = IsGfxDevice() ? &GetGfxDevice() : nullptr;
    // Without a device the surfaces stay null. The size and drawing decisions below treat a null
    // colour surface like the back buffer.
    m_ColorSurfaces[0] = device != nullptr ? device->GetBackBufferColorSurface() : nullptr;
    m_DepthSurface = device != nullptr ? device->GetBackBufferDepthSurface() : nullptr;
}

Camera::~Camera() {
    // A camera that its scripts destroy while it renders gives back what the render held.
    ReleaseRenderBuffers();
}

void Camera::Reset() {
    Behaviour::Reset();
    m_ClearFlags = kClearSkybox;
    m_BackGroundColor = ColorRGBAf(49.0f / 255.0f, 77.0f / 255.0f, 121.0f / 255.0f, 5.0f / 255.0f);
    m_NormalizedViewPortRect = Rectf(0.0f, 0.0f, 1.0f, 1.0f);
    m_NearClip = 0.3f;
    m_FarClip = 1000.0f;
    m_FieldOfView = 60.0f;
    m_Orthographic = false;
    m_OrthographicSize = 5.0f;
    m_Depth = 0.0f;
    // -1 stands for no choice of the camera's own: GetRenderingPath then takes the path from the
    // player settings.
    m_RenderingPath = -1;
    m_TargetDisplay = 0;
    m_HDR = false;
    MarkMatricesDirty();
}

void Camera::CheckConsistency() {
    Behaviour::CheckConsistency();
    m_RenderingPath = std::clamp(m_RenderingPath, -1, 2);
    // Written so that a plane that is no number also takes the bound.
    if (!m_Orthographic && !(m_NearClip >= 0.01f)) m_NearClip = 0.01f;
    // The far plane is checked after the near one because its bound depends on the corrected near
    // value. A perspective camera loaded with both planes at 0 ends with near 0.01 and far 0.02.
    // An orthographic camera may keep a near plane of zero or less.
    if (!(m_FarClip >= m_NearClip + 0.01f)) m_FarClip = m_NearClip + 0.01f;
}

// This does not discard matrices set by hand. The view and projection getters rebuild only when
// the dirty flag and the implicit flag are both set, so an explicit matrix survives and only the
// clip matrix is multiplied again.
void Camera::MarkMatricesDirty() { m_DirtyWorldToCamera = m_DirtyProjection = m_DirtyWorldToClip = true; }

// The camera stays listed through a move in the lists, so a current camera stays current: one that
// a script moves while it renders still draws its own view.
void Camera::ReaddToManager() {
    RenderManager& manager = GetRenderManager();
    Camera* current = manager.GetCurrentCamera();
    manager.RemoveCamera(this);
    manager.AddCamera(this);
    manager.SetCurrentCamera(current);
}

void Camera::FinishLoad(int awakeMode) {
    Behaviour::FinishLoad(awakeMode);
    // A camera that is already listed is removed and added again, as SetDepth and SetTargetBuffers
    // do after their changes. The step is skipped when bit 1 of the awake mode is set.
    if ((awakeMode & 1) == 0 && IsAddedToManager()) ReaddToManager();
    MarkMatricesDirty();
    if (m_ImplicitAspect) ResetAspect();
    // A clip writes the camera's fields at every frame: its writes warn only as they turn HDR on.
    const bool warn = m_HDR && !(awakeMode == kAwakeFromAnimatedWrite && m_HDRWarned);
    // Updated only after warn has read the previous value. With HDR on, a first animated write
    // warns and the next ones stay silent. A write with HDR off clears the flag, so turning it on
    // again warns once more.
    m_HDRWarned = m_HDR;
    if (warn) CheckHDRSupport();
}

void Camera::AddToManager() {
    GetRenderManager().AddCamera(this);
    if (m_ImplicitAspect) ResetAspect();
    m_LastPosition = GetPosition();
    m_Velocity = Vector3f();
    // This platform has the one display.
    if (m_TargetDisplay >= 1) SetEnabled(false);
}

void Camera::RemoveFromManager() { GetRenderManager().RemoveCamera(this); }

void Camera::CheckHDRSupport() {
    if (ORVEX_FILE_ID::QualityAntiAliasing() > 0 && GetRenderingPath() == kRenderPathForwardLit)
        WarningStringObject("HDR and MultisampleAntiAliasing (in Forward Rendering Path) is not supported. This camera will "
                            "render without HDR buffers. Disable Antialiasing in the Quality settings if you want to use HDR.",
                            GetInstanceID());
    if (!ORVEX_FILE_ID::HDRFormatSupported())
        WarningStringObject("HDR RenderTexture format is not supported on this platform. This camera will render without "
                            "HDR buffers.",
                            GetInstanceID());
}

// Fields

void Camera::SetNormalizedViewportRect(const Rectf& rect) {
    m_NormalizedViewPortRect = rect;
    // An aspect set by hand is kept when the viewport changes; only an implicit one is worked out
    // again.
    if (m_ImplicitAspect) ResetAspect();
}

// These setters leave the view matrix's flag alone, since the view depends on the transform and
// not on the lens. The clip flag must be raised along with the projection flag, because
// GetWorldToClipMatrix looks at its own flag only and would otherwise return a stale product.
void Camera::SetNear(float value) { m_NearClip = value; m_DirtyProjection = m_DirtyWorldToClip = true; }
void Camera::SetFar(float value) { m_FarClip = value; m_DirtyProjection = m_DirtyWorldToClip = true; }
void Camera::SetFov(float value) { m_FieldOfView = value; m_DirtyProjection = m_DirtyWorldToClip = true; }
void Camera::SetOrthographicSize(float value) { m_OrthographicSize = value; m_DirtyProjection = m_DirtyWorldToClip = true; }
void Camera::SetOrthographic(bool value) { m_Orthographic = value; m_DirtyProjection = m_DirtyWorldToClip = true; }

void Camera::SetDepth(float depth) {
    m_Depth = depth;
    if (GetEnabled() && IsAddedToManager()) ReaddToManager();
}

// The array parameter is really a pointer, so the compiler does not check its length: the caller
// must supply 32 readable floats.
void Camera::SetLayerCullDistances(const float distances[32]) { std::copy(distances, distances + 32, m_LayerCullDistances); }

RenderTexture* Camera::GetTargetTexture() const { return m_TargetTexture.Get(); }
RenderTexture* Camera::GetCurrentTarget() const { return m_CurrentTargetTexture.Get(); }
RenderTexture* Camera::GetFrameTargetTexture() const { return m_FrameTargetTexture.Get(); }

void Camera::SetTargetTexture(RenderTexture* texture) {
    GfxDevice& device = GetGfxDevice();
    // A null texture selects the back buffer's surfaces, which is how a camera is returned to the
    // screen.
    RenderSurfaceHandle color = texture != nullptr ? texture->GetColorSurface() : device.GetBackBufferColorSurface();
    RenderSurfaceHandle depth = texture != nullptr ? texture->GetDepthSurface() : device.GetBackBufferDepthSurface();
    SetTargetBuffers(texture, &color, 1, depth, false);
}

void Camera::SetTargetBuffers(RenderTexture* texture, RenderSurfaceHandle* colors, int count, RenderSurfaceHandle depth,
                              bool explicitBuffers) {
    // The camera has four colour slots, so the count is bounded before it is used to compare or
    // copy surfaces.
    count = std::clamp(count, 0, 4);
    const bool sameTexture = m_TargetTexture == PPtr<RenderTexture>(texture);
    const bool same = sameTexture && count == m_ColorSurfaceCount && depth == m_DepthSurface &&
                      std::equal(colors, colors + count, m_ColorSurfaces);
    // Setting the same target again returns here, which spares the camera from being taken out of
    // the manager's lists and put back.
    if (same) return;
    m_TargetTexture = texture;
    // Slots past the count are cleared so that no surface of the previous target stays behind.
    // GetStoredColorSurface reads slot 0 without looking at the count, so with a count of 0 it
    // must find null there.
    for (int i = 0; i < 4; ++i) m_ColorSurfaces[i] = i < count ? colors[i] : nullptr;
    m_ColorSurfaceCount = count;
    m_DepthSurface = depth;
    m_ExplicitBuffers = explicitBuffers;
    if (IsAddedToManager()) ReaddToManager();
}

// An ID of zero means that no texture was assigned. A nonzero ID that no longer resolves to an
// object means that the assigned texture has been destroyed.
bool Camera::IsTargetTextureLost() const { return m_TargetTexture.GetInstanceID() != 0 && m_TargetTexture.Get() == nullptr; }

// Until the camera drops a destroyed target texture, the surfaces it stored from it are gone with
// it and none stands in (the back buffer's size and drawing apply).
RenderSurfaceHandle Camera::GetStoredColorSurface() const { return IsTargetTextureLost() ? nullptr : m_ColorSurfaces[0]; }

// A destroyed target texture took its surfaces with it: the camera draws to the screen again.
void Camera::DropDestroyedTarget() {
    if (IsTargetTextureLost()) SetTargetTexture(nullptr);
}

// Matrices

const Matrix4x4f& Camera::GetWorldToCameraMatrix() const {
    if (m_DirtyWorldToCamera && m_ImplicitWorldToCamera) {
        Matrix4x4f flip;
        // In the transform's space forward is +Z, while the view looks down -Z, so Z is negated. A
        // point 5 units in front of the camera gets a view Z of -5.
        flip.SetScale(Vector3f(1.0f, 1.0f, -1.0f));
        // The view is the transform's position and rotation alone: the camera's scale, or a scaled
        // parent's such as a UI root's, leaves its sizes, clip planes and depths in world units, as
        // culling, the screen conversions and the scripts measure them.
        Transform* transform = GetGameObjectPtr() != nullptr ? GetGameObjectPtr()->GetTransformPtr() : nullptr;
        m_WorldToCamera = transform != nullptr ? flip * transform->GetWorldToLocalMatrixNoScale() : flip;
        m_DirtyWorldToCamera = false;
    }
    return m_WorldToCamera;
}

Matrix4x4f Camera::FieldProjection(float nearPlane, float farPlane) const {
    Matrix4x4f m;
    // The orthographic size is half the height of the view. With size 5 and aspect 1.6 the view
    // spans -8 to 8 across and -5 to 5 up, or 16 by 10 units.
    if (m_Orthographic)
        m.SetOrtho(-m_OrthographicSize * m_Aspect, m_OrthographicSize * m_Aspect, -m_OrthographicSize, m_OrthographicSize,
                   nearPlane, farPlane);
    else
        m.SetPerspective(m_FieldOfView, m_Aspect, nearPlane, farPlane);
    return m;
}

const Matrix4x4f& Camera::GetProjectionMatrix() const {
    if (m_DirtyProjection && m_ImplicitProjection) {
        m_Projection = FieldProjection(m_NearClip, m_FarClip);
        m_DirtyProjection = false;
    }
    return m_Projection;
}

const Matrix4x4f& Camera::GetWorldToClipMatrix() const {
    if (m_DirtyWorldToClip) {
        // Vectors are columns, so the view on the right applies first. The two getters refresh
        // their own matrices on the way, so callers need not update those beforehand.
        m_WorldToClip = GetProjectionMatrix() * GetWorldToCameraMatrix();
        m_DirtyWorldToClip = false;
    }
    return m_WorldToClip;
}

Matrix4x4f Camera::GetCameraToWorldMatrix() const {
    Matrix4x4f inverse;
    InvertMatrix4x4_Full(GetWorldToCameraMatrix(), inverse);
    return inverse;
}

Vector3f Camera::GetPosition() const {
    Transform* transform = GetGameObjectPtr() != nullptr ? GetGameObjectPtr()->GetTransformPtr() : nullptr;
    return transform != nullptr ? transform->GetPosition() : Vector3f();
}

void Camera::SetWorldToCameraMatrix(const Matrix4x4f& matrix) {
    m_WorldToCamera = matrix;
    m_ImplicitWorldToCamera = false;
    // The view's own dirty flag can stay as it is, because the getter ignores it while the matrix
    // is explicit. The clip matrix still has to be multiplied again.
    m_DirtyWorldToClip = true;
}

void Camera::ResetWorldToCameraMatrix() {
    m_ImplicitWorldToCamera = true;
    // The stored view is still the one set by hand, so it must be marked dirty for the next read
    // to replace it with the transform's.
    m_DirtyWorldToCamera = m_DirtyWorldToClip = true;
}

void Camera::SetProjectionMatrix(const Matrix4x4f& matrix) {
    m_Projection = matrix;
    m_ImplicitProjection = false;
    m_DirtyWorldToClip = true;
    // The base projection is replaced only if clip Z does not depend on view X or Y. A matrix with
    // a tilted near plane fails this test, so the earlier base stays available to
    // GetProjectionMatrixWithNear, which could not rebuild a plain frustum from a tilted one.
    if (matrix.Get(2, 0) == 0.0f && matrix.Get(2, 1) == 0.0f) {
        m_BaseProjection = matrix;
        m_ImplicitBaseProjection = false;
    }
}

void Camera::ResetProjectionMatrix() {
    m_ImplicitProjection = true;
    m_DirtyProjection = m_DirtyWorldToClip = true;
    m_ImplicitBaseProjection = true;
}

namespace { namespace ORVEX_FILE_ID {

bool HasOffDiagonal3x3(const Matrix4x4f& m) {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (r != c && m.Get(r, c) != 0.0f) return true;
    return false;
}

float RowLength(const Matrix4x4f& m, int row, float sign) {
    // Adds or subtracts the given row to or from the w row, which yields a clip plane, and returns
    // the length of that plane's normal. Dividing the plane's constant by this length turns it
    // into a distance.
    const Vector3f v(m.Get(3, 0) + sign * m.Get(row, 0), m.Get(3, 1) + sign * m.Get(row, 1), m.Get(3, 2) + sign * m.Get(row, 2));
    return Magnitude(v);
}

}}  // namespace ::ORVEX_FILE_ID

float Camera::GetProjectionNear() const {
    const Matrix4x4f& m = GetProjectionMatrix();
    // The near plane is where clip Z plus w is zero. For near 1 and far 3 the Z row ends in -2, -3
    // and the w row in -1, 0: the normal has length 3 and the result is 3 / 3 = 1. Matrices with
    // off-diagonal terms, such as off-centre or tilted ones, give the field's value instead.
    if (m_ImplicitProjection || ORVEX_FILE_ID::HasOffDiagonal3x3(m)) return m_NearClip;
    return -(m.Get(2, 3) + m.Get(3, 3)) / ORVEX_FILE_ID::RowLength(m, 2, 1.0f);
}

float Camera::GetProjectionFar() const {
    const Matrix4x4f& m = GetProjectionMatrix();
    if (m_ImplicitProjection || ORVEX_FILE_ID::HasOffDiagonal3x3(m)) return m_FarClip;
    // The far plane is where w minus clip Z is zero. With the same near 1 and far 3, the normal is
    // -1 + 2 = 1 long and the constant is 0 + 3, so the result is 3.
    return (m.Get(3, 3) - m.Get(2, 3)) / ORVEX_FILE_ID::RowLength(m, 2, -1.0f);
}

Matrix4x4f Camera::GetProjectionMatrixWithNear(float nearPlane) const {
    if (m_ImplicitBaseProjection) return FieldProjection(nearPlane, m_FarClip);
    const Matrix4x4f& b = m_BaseProjection;
    // Moving the near plane scales its window in proportion, which keeps the viewing angles. This
    // takes the base projection to have been built with m_NearClip.
    const float n = m_NearClip, s = nearPlane / n;
    const float width = s * (2.0f * n / b.Get(0, 0)), height = s * (2.0f * n / b.Get(1, 1));
    // Recovers the window's edges from the base matrix, including any shift off the centre. With
    // near 0.3, a new near of 0.6, a horizontal scale of 1 and no shift, s is 2 and width is 1.2,
    // so the edges are -0.6 and 0.6.
    const float left = width * ((b.Get(0, 2) + 1.0f) * 0.5f - 1.0f), right = width * ((b.Get(0, 2) + 1.0f) * 0.5f);
    const float bottom = height * ((b.Get(1, 2) + 1.0f) * 0.5f - 1.0f), top = height * ((b.Get(1, 2) + 1.0f) * 0.5f);
    Matrix4x4f m;
    m.SetFrustum(left, right, bottom, top, nearPlane, m_FarClip);
    return m;
}

Matrix4x4f Camera::GetProjectionMatrixForRange(float nearPlane, float farPlane) const {
    return FieldProjection(nearPlane, farPlane);
}

// Aspect and rectangles

void Camera::SetAspect(float aspect) {
    m_Aspect = aspect;
    m_DirtyProjection = m_DirtyWorldToClip = true;
    // From here on, viewport changes, loading and joining the manager leave the aspect alone until
    // ResetAspect is called.
    m_ImplicitAspect = false;
}

void Camera::ResetAspect() {
    const Rectf r = GetScreenViewportRect(true);
    // On a 1920 by 1080 target, a viewport with half the width and the full height gives 960 /
    // 1080, about 0.889. An empty height gives 1 instead of a division by zero.
    m_Aspect = r.height != 0.0f ? r.width / r.height : 1.0f;
    m_DirtyProjection = m_DirtyWorldToClip = true;
    m_ImplicitAspect = true;
}

Rectf Camera::GetCameraTargetRect(bool zeroOrigin) const {
    // The first size available wins: the target texture, then a hand-set surface other than the
    // back buffer, then the window. Only the window can have an origin other than zero, so
    // zeroOrigin matters for that case alone.
    if (RenderTexture* texture = GetTargetTexture())
        return Rectf(0.0f, 0.0f, float(texture->GetDataWidth()), float(texture->GetDataHeight()));
    // Buffers set by hand, other than the back buffer, have a size of their own.
    const RenderSurfaceHandle color = GetStoredColorSurface();
    int width = 0, height = 0;
    if (color != nullptr && IsGfxDevice() && color != GetGfxDevice().GetBackBufferColorSurface() &&
        GetGfxDevice().GetSurfaceSize(color, width, height))
        return Rectf(0.0f, 0.0f, float(width), float(height));
    Rectf window = GetRenderManager().GetWindowRect();
    if (zeroOrigin) window.x = window.y = 0.0f;
    return window;
}

Rectf Camera::GetScreenViewportRect(bool zeroOrigin) const {
    const Rectf t = GetCameraTargetRect(zeroOrigin);
    const Rectf& n = m_NormalizedViewPortRect;
    Rectf r(n.x * t.width + t.x, n.y * t.height + t.y, n.width * t.width, n.height * t.height);
    // Clips the viewport to the target. On an 800 by 600 target, a normalized x of -0.25 with
    // width 1 starts at -200 and ends at 600, so the result starts at 0 and is 600 wide. The sizes
    // are computed before r.x and r.y are overwritten, as they need the unclipped origin; a
    // viewport wholly outside gets size 0.
    const float x = std::max(r.x, t.x), y = std::max(r.y, t.y);
    r.width = std::max(0.0f, std::min(r.x + r.width, t.x + t.width) - x);
    r.height = std::max(0.0f, std::min(r.y + r.height, t.y + t.height) - y);
    r.x = x;
    r.y = y;
    return r;
}

Rectf Camera::GetCurrentTargetRect() const {
    RenderTexture* target = GetCurrentTarget();
    // The normalized viewport applies to the camera's own target only. Another texture that is
    // current is covered in full, from its origin.
    if (target == nullptr || target == GetTargetTexture()) return GetScreenViewportRect(false);
    return Rectf(0.0f, 0.0f, float(target->GetDataWidth()), float(target->GetDataHeight()));
}

Rectf Camera::GetPixelRectOrWindow(const Camera* camera) {
    if (camera != nullptr) return camera->GetScreenViewportRect(true);
    const Rectf& window = GetRenderManager().GetWindowRect();
    return Rectf(0.0f, 0.0f, window.width, window.height);
}

// Conversions

Vector3f Camera::WorldToScreenPoint(const Vector3f& p, bool* ok) const {
    const RectInt r = RoundRectToInt(GetScreenViewportRect(true));
    Vector3f ndc;
    float w;
    // A projection that divides by zero (a size or field of view of 0) places nothing on the screen.
    const bool projected = ORVEX_FILE_ID::Project(GetWorldToClipMatrix(), p, 1.0f, ndc, w) && std::isfinite(ndc.x) &&
                           std::isfinite(ndc.y);
    if (ok != nullptr) *ok = projected;
    if (!projected) return Vector3f();
    // The returned Z is the distance in front of the camera in world units, not a clip depth, and
    // ScreenToWorldPoint takes the same measure back. In an 800 by 600 view at the origin, a point
    // on the view axis 10 units ahead gives (400, 300, 10).
    const Matrix4x4f cameraToWorld = GetCameraToWorldMatrix();
    const Vector3f position = cameraToWorld.GetPosition();
    const Vector3f axisZ = ORVEX_FILE_ID::CameraZAxis(cameraToWorld);
    return Vector3f(float(r.x) + float(r.width) * (ndc.x + 1.0f) * 0.5f, float(r.y) + (ndc.y + 1.0f) * float(r.height) * 0.5f,
                    -Dot(p - position, axisZ));
}

Vector3f Camera::WorldToViewportPoint(const Vector3f& p) const {
    const Vector3f s = WorldToScreenPoint(p);
    return ScreenToViewportPoint(s);
}

Vector3f Camera::ScreenToWorldPoint(const Vector3f& s, bool* ok) const {
    const RectInt r = RoundRectToInt(GetScreenViewportRect(true));
    // The flag starts as false and is raised only just before a successful return. A caller that
    // passes no flag cannot tell a failure from a real point at the world origin.
    if (ok != nullptr) *ok = false;
    // A view of no pixels has no point behind the screen: its screen point would divide by 0.
    if (r.width <= 0 || r.height <= 0) return Vector3f();
    Matrix4x4f clipToWorld;
    if (!InvertMatrix4x4_Full(GetWorldToClipMatrix(), clipToWorld)) return Vector3f();
    // The depth of 0.95 is only a helper: it picks some point on the line through this pixel,
    // between the near and far planes. The requested depth s.z is applied further down.
    const Vector3f ndc((s.x - float(r.x)) * 2.0f / float(r.width) - 1.0f, (s.y - float(r.y)) * 2.0f / float(r.height) - 1.0f, 0.95f);
    Vector3f q;
    float w;
    if (!ORVEX_FILE_ID::Project(clipToWorld, ndc, 1.0f, q, w) || !IsFinite(q)) return Vector3f();
    const Matrix4x4f cameraToWorld = GetCameraToWorldMatrix();
    const Vector3f position = cameraToWorld.GetPosition();
    const Vector3f axisZ = ORVEX_FILE_ID::CameraZAxis(cameraToWorld);
    const Vector3f d = q - position;
    // The helper point's depth in front of the camera, by which the offset is rescaled below. If
    // it lies at depth 4 and s.z is 10, a perspective result is the camera position plus 2.5 times
    // the offset.
    const float t = -Dot(axisZ, d);
    // An orthographic view's rays are parallel: the point moves along the view axis to its depth
    // instead of along the line through the camera, which would scale its offset from the centre.
    if (m_Orthographic) {
        if (ok != nullptr) *ok = true;
        // The axis points backwards, so subtracting it moves forward: from depth 4 to a requested
        // 10 the point advances by 6 units.
        return q - axisZ * (s.z - t);
    }
    // A helper point level with the camera has no usable depth, and the division below would blow
    // up.
    if (std::fabs(t) < 1e-6f) return Vector3f();
    if (ok != nullptr) *ok = true;
    return position + d * (s.z / t);
}

Vector3f Camera::ViewportToScreenPoint(const Vector3f& v) const {
    const Rectf r = GetScreenViewportRect(true);
    return Vector3f(r.width * v.x + r.x, r.height * v.y + r.y, v.z);
}

Vector3f Camera::ViewportToWorldPoint(const Vector3f& v) const { return ScreenToWorldPoint(ViewportToScreenPoint(v)); }

Vector3f Camera::ScreenToViewportPoint(const Vector3f& s) const {
    const Rectf r = GetScreenViewportRect(true);
    return Vector3f((s.x - r.x) / r.width, (s.y - r.y) / r.height, s.z);
}

Ray Camera::ScreenPointToRay(const Vector3f& s) const {
    bool okA = false, okB = false;
    // The ray starts on the near plane, not at the camera, and takes its direction from a second
    // point one unit deeper at the same pixel. This serves both projections, since
    // ScreenToWorldPoint handles the difference.
    const Vector3f a = ScreenToWorldPoint(Vector3f(s.x, s.y, m_NearClip), &okA);
    const Vector3f b = ScreenToWorldPoint(Vector3f(s.x, s.y, m_NearClip + 1.0f), &okB);
    // Two points that fall together (a near plane too far out for one more unit to count) have no
    // direction between them either: the ray is the failed one, not a direction of no number.
    const Vector3f direction = okA && okB ? Normalize(b - a) : Vector3f();
    if (!IsFinite(direction) || direction == Vector3f())
        return Ray{GetCameraToWorldMatrix().GetPosition(), Vector3f(0.0f, 0.0f, 1.0f)};
    return Ray{a, direction};
}

Vector3f Camera::ViewportToCameraPoint(const Vector3f& v) const {
    Matrix4x4f inverse;
    InvertMatrix4x4_Full(GetProjectionMatrix(), inverse);
    const float t = (v.z - m_NearClip) / m_FarClip;
    Vector3f q;
    float w;
    if (!ORVEX_FILE_ID::Project(inverse, Vector3f(2.0f * v.x - 1.0f, 2.0f * v.y - 1.0f, 2.0f * t - 1.0f), 1.0f, q, w))
        return Vector3f(0.0f, 0.0f, v.z);
    return Vector3f(q.x, q.y, v.z);
}

float Camera::GetFarPlaneViewWidth() const {
    const Rectf r = GetScreenViewportRect(true);
    // Measures the view along the viewport's bottom edge, between its two corners at the far clip
    // distance.
    const Vector3f a = ScreenToWorldPoint(Vector3f(r.x, r.y, m_FarClip));
    const Vector3f b = ScreenToWorldPoint(Vector3f(r.x + r.width, r.y, m_FarClip));
    return Magnitude(b - a);
}

// Decisions

bool Camera::IsValidToRender() const {
    // Each test asks for what makes a view, so a field that is no number fails it.
    const Rectf& n = m_NormalizedViewPortRect;
    // The viewport needs a real size and must overlap the target. With x at -0.5 and a width of
    // 0.4 it ends at -0.1, left of the target, and is refused.
    if (!(n.width > 0.00001f && n.height > 0.00001f && n.x < 1.0f && n.y < 1.0f && n.x + n.width > 0.0f &&
          n.y + n.height > 0.0f))
        return false;
    if (!(m_NearClip < m_FarClip)) return false;
    // An orthographic view has no lower limit for its near plane, while a perspective one needs it
    // above zero. Both sizes are tested by magnitude, so negative values pass and only those close
    // to zero, which would make the projection divide by zero, are refused.
    if (m_Orthographic) return std::fabs(m_OrthographicSize) >= 1e-6f;
    return m_NearClip > 0.0f && std::fabs(m_FieldOfView) >= 1e-6f;
}

int Camera::GetRenderingPath() const {
    // During a render the path chosen for the frame is returned, so a change to the settings or
    // the projection cannot switch paths halfway through.
    if (m_IsRendering) return m_FrameRenderingPath;
    int path = m_RenderingPath;
    if (path == -1) {
        const PlayerSettings* settings = GetPlayerSettingsPtr();
        path = settings != nullptr ? settings->GetRenderingPath() : kRenderPathForwardLit;
    }
    // The order of the two fallbacks matters. A light pre-pass request that cannot be met becomes
    // forward, and the next test can then lower that to vertex lit when the shader level is below
    // 20.
    if (path == kRenderPathLightPrePass &&
        !(gGraphicsCaps.lightPrePassSupported && !m_Orthographic && gGraphicsCaps.renderToTexture))
        path = kRenderPathForwardLit;
    if (path == kRenderPathForwardLit && gGraphicsCaps.shaderLevel < 20) path = kRenderPathVertexLit;
    return path;
}

bool Camera::GetUsesHDR() const {
    // Antialiasing rules out HDR except on the light pre-pass path. The path is the resolved one,
    // so a pre-pass request that fell back to forward does not count.
    return m_HDR && ORVEX_FILE_ID::HDRFormatSupported() &&
           (ORVEX_FILE_ID::QualityAntiAliasing() == 0 || GetRenderingPath() == kRenderPathLightPrePass);
}

bool Camera::NeedsDepthIntermediate() const {
    // The light pre-pass needs the intermediate whatever the antialiasing. On the other paths
    // active multisampling rules it out, even if filters are waiting to run after the opaque
    // objects.
    if (GetRenderingPath() == kRenderPathLightPrePass) return true;
    if (gGraphicsCaps.multisampleAvailable && ORVEX_FILE_ID::QualityAntiAliasing() > 1) return false;
    return !m_ImageFilters.GetAfterOpaqueFilters().empty();
}

bool Camera::DrawsStraightIntoBackBuffer() const {
    if (NeedsDepthIntermediate() || GetTargetTexture() != nullptr) return false;
    const RenderSurfaceHandle color = GetStoredColorSurface();
    if (color != nullptr && color != GetGfxDevice().GetBackBufferColorSurface()) return false;
    // Reached only when the output is the back buffer and no depth intermediate is needed. Without
    // multisampling, a camera that clears to a skybox or a solid colour still does not draw
    // straight into it.
    return (gGraphicsCaps.multisampleAvailable && ORVEX_FILE_ID::QualityAntiAliasing() > 1) ||
           (m_ClearFlags != kClearSkybox && m_ClearFlags != kClearSolidColor);
}

Material* Camera::GetSkyboxMaterial() const {
    RenderSettings* settings = GetRenderSettingsPtr();
    return settings != nullptr ? settings->GetSkyboxMaterial() : nullptr;
}

void Camera::ClearIntermediateRenderers() { m_IntermediateRenderers->Clear(); }

// Class

void Camera::RegisterClass() {
    // The base class has to be registered before a class that names it as parent. The check keeps
    // it from being registered twice when another class got there first.
    if (Object::ClassIDToRTTI(kClassBehaviour) == nullptr) Behaviour::RegisterClass();
    Object::RegisterClass(kClassCamera, kClassBehaviour, "Camera", sizeof(Camera), &ProduceObject<Camera>, false);
}

void Camera::InitializeClass() {
    // Lets data saved under the older field name load into the field that Transfer calls
    // "orthographic".
    RegisterRenamedField("Camera", "is ortho graphic", "orthographic");
    InstallCameraViewSources();
    SetCurrentCameraPixelSizeQuery(&ORVEX_FILE_ID::CurrentCameraPixelSize);
    RegisterMessageHandler(kClassCamera, kMsgOnTransformChanged, &ORVEX_FILE_ID::HandleTransformChanged,
                           kMsgOnTransformChanged.parameterKind);
}

ORVEX_REGISTER_CLASS_CALLBACKS(Camera, kClassCamera, &Camera::RegisterClass, &Camera::InitializeClass, nullptr, nullptr)

template <class TransferFunction>
void Camera::Transfer(TransferFunction& transfer) {
    // The names and the order of these calls define the saved layout, so renaming or moving one
    // affects existing data. The aspect and any hand-set matrices are not stored; FinishLoad works
    // out an implicit aspect again after loading.
    Behaviour::Transfer(transfer);
    transfer.Transfer(m_ClearFlags, "m_ClearFlags");
    SerializedColor background{m_BackGroundColor};
    transfer.Transfer(background, "m_BackGroundColor");
    transfer.Transfer(m_NormalizedViewPortRect, "m_NormalizedViewPortRect");
    transfer.Transfer(m_NearClip, "near clip plane");
    transfer.Transfer(m_FarClip, "far clip plane");
    transfer.Transfer(m_FieldOfView, "field of view");
    transfer.Transfer(m_Orthographic, "orthographic");
    // Pads the stream after the one-byte flag so that the float after it starts on an aligned
    // offset.
    transfer.Align();
    transfer.Transfer(m_OrthographicSize, "orthographic size");
    transfer.Transfer(m_Depth, "m_Depth");
    transfer.Transfer(m_CullingMask, "m_CullingMask");
    transfer.Transfer(m_RenderingPath, "m_RenderingPath");
    transfer.Transfer(m_TargetTexture, "m_TargetTexture");
    transfer.Transfer(m_TargetDisplay, "m_TargetDisplay");
    transfer.Transfer(m_HDR, "m_HDR");
    transfer.Transfer(m_OcclusionCulling, "m_OcclusionCulling");
    transfer.Align();
    transfer.Transfer(m_StereoConvergence, "m_StereoConvergence");
    transfer.Transfer(m_StereoSeparation, "m_StereoSeparation");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(Camera)
