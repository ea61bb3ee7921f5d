// The managed face of the engine's camera: projection, viewport, clearing and masks, conversions
// between world, viewport and screen space, the main camera and the camera list, and rendering on
// demand. Almost every member is one internal call; the rest are second names of the first.
#pragma once
#include "Managed/OrvexEngine/Behaviour.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/Ray.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/Vector3.h"

template <class E> class ScriptArrayOf;

namespace OrvexEngine {

class RenderTexture;
class Shader;

// -1 takes the player settings' path.
enum class RenderingPath : int32_t { UsePlayerSettings = -1, VertexLit = 0, Forward = 1, DeferredLighting = 2 };
enum class CameraClearFlags : int32_t { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
// Bits: a depth texture, a depth-and-normals texture.
enum class DepthTextureMode : int32_t { None = 0, Depth = 1, DepthNormals = 2 };

class Camera final : public Behaviour {
    ORVEX_SCRIPT_CLASS(Camera);
public:
    float get_viewAngle() { return get_fieldOfView(); }
    void set_viewAngle(float value) { set_fieldOfView(value); }
    float get_nearDistance() { return get_nearClipPlane(); }
    float get_farDistance() { return get_farClipPlane(); }
    float get_fieldOfView();
    void set_fieldOfView(float value);
    float get_nearClipPlane();
    void set_nearClipPlane(float value);
    float get_farClipPlane();
    void set_farClipPlane(float value);
    void set_renderingPath(RenderingPath value);
    float get_orthographicSize();
    void set_orthographicSize(float value);
    bool get_orthographic();
    void set_orthographic(bool value);
    bool get_orthographicMode() { return get_orthographic(); }
    float get_depth();
    void set_depth(float value);
    float get_aspect();
    int32_t get_cullingMask();
    void set_cullingMask(int32_t value);
    int32_t get_eventMask();
    void set_eventMask(int32_t value);
    Color get_backgroundColor();
    void set_backgroundColor(Color value);
    Rect get_rect();
    void set_rect(Rect value);
    Rect get_pixelRect();
    ScriptRef<RenderTexture> get_targetTexture();
    void set_targetTexture(const ScriptRef<RenderTexture>& value);
    float get_pixelWidth();
    float get_pixelHeight();
    Matrix4x4 get_worldToCameraMatrix();
    void set_worldToCameraMatrix(Matrix4x4 value);
    Matrix4x4 get_projectionMatrix();
    // A custom projection that stays until ResetProjectionMatrix.
    void set_projectionMatrix(Matrix4x4 value);
    void ResetProjectionMatrix();
    CameraClearFlags get_clearFlags();
    void set_clearFlags(CameraClearFlags value);
    Vector3 WorldToScreenPoint(Vector3 position);
    Vector3 WorldToViewportPoint(Vector3 position);
    Vector3 ViewportToWorldPoint(Vector3 position);
    Vector3 ScreenToWorldPoint(Vector3 position);
    Vector3 ScreenToViewportPoint(Vector3 position);
    Ray ScreenPointToRay(Vector3 position);
    static ScriptRef<Camera> get_main();
    static int32_t get_allCamerasCount();
    // Screen cameras first, then those drawing into textures; a short array raises.
    static int32_t GetAllCameras(const ScriptRef<ScriptArrayOf<ScriptRef<Camera>>>& cameras);
    static ScriptRef<Camera> get_mainCamera() { return get_main(); }
    void Render();
    void RenderWithShader(const ScriptRef<Shader>& shader, const ScriptRef<ScriptString>& replacementTag);
    DepthTextureMode get_depthTextureMode();
    void set_depthTextureMode(DepthTextureMode value);
};

}  // namespace OrvexEngine
