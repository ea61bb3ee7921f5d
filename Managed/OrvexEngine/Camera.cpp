/*
 * Forwards the managed camera's members to engine internal calls and registers the class and its
 * three enums with the script runtime. Scalars and enums travel by value through the local Get and
 * Set templates, structs through GetValue and SetValue, and point conversions through Convert.
 * Members that take or return references, or are static, unwrap and wrap the objects around the
 * call. No camera state is held on this side, so each read asks the engine again. The string in
 * each call picks the engine function, and the registration table at the end decides what scripts
 * can see.
 */
#include "Managed/OrvexEngine/Camera.h"

#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/InternalCallForms.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace { namespace ORVEX_FILE_ID {

using Orvex::Script::LiteralText;

// Name is a template argument, so each pair of type and name has its own instantiation with its
// own call. The function type is spelled from T, so T must be exactly what the engine function
// returns; the name string does not let the compiler check it.
template <class T, LiteralText Name> T Get(ScriptObject* self) { return ORVEX_ICALL(Name, T(ScriptObject*))(self); }
// Passes the value itself, not its address, which suits the floats, bools, masks and enums used
// below. A struct property goes through SetValue instead.
template <class T, LiteralText Name> void Set(ScriptObject* self, T value) { ORVEX_ICALL(Name, void(ScriptObject*, T))(self, value); }
// The engine takes the point by address. position is this function's own copy, so the pointer
// stays valid for the whole call and a write through it would not reach the caller's vector. R
// comes back as a plain return value, not through an out pointer.
template <class R, LiteralText Name> R Convert(ScriptObject* self, OrvexEngine::Vector3 position) {
    return ORVEX_ICALL(Name, R(ScriptObject*, OrvexEngine::Vector3*))(self, &position);
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

using namespace InternalCallForms;
using ORVEX_FILE_ID::Get;
using ORVEX_FILE_ID::Set;

// viewAngle in the header forwards to this pair, so a change here shows under both names.
float Camera::get_fieldOfView() { return Get<float, "OrvexEngine.Camera::get_fieldOfView">(this); }
void Camera::set_fieldOfView(float value) { Set<float, "OrvexEngine.Camera::set_fieldOfView">(this, value); }
// nearDistance and farDistance read through this getter and get_farClipPlane, but have no setters
// of their own.
float Camera::get_nearClipPlane() { return Get<float, "OrvexEngine.Camera::get_nearClipPlane">(this); }
void Camera::set_nearClipPlane(float value) { Set<float, "OrvexEngine.Camera::set_nearClipPlane">(this, value); }
float Camera::get_farClipPlane() { return Get<float, "OrvexEngine.Camera::get_farClipPlane">(this); }
void Camera::set_farClipPlane(float value) { Set<float, "OrvexEngine.Camera::set_farClipPlane">(this, value); }
// Write-only: there is no getter, so a script cannot ask which path was set.
void Camera::set_renderingPath(RenderingPath value) { Set<RenderingPath, "OrvexEngine.Camera::set_renderingPath">(this, value); }
float Camera::get_orthographicSize() { return Get<float, "OrvexEngine.Camera::get_orthographicSize">(this); }
void Camera::set_orthographicSize(float value) { Set<float, "OrvexEngine.Camera::set_orthographicSize">(this, value); }
bool Camera::get_orthographic() { return Get<bool, "OrvexEngine.Camera::get_orthographic">(this); }
void Camera::set_orthographic(bool value) { Set<bool, "OrvexEngine.Camera::set_orthographic">(this, value); }
float Camera::get_depth() { return Get<float, "OrvexEngine.Camera::get_depth">(this); }
void Camera::set_depth(float value) { Set<float, "OrvexEngine.Camera::set_depth">(this, value); }
float Camera::get_aspect() { return Get<float, "OrvexEngine.Camera::get_aspect">(this); }
// Masks are bit patterns carried in a signed integer, so one with all 32 bits set reads as -1, not
// as a large positive number.
int32_t Camera::get_cullingMask() { return Get<int32_t, "OrvexEngine.Camera::get_cullingMask">(this); }
void Camera::set_cullingMask(int32_t value) { Set<int32_t, "OrvexEngine.Camera::set_cullingMask">(this, value); }
int32_t Camera::get_eventMask() { return Get<int32_t, "OrvexEngine.Camera::get_eventMask">(this); }
void Camera::set_eventMask(int32_t value) { Set<int32_t, "OrvexEngine.Camera::set_eventMask">(this, value); }
// Struct properties call entries whose names begin with INTERNAL_, while the scalar ones above use
// the bare accessor name. The string must keep that prefix even though the C++ method lacks it.
Color Camera::get_backgroundColor() { return GetValue<Color, "OrvexEngine.Camera::INTERNAL_get_backgroundColor">(this); }
void Camera::set_backgroundColor(Color value) { SetValue<Color, "OrvexEngine.Camera::INTERNAL_set_backgroundColor">(this, value); }
Rect Camera::get_rect() { return GetValue<Rect, "OrvexEngine.Camera::INTERNAL_get_rect">(this); }
void Camera::set_rect(Rect value) { SetValue<Rect, "OrvexEngine.Camera::INTERNAL_set_rect">(this, value); }
// Read-only here; the viewport is changed through set_rect.
Rect Camera::get_pixelRect() { return GetValue<Rect, "OrvexEngine.Camera::INTERNAL_get_pixelRect">(this); }
// The template argument gives the reference its static type, RenderTexture.
ScriptRef<RenderTexture> Camera::get_targetTexture() {
    return ObjectResult<RenderTexture, "OrvexEngine.Camera::get_targetTexture">(this);
}
// The engine entry takes an untyped ScriptObject pointer, so the reference is unwrapped first;
// only this method's parameter type limits the argument to a RenderTexture.
void Camera::set_targetTexture(const ScriptRef<RenderTexture>& value) {
    ORVEX_ICALL("OrvexEngine.Camera::set_targetTexture", void(ScriptObject*, ScriptObject*))(this, value.Object());
}
// The pixel sizes are floats, like the fields of a rectangle, so code that needs whole pixels has
// to convert them.
float Camera::get_pixelWidth() { return Get<float, "OrvexEngine.Camera::get_pixelWidth">(this); }
float Camera::get_pixelHeight() { return Get<float, "OrvexEngine.Camera::get_pixelHeight">(this); }
Matrix4x4 Camera::get_worldToCameraMatrix() {
    return GetValue<Matrix4x4, "OrvexEngine.Camera::INTERNAL_get_worldToCameraMatrix">(this);
}
void Camera::set_worldToCameraMatrix(Matrix4x4 value) {
    SetValue<Matrix4x4, "OrvexEngine.Camera::INTERNAL_set_worldToCameraMatrix">(this, value);
}
Matrix4x4 Camera::get_projectionMatrix() { return GetValue<Matrix4x4, "OrvexEngine.Camera::INTERNAL_get_projectionMatrix">(this); }
void Camera::set_projectionMatrix(Matrix4x4 value) {
    SetValue<Matrix4x4, "OrvexEngine.Camera::INTERNAL_set_projectionMatrix">(this, value);
}
// Undoes set_projectionMatrix. The Command form fits calls with no argument but the camera and no
// result; this entry carries the INTERNAL_CALL_ prefix, whereas Render uses its bare name.
void Camera::ResetProjectionMatrix() { Command<"OrvexEngine.Camera::INTERNAL_CALL_ResetProjectionMatrix">(this); }
CameraClearFlags Camera::get_clearFlags() { return Get<CameraClearFlags, "OrvexEngine.Camera::get_clearFlags">(this); }
void Camera::set_clearFlags(CameraClearFlags value) { Set<CameraClearFlags, "OrvexEngine.Camera::set_clearFlags">(this, value); }
// Convert is written with its namespace because the using declarations above bring in only Get and
// Set. The conversions down to ScreenPointToRay differ just in result type and entry name, so a
// wrong string would still compile and quietly convert between the wrong spaces.
Vector3 Camera::WorldToScreenPoint(Vector3 position) {
    return ORVEX_FILE_ID::Convert<Vector3, "OrvexEngine.Camera::INTERNAL_CALL_WorldToScreenPoint">(this, position);
}
Vector3 Camera::WorldToViewportPoint(Vector3 position) {
    return ORVEX_FILE_ID::Convert<Vector3, "OrvexEngine.Camera::INTERNAL_CALL_WorldToViewportPoint">(this, position);
}
Vector3 Camera::ViewportToWorldPoint(Vector3 position) {
    return ORVEX_FILE_ID::Convert<Vector3, "OrvexEngine.Camera::INTERNAL_CALL_ViewportToWorldPoint">(this, position);
}
Vector3 Camera::ScreenToWorldPoint(Vector3 position) {
    return ORVEX_FILE_ID::Convert<Vector3, "OrvexEngine.Camera::INTERNAL_CALL_ScreenToWorldPoint">(this, position);
}
Vector3 Camera::ScreenToViewportPoint(Vector3 position) {
    return ORVEX_FILE_ID::Convert<Vector3, "OrvexEngine.Camera::INTERNAL_CALL_ScreenToViewportPoint">(this, position);
}
// The one conversion that yields a Ray, so R must be Ray here to match the engine's return type.
Ray Camera::ScreenPointToRay(Vector3 position) {
    return ORVEX_FILE_ID::Convert<Ray, "OrvexEngine.Camera::INTERNAL_CALL_ScreenPointToRay">(this, position);
}
// Static, so the call passes no camera. The engine returns an untyped object, which FromObject
// turns into a Camera reference; get_mainCamera in the header forwards here.
ScriptRef<Camera> Camera::get_main() {
    return ScriptRef<Camera>::FromObject(ORVEX_ICALL("OrvexEngine.Camera::get_main", ScriptObject*())());
}
// A script can read this first to size the array it hands to GetAllCameras, which raises when the
// array is too short.
int32_t Camera::get_allCamerasCount() { return ORVEX_ICALL("OrvexEngine.Camera::get_allCamerasCount", int32_t())(); }
// The caller owns the array and the engine fills it in place. The engine's signature takes the
// untyped ScriptArray, hence the reinterpret_cast; it is unchecked and relies on ScriptArrayOf
// having the same object layout as ScriptArray.
int32_t Camera::GetAllCameras(const ScriptRef<ScriptArrayOf<ScriptRef<Camera>>>& cameras) {
    return ORVEX_ICALL("OrvexEngine.Camera::GetAllCameras", int32_t(ScriptArray*))(reinterpret_cast<ScriptArray*>(cameras.Get()));
}
void Camera::Render() { Command<"OrvexEngine.Camera::Render">(this); }
// The shader is passed as a ScriptObject and the tag as a ScriptString, in the order of the
// function type; both must keep matching the engine's signature.
void Camera::RenderWithShader(const ScriptRef<Shader>& shader, const ScriptRef<ScriptString>& replacementTag) {
    ORVEX_ICALL("OrvexEngine.Camera::RenderWithShader", void(ScriptObject*, ScriptObject*, ScriptString*))(
        this, shader.Object(), replacementTag.Get());
}
// The value is a set of bits, so Depth and DepthNormals together travel as 1 | 2 = 3, a value with
// no named constant.
DepthTextureMode Camera::get_depthTextureMode() { return Get<DepthTextureMode, "OrvexEngine.Camera::get_depthTextureMode">(this); }
void Camera::set_depthTextureMode(DepthTextureMode value) {
    Set<DepthTextureMode, "OrvexEngine.Camera::set_depthTextureMode">(this, value);
}

}  // namespace OrvexEngine

// Scripts see the numbers given here, not the C++ enum. Nothing ties the two together, so a value
// changed in the header must be changed here as well.
ORVEX_REGISTER(OrvexEngine::RenderingPath, kEngineImage, "OrvexEngine", "RenderingPath") {
    c.constant("UsePlayerSettings", -1).constant("VertexLit", 0).constant("Forward", 1).constant("DeferredLighting", 2);
}
ORVEX_REGISTER(OrvexEngine::CameraClearFlags, kEngineImage, "OrvexEngine", "CameraClearFlags") {
    // Numbering starts at 1, so a zeroed CameraClearFlags matches none of these names.
    c.constant("Skybox", 1).constant("SolidColor", 2).constant("Depth", 3).constant("Nothing", 4);
}
ORVEX_REGISTER(OrvexEngine::DepthTextureMode, kEngineImage, "OrvexEngine", "DepthTextureMode") {
    c.constant("None", 0).constant("Depth", 1).constant("DepthNormals", 2);
}
ORVEX_REGISTER(OrvexEngine::Camera, kEngineImage, "OrvexEngine", "Camera") {
    // kNoAccessor marks the missing half of a property: in the getter's place it makes the
    // property write-only, as with renderingPath, and in the setter's place read-only, as with
    // aspect. Members without a camera, such as main and GetAllCameras, must use
    // ORVEX_STATIC_METHOD. The second names, such as viewAngle and mainCamera, are registered as
    // properties of their own.
    c.property("viewAngle", ORVEX_METHOD(Public, get_viewAngle), ORVEX_METHOD(Public, set_viewAngle))
     .property("nearDistance", ORVEX_METHOD(Public, get_nearDistance), kNoAccessor)
     .property("farDistance", ORVEX_METHOD(Public, get_farDistance), kNoAccessor)
     .property("fieldOfView", ORVEX_METHOD(Public, get_fieldOfView), ORVEX_METHOD(Public, set_fieldOfView))
     .property("nearClipPlane", ORVEX_METHOD(Public, get_nearClipPlane), ORVEX_METHOD(Public, set_nearClipPlane))
     .property("farClipPlane", ORVEX_METHOD(Public, get_farClipPlane), ORVEX_METHOD(Public, set_farClipPlane))
     .property("renderingPath", kNoAccessor, ORVEX_METHOD(Public, set_renderingPath))
     .property("orthographicSize", ORVEX_METHOD(Public, get_orthographicSize), ORVEX_METHOD(Public, set_orthographicSize))
     .property("orthographic", ORVEX_METHOD(Public, get_orthographic), ORVEX_METHOD(Public, set_orthographic))
     .property("orthographicMode", ORVEX_METHOD(Public, get_orthographicMode), kNoAccessor)
     .property("depth", ORVEX_METHOD(Public, get_depth), ORVEX_METHOD(Public, set_depth))
     .property("aspect", ORVEX_METHOD(Public, get_aspect), kNoAccessor)
     .property("cullingMask", ORVEX_METHOD(Public, get_cullingMask), ORVEX_METHOD(Public, set_cullingMask))
     .property("eventMask", ORVEX_METHOD(Public, get_eventMask), ORVEX_METHOD(Public, set_eventMask))
     .property("backgroundColor", ORVEX_METHOD(Public, get_backgroundColor), ORVEX_METHOD(Public, set_backgroundColor))
     .property("rect", ORVEX_METHOD(Public, get_rect), ORVEX_METHOD(Public, set_rect))
     .property("pixelRect", ORVEX_METHOD(Public, get_pixelRect), kNoAccessor)
     .property("targetTexture", ORVEX_METHOD(Public, get_targetTexture), ORVEX_METHOD(Public, set_targetTexture))
     .property("pixelWidth", ORVEX_METHOD(Public, get_pixelWidth), kNoAccessor)
     .property("pixelHeight", ORVEX_METHOD(Public, get_pixelHeight), kNoAccessor)
     .property("worldToCameraMatrix", ORVEX_METHOD(Public, get_worldToCameraMatrix), ORVEX_METHOD(Public, set_worldToCameraMatrix))
     .property("projectionMatrix", ORVEX_METHOD(Public, get_projectionMatrix), ORVEX_METHOD(Public, set_projectionMatrix))
     .method(ORVEX_METHOD(Public, ResetProjectionMatrix))
     .property("clearFlags", ORVEX_METHOD(Public, get_clearFlags), ORVEX_METHOD(Public, set_clearFlags))
     .method(ORVEX_METHOD(Public, WorldToScreenPoint), {"position"})
     .method(ORVEX_METHOD(Public, WorldToViewportPoint), {"position"})
     .method(ORVEX_METHOD(Public, ViewportToWorldPoint), {"position"})
     .method(ORVEX_METHOD(Public, ScreenToWorldPoint), {"position"})
     .method(ORVEX_METHOD(Public, ScreenToViewportPoint), {"position"})
     .method(ORVEX_METHOD(Public, ScreenPointToRay), {"position"})
     .property("main", ORVEX_STATIC_METHOD(Public, get_main), kNoAccessor)
     .property("allCamerasCount", ORVEX_STATIC_METHOD(Public, get_allCamerasCount), kNoAccessor)
     .method(ORVEX_STATIC_METHOD(Public, GetAllCameras), {"cameras"})
     .property("mainCamera", ORVEX_STATIC_METHOD(Public, get_mainCamera), kNoAccessor)
     .method(ORVEX_METHOD(Public, Render))
     .method(ORVEX_METHOD(Public, RenderWithShader), {"shader", "replacementTag"})
     .property("depthTextureMode", ORVEX_METHOD(Public, get_depthTextureMode), ORVEX_METHOD(Public, set_depthTextureMode));
}
