// Immediate-mode drawing into the current render target: primitives built vertex by vertex
// between Begin and End with the pass a script set, the device matrices with a save and restore
// stack, clearing and back-face reversal.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine {

class Camera;

class GL final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(GL);
public:
    static void Vertex3(float x, float y, float z);
    static void TexCoord2(float x, float y);
    // Units 8 and above are refused by the device.
    static void MultiTexCoord2(int32_t unit, float x, float y);
    // 1 lines, 4 triangles, 5 triangle strip, 7 quads; any other mode raises.
    static void Begin(int32_t mode);
    static void End();
    static void LoadOrtho();
    static void LoadProjectionMatrix(Matrix4x4 mat);
    static void LoadIdentity();
    // Fifteen saves nest; the sixteenth is logged and saves nothing.
    static void PushMatrix();
    static void PopMatrix();
    static void SetRevertBackfacing(bool revertBackFaces);
    static void Clear(bool clearDepth, bool clearColor, Color backgroundColor);
    static void Clear(bool clearDepth, bool clearColor, Color backgroundColor, float depth);
    static void ClearWithSkybox(bool clearDepth, const ScriptRef<Camera>& camera);

private:
    static void Internal_Clear(bool clearDepth, bool clearColor, Color backgroundColor, float depth);
};

}  // namespace OrvexEngine
