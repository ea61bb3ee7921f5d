/*
 * Gives scripts immediate-mode drawing by handing their calls to the native engine; no drawing
 * state is kept on this side. A primitive is opened by Begin, fed through the coordinate calls and
 * closed by End, and a PushMatrix is undone by a PopMatrix. The registration at the end makes the
 * functions visible to scripts.
 */
#include "Managed/OrvexEngine/GL.h"

#include "Managed/OrvexEngine/Camera.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

void GL::Vertex3(float x, float y, float z) { ORVEX_ICALL("OrvexEngine.GL::Vertex3", void(float, float, float))(x, y, z); }
void GL::TexCoord2(float x, float y) { ORVEX_ICALL("OrvexEngine.GL::TexCoord2", void(float, float))(x, y); }
void GL::MultiTexCoord2(int32_t unit, float x, float y) {
    ORVEX_ICALL("OrvexEngine.GL::MultiTexCoord2", void(int32_t, float, float))(unit, x, y);
}
void GL::Begin(int32_t mode) { ORVEX_ICALL("OrvexEngine.GL::Begin", void(int32_t))(mode); }
void GL::End() { ORVEX_ICALL("OrvexEngine.GL::End", void())(); }
void GL::LoadOrtho() { ORVEX_ICALL("OrvexEngine.GL::LoadOrtho", void())(); }
// The matrix crosses by address. It is this function's own by-value copy, so the pointer holds
// only for the length of the call and the caller's matrix cannot be changed through it.
void GL::LoadProjectionMatrix(Matrix4x4 mat) { ORVEX_ICALL("OrvexEngine.GL::INTERNAL_CALL_LoadProjectionMatrix", void(Matrix4x4*))(&mat); }
void GL::LoadIdentity() { ORVEX_ICALL("OrvexEngine.GL::LoadIdentity", void())(); }
void GL::PushMatrix() { ORVEX_ICALL("OrvexEngine.GL::PushMatrix", void())(); }
void GL::PopMatrix() { ORVEX_ICALL("OrvexEngine.GL::PopMatrix", void())(); }
void GL::SetRevertBackfacing(bool revertBackFaces) { ORVEX_ICALL("OrvexEngine.GL::SetRevertBackfacing", void(bool))(revertBackFaces); }
// The short form clears depth to 1.0; both public forms end in Internal_Clear, the one place that
// makes the native call.
void GL::Clear(bool clearDepth, bool clearColor, Color backgroundColor) { Clear(clearDepth, clearColor, backgroundColor, 1.0f); }
void GL::Clear(bool clearDepth, bool clearColor, Color backgroundColor, float depth) {
    Internal_Clear(clearDepth, clearColor, backgroundColor, depth);
}
void GL::Internal_Clear(bool clearDepth, bool clearColor, Color backgroundColor, float depth) {
    ORVEX_ICALL("OrvexEngine.GL::INTERNAL_CALL_Internal_Clear", void(bool, bool, Color*, float))(clearDepth, clearColor, &backgroundColor,
                                                                                              depth);
}
// Declared with a forward-declared Camera in the header, so the full type has to be included here
// before its object handle can be taken.
void GL::ClearWithSkybox(bool clearDepth, const ScriptRef<Camera>& camera) {
    ORVEX_ICALL("OrvexEngine.GL::ClearWithSkybox", void(bool, ScriptObject*))(clearDepth, camera.Object());
}

}  // namespace OrvexEngine

// Clear has two overloads, so each is picked by its full signature; the braces hold the parameter
// names given to the runtime, one per argument.
ORVEX_REGISTER(OrvexEngine::GL, kEngineImage, "OrvexEngine", "GL") {
    using namespace OrvexEngine;
    c.method(ORVEX_STATIC_METHOD(Public, Vertex3), {"x", "y", "z"})
     .method(ORVEX_STATIC_METHOD(Public, TexCoord2), {"x", "y"})
     .method(ORVEX_STATIC_METHOD(Public, MultiTexCoord2), {"unit", "x", "y"})
     .method(ORVEX_STATIC_METHOD(Public, Begin), {"mode"})
     .method(ORVEX_STATIC_METHOD(Public, End))
     .method(ORVEX_STATIC_METHOD(Public, LoadOrtho))
     .method(ORVEX_STATIC_METHOD(Public, LoadProjectionMatrix), {"mat"})
     .method(ORVEX_STATIC_METHOD(Public, LoadIdentity))
     .method(ORVEX_STATIC_METHOD(Public, PushMatrix))
     .method(ORVEX_STATIC_METHOD(Public, PopMatrix))
     .method(ORVEX_STATIC_METHOD(Public, SetRevertBackfacing), {"revertBackFaces"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Clear, void(bool, bool, Color)), {"clearDepth", "clearColor", "backgroundColor"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Clear, void(bool, bool, Color, float)),
             {"clearDepth", "clearColor", "backgroundColor", "depth"})
     .method(ORVEX_STATIC_METHOD(Private, Internal_Clear), {"clearDepth", "clearColor", "backgroundColor", "depth"})
     .method(ORVEX_STATIC_METHOD(Public, ClearWithSkybox), {"clearDepth", "camera"});
}
