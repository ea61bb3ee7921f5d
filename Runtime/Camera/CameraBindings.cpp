// Internal calls of the managed Camera: one engine camera operation each.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Objects/TagSearch.h"
#include "Runtime/GfxDevice/Quillet/ShaderTags.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Mono/ScriptingArrays.h"
#include "Runtime/Mono/ScriptingExceptions.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingStrings.h"
#include "Runtime/Shaders/Shader.h"

namespace { namespace ORVEX_FILE_ID {

// The per-camera calls below all resolve their managed object through this one function and then
// forward to a single Camera member, so range checks, caching and render state stay in Camera. The
// result is dereferenced at once, so the conversion has to raise on a bad object rather than hand
// back null. Struct values cross the boundary through pointers and are copied, while the static
// calls read the render manager or the main-camera lookup and take no camera object.
Camera& Self(ScriptObject* self) { return *ScriptingObjectToObjectOrThrow<Camera>(self); }

// Also the size check of GetAllCameras, so it has to count the same two lists that call writes
// out. With 3 screen and 2 off-screen cameras it gives 5.
int CameraCount() {
    const RenderManager& manager = GetRenderManager();
    return int(manager.GetOffscreenCameras().size() + manager.GetScreenCameras().size());
}

// Render flags of a render from a script.
constexpr int kScriptRenderFlags = 2;

// Shared by both script render calls. The tag ID is looked up even for an empty tag, so emptiness
// travels as its own argument. The flags value 2 equals kRenderFlagSetTarget alone.
void RenderWith(Camera& camera, Shader* replacement, const std::string& tag) {
    camera.StandaloneRender(kScriptRenderFlags, replacement, Quillet::GetShaderTagID(tag), tag.empty());
}

}}  // namespace ::ORVEX_FILE_ID

ORVEX_INTERNAL_CALL("OrvexEngine.Camera::get_fieldOfView", float, (ScriptObject* self)) { return ORVEX_FILE_ID::Self(self).GetFov(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::set_fieldOfView", void, (ScriptObject* self, float value)) { ORVEX_FILE_ID::Self(self).SetFov(value); }
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::get_nearClipPlane", float, (ScriptObject* self)) { return ORVEX_FILE_ID::Self(self).GetNear(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::set_nearClipPlane", void, (ScriptObject* self, float value)) { ORVEX_FILE_ID::Self(self).SetNear(value); }
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::get_farClipPlane", float, (ScriptObject* self)) { return ORVEX_FILE_ID::Self(self).GetFar(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::set_farClipPlane", void, (ScriptObject* self, float value)) { ORVEX_FILE_ID::Self(self).SetFar(value); }
// The setting is stored as given. Its initial value, -1, is none of the RenderingPath values 0 to
// 2; Camera::GetRenderingPath is a separate query from this stored number.
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::set_renderingPath", void, (ScriptObject* self, int32_t value)) {
    ORVEX_FILE_ID::Self(self).SetRenderingPath(value);
}
// Reads the stored size whether or not the camera is orthographic at the moment.
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::get_orthographicSize", float, (ScriptObject* self)) {
    return ORVEX_FILE_ID::Self(self).GetOrthographicSize();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::set_orthographicSize", void, (ScriptObject* self, float value)) {
    ORVEX_FILE_ID::Self(self).SetOrthographicSize(value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::get_orthographic", bool, (ScriptObject* self)) { return ORVEX_FILE_ID::Self(self).GetOrthographic(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::set_orthographic", void, (ScriptObject* self, bool value)) {
    ORVEX_FILE_ID::Self(self).SetOrthographic(value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::get_depth", float, (ScriptObject* self)) { return ORVEX_FILE_ID::Self(self).GetDepth(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::set_depth", void, (ScriptObject* self, float value)) { ORVEX_FILE_ID::Self(self).SetDepth(value); }
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::get_aspect", float, (ScriptObject* self)) { return ORVEX_FILE_ID::Self(self).GetAspect(); }
// Masks are unsigned in the engine and signed in scripts; the cast keeps the bits, so the default
// 0xFFFFFFFF reads as -1.
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::get_cullingMask", int32_t, (ScriptObject* self)) { return int32_t(ORVEX_FILE_ID::Self(self).GetCullingMask()); }
// The reverse cast: -1 from a script becomes 0xFFFFFFFF, with all 32 layer bits set.
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::set_cullingMask", void, (ScriptObject* self, int32_t value)) {
    ORVEX_FILE_ID::Self(self).SetCullingMask(uint32_t(value));
}
// A field separate from the culling mask, with the same signed view of its 32 bits.
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::get_eventMask", int32_t, (ScriptObject* self)) { return int32_t(ORVEX_FILE_ID::Self(self).GetEventMask()); }
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::set_eventMask", void, (ScriptObject* self, int32_t value)) {
    ORVEX_FILE_ID::Self(self).SetEventMask(uint32_t(value));
}
// The getter returns a reference to the camera's own field, and the assignment copies it, so a
// script changing its colour has no effect until it sets it back.
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::INTERNAL_get_backgroundColor", void, (ScriptObject* self, ColorRGBAf* out)) {
    *out = ORVEX_FILE_ID::Self(self).GetBackgroundColor();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::INTERNAL_set_backgroundColor", void, (ScriptObject* self, ColorRGBAf* value)) {
    ORVEX_FILE_ID::Self(self).SetBackgroundColor(*value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::INTERNAL_get_rect", void, (ScriptObject* self, Rectf* out)) {
    *out = ORVEX_FILE_ID::Self(self).GetNormalizedViewportRect();
}
// The rectangle is in normalized units, where 0, 0, 1, 1 is the initial full view; the pixel
// rectangle below is a separate query.
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::INTERNAL_set_rect", void, (ScriptObject* self, Rectf* value)) {
    ORVEX_FILE_ID::Self(self).SetNormalizedViewportRect(*value);
}
// Passes true for a zero origin, unlike Camera::GetPixelRect, which passes false to keep the
// window offset. Swapping one for the other would change the position scripts see.
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::INTERNAL_get_pixelRect", void, (ScriptObject* self, Rectf* out)) {
    *out = ORVEX_FILE_ID::Self(self).GetScreenViewportRect(true);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::get_targetTexture", ScriptObject*, (ScriptObject* self)) {
    return ObjectToScriptingObject(ORVEX_FILE_ID::Self(self).GetTargetTexture());
}
// The texture goes through the conversion without OrThrow, unlike the camera itself, and the
// resulting pointer is handed straight to SetTargetTexture.
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::set_targetTexture", void, (ScriptObject* self, ScriptObject* value)) {
    ORVEX_FILE_ID::Self(self).SetTargetTexture(ScriptingObjectToObject<RenderTexture>(value));
}
// Taken from the same zero-origin rectangle as pixelRect, so the two agree; the value stays a
// float and is not rounded here.
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::get_pixelWidth", float, (ScriptObject* self)) {
    return ORVEX_FILE_ID::Self(self).GetScreenViewportRect(true).width;
}
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::get_pixelHeight", float, (ScriptObject* self)) {
    return ORVEX_FILE_ID::Self(self).GetScreenViewportRect(true).height;
}
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::INTERNAL_get_worldToCameraMatrix", void, (ScriptObject* self, Matrix4x4f* out)) {
    *out = ORVEX_FILE_ID::Self(self).GetWorldToCameraMatrix();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::INTERNAL_set_worldToCameraMatrix", void, (ScriptObject* self, Matrix4x4f* value)) {
    ORVEX_FILE_ID::Self(self).SetWorldToCameraMatrix(*value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::INTERNAL_get_projectionMatrix", void, (ScriptObject* self, Matrix4x4f* out)) {
    *out = ORVEX_FILE_ID::Self(self).GetProjectionMatrix();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::INTERNAL_set_projectionMatrix", void, (ScriptObject* self, Matrix4x4f* value)) {
    ORVEX_FILE_ID::Self(self).SetProjectionMatrix(*value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::INTERNAL_CALL_ResetProjectionMatrix", void, (ScriptObject* camera)) {
    ORVEX_FILE_ID::Self(camera).ResetProjectionMatrix();
}
// The values are alternatives, not bits to combine: 3 is kClearDepthOnly, not skybox plus solid
// colour.
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::get_clearFlags", int32_t, (ScriptObject* self)) { return ORVEX_FILE_ID::Self(self).GetClearFlags(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::set_clearFlags", void, (ScriptObject* self, int32_t value)) {
    ORVEX_FILE_ID::Self(self).SetClearFlags(value);
}
// The optional ok result is left at its null default, so a script gets only the point and no
// success flag.
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::INTERNAL_CALL_WorldToScreenPoint", Vector3f, (ScriptObject* camera, Vector3f* position)) {
    return ORVEX_FILE_ID::Self(camera).WorldToScreenPoint(*position);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::INTERNAL_CALL_WorldToViewportPoint", Vector3f, (ScriptObject* camera, Vector3f* position)) {
    return ORVEX_FILE_ID::Self(camera).WorldToViewportPoint(*position);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::INTERNAL_CALL_ViewportToWorldPoint", Vector3f, (ScriptObject* camera, Vector3f* position)) {
    return ORVEX_FILE_ID::Self(camera).ViewportToWorldPoint(*position);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::INTERNAL_CALL_ScreenToWorldPoint", Vector3f, (ScriptObject* camera, Vector3f* position)) {
    return ORVEX_FILE_ID::Self(camera).ScreenToWorldPoint(*position);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::INTERNAL_CALL_ScreenToViewportPoint", Vector3f, (ScriptObject* camera, Vector3f* position)) {
    return ORVEX_FILE_ID::Self(camera).ScreenToViewportPoint(*position);
}
// Returned by value as two vectors, origin first and then direction, an order the managed struct
// has to share.
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::INTERNAL_CALL_ScreenPointToRay", Ray, (ScriptObject* camera, Vector3f* position)) {
    return ORVEX_FILE_ID::Self(camera).ScreenPointToRay(*position);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::get_main", ScriptObject*, ()) { return ObjectToScriptingObject(FindMainCamera()); }
// Uses the same count as the check in GetAllCameras, so an array of this size is accepted as long
// as no camera is added in between.
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::get_allCamerasCount", int32_t, ()) { return ORVEX_FILE_ID::CameraCount(); }
// Screen cameras, then off-screen ones, each in list order; a short array raises and writes nothing.
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::GetAllCameras", int32_t, (ScriptArray * cameras)) {
    // Has to come before the size is read from the array.
    ScriptingNullCheck(cameras);
    // A larger array is fine: for 5 cameras, length 4 raises, while 5 or 8 passes. The loop below
    // has no bounds check of its own and relies on this one.
    if (GetScriptingArraySize(cameras) < ORVEX_FILE_ID::CameraCount())
        RaiseArgumentException("Passed in array to fill with cameras is to small to hold the number of cameras. Use "
                               "Camera.allCamerasCount to get the needed size.");
    const RenderManager& manager = GetRenderManager();
    // One index runs across both lists, so with 3 screen and 2 off-screen cameras the first fill
    // slots 0 to 2 and the others 3 and 4.
    int32_t written = 0;
    // Iterates over pointers, so neither list is copied.
    for (const RenderManager::CameraList* list : {&manager.GetScreenCameras(), &manager.GetOffscreenCameras()})
        for (const PPtr<Camera>& camera : *list) SetScriptingArrayElement(cameras, written++, ObjectToScriptingObject(camera.Get()));
    // Tells the caller how many slots were filled; in a longer array the rest keep their old
    // contents.
    return written;
}
// A null shader and an empty tag mean no replacement, so tagEmpty reaches StandaloneRender as
// true.
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::Render", void, (ScriptObject* self)) { ORVEX_FILE_ID::RenderWith(ORVEX_FILE_ID::Self(self), nullptr, ""); }
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::RenderWithShader", void, (ScriptObject* self, ScriptObject* shader, ScriptString* tag)) {
    // Resolved in its own statement because C++ does not fix the order in which arguments are
    // evaluated; a bad camera object thus raises before the shader and tag are converted.
    Camera& camera = ORVEX_FILE_ID::Self(self);
    ORVEX_FILE_ID::RenderWith(camera, ScriptingObjectToObject<Shader>(shader), ScriptingStringToCpp(tag));
}
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::get_depthTextureMode", int32_t, (ScriptObject* self)) {
    return int32_t(ORVEX_FILE_ID::Self(self).GetDepthTextureMode());
}
// Only stores the mode; Camera::RenderDepthTextures makes the textures during a render.
ORVEX_INTERNAL_CALL("OrvexEngine.Camera::set_depthTextureMode", void, (ScriptObject* self, int32_t value)) {
    ORVEX_FILE_ID::Self(self).SetDepthTextureMode(uint32_t(value));
}
