// Internal calls of the managed Graphics class: a mesh drawn with the pass a script set, and the
// image blits.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Runtime/Camera/ImageBlit.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Graphics/ImmediateMeshDrawing.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Mono/ScriptingArrays.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Shaders/ImmediatePassState.h"
#include "Runtime/Shaders/Material.h"

// Internal_BlitMultiTap reads the managed array's elements in place as Vector2f. Any padding would
// misplace every offset after the first.
static_assert(sizeof(Vector2f) == 2 * sizeof(float), "a managed Vector2 is x and y");

// Nothing is resolved before a pass was set.
ORVEX_INTERNAL_CALL("OrvexEngine.Graphics::INTERNAL_CALL_Internal_DrawMeshNow2", void,
                    (ScriptObject * mesh, Matrix4x4f* matrix, int32_t subMeshIndex)) {
    // The channels are asked for only once a pass shader is there; a missing shader and missing
    // channels end in the same error.
    const ChannelBindingSet* channels = GetImmediatePassShader() ? GetImmediatePassChannels() : nullptr;
    if (channels == nullptr) {
        // The error is logged and the call returns, so the script carries on without the mesh.
        ErrorString("DrawMesh requires material.SetPass before!");
        return;
    }
    // The mesh is dereferenced here, so the throwing conversion is used. It runs after the pass
    // check, so without a pass even a null mesh gives only the logged error.
    DrawMeshNow(*channels, *ScriptingObjectToObjectOrThrow<Mesh>(mesh), *matrix, subMeshIndex);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Graphics::Blit", void, (ScriptObject * source, ScriptObject* dest)) {
    Blit(ScriptingObjectToObject<Texture>(source), ScriptingObjectToObject<RenderTexture>(dest));
}
ORVEX_INTERNAL_CALL("OrvexEngine.Graphics::Internal_BlitMaterial", void,
                    (ScriptObject * source, ScriptObject* dest, ScriptObject* material, int32_t pass, bool setTarget)) {
    Material* blitMaterial = ScriptingObjectToObject<Material>(material);
    // BlitWithMaterial takes the material by reference, so null has to be ruled out first. The
    // source and destination go on as pointers, unchecked.
    if (blitMaterial == nullptr) {
        ErrorString("Graphics.Blit: material is null");
        return;
    }
    BlitWithMaterial(ScriptingObjectToObject<Texture>(source), ScriptingObjectToObject<RenderTexture>(dest), *blitMaterial, pass,
                     setTarget);
}
// A null offsets array counts as no offsets.
ORVEX_INTERNAL_CALL("OrvexEngine.Graphics::Internal_BlitMultiTap", void,
                    (ScriptObject * source, ScriptObject* dest, ScriptObject* material, ScriptArray* offsets)) {
    Material* blitMaterial = ScriptingObjectToObject<Material>(material);
    if (blitMaterial == nullptr) {
        ErrorString("Graphics.BlitMultiTap: material is null");
        return;
    }
    const int32_t count = offsets != nullptr ? GetScriptingArraySize(offsets) : 0;
    // The address is taken only when element 0 exists; otherwise the blit gets a count of 0 and a
    // null pointer. Four offsets give a count of 4 and a pointer to eight consecutive floats
    // inside the script's array, not a copy.
    const auto* first = count > 0 ? static_cast<const Vector2f*>(ScriptingArrayElementAddress(offsets, 0, sizeof(Vector2f))) : nullptr;
    BlitMultiTap(ScriptingObjectToObject<Texture>(source), ScriptingObjectToObject<RenderTexture>(dest), *blitMaterial, count, first);
}
