// Internal calls of the managed GL class: immediate-mode primitives, the device matrices,
// clearing and back-face reversal. Saving and restoring the matrices is the matrix stacks'.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/DeviceMatrixScope.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/Graphics/ClearTarget.h"
#include "Runtime/Mono/ScriptingExceptions.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

namespace { namespace ORVEX_FILE_ID {

// The device primitive of a script's mode number, -1 for a number that names none.
int PrimitiveOfMode(int mode) {
    // Only these four numbers are accepted. Any other, such as 0 or 2, yields -1, which Begin
    // turns into an exception.
    switch (mode) {
        case 1: return kPrimitiveLines;
        case 4: return kPrimitiveTriangles;
        case 5: return kPrimitiveTriangleStripDeprecated;
        case 7: return kPrimitiveQuads;
        default: return -1;
    }
}

}}  // namespace ::ORVEX_FILE_ID

ORVEX_INTERNAL_CALL("OrvexEngine.GL::Vertex3", void, (float x, float y, float z)) { GetGfxDevice().ImmediateVertex(x, y, z); }
// A script gives two coordinates while the device takes three, so the third is fixed at 0.
ORVEX_INTERNAL_CALL("OrvexEngine.GL::TexCoord2", void, (float x, float y)) { GetGfxDevice().ImmediateTexCoord(x, y, 0.0f); }
ORVEX_INTERNAL_CALL("OrvexEngine.GL::MultiTexCoord2", void, (int32_t unit, float x, float y)) {
    GetGfxDevice().ImmediateMultiTexCoord(unit, x, y, 0.0f);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GL::Begin", void, (int32_t mode)) {
    const int primitive = ORVEX_FILE_ID::PrimitiveOfMode(mode);
    // Checked before the device is called, so the -1 marker isn't meant to reach ImmediateBegin.
    if (primitive < 0) RaiseOrvexException("Invalid mode for GL.Begin");
    GetGfxDevice().ImmediateBegin(primitive);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GL::End", void, ()) { GetGfxDevice().ImmediateEnd(); }
// Uses the same depth range as LoadPixelOrtho, so geometry at z = 0 lies inside it. The view
// matrix is replaced as well, and nothing is saved here.
ORVEX_INTERNAL_CALL("OrvexEngine.GL::LoadOrtho", void, ()) { LoadFullScreenOrtho(-1.0f, 100.0f); }
// Replaces the projection alone; the view and world matrices stay as they are.
ORVEX_INTERNAL_CALL("OrvexEngine.GL::INTERNAL_CALL_LoadProjectionMatrix", void, (Matrix4x4f * matrix)) {
    GetGfxDevice().SetProjectionMatrix(*matrix);
}
// Resets only the view matrix, so a projection loaded earlier remains in force.
ORVEX_INTERNAL_CALL("OrvexEngine.GL::LoadIdentity", void, ()) {
    Matrix4x4f identity;
    identity.SetIdentity();
    GetGfxDevice().SetViewMatrix(identity.m_Data);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GL::SetRevertBackfacing", void, (bool revert)) { GetGfxDevice().SetRevertBackfacing(revert); }
// Depth goes with stencil, which is cleared to 0.
ORVEX_INTERNAL_CALL("OrvexEngine.GL::INTERNAL_CALL_Internal_Clear", void,
                    (bool clearDepth, bool clearColor, ColorRGBAf* color, float depth)) {
    // Clearing depth alone sets the depth and stencil bits, clearing colour alone sets just the
    // colour bit, and two false arguments give 0.
    const uint32_t flags = (clearColor ? uint32_t(kGfxClearColor) : 0u) | (clearDepth ? uint32_t(kGfxClearDepth | kGfxClearStencil) : 0u);
    // The colour is read even when clearColor is false, so the pointer has to be valid in both
    // cases.
    const float rgba[4] = {color->r, color->g, color->b, color->a};
    ClearTarget(flags, rgba, depth, 0);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GL::ClearWithSkybox", void, (bool clearDepth, ScriptObject* camera)) {
    // The camera is the one the script passes, not the render manager's current one.
    Camera::ClearWithSkybox(clearDepth, ScriptingObjectToObject<Camera>(camera));
}
