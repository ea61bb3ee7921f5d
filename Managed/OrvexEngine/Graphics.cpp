/*
 * Forwards immediate drawing and image blits from scripts to the engine through internal calls
 * bound by registered name. The short overloads fill in defaults and pass on to the longest one,
 * which hands over to a private Internal_ method that makes the call. References are unwrapped to
 * plain object pointers on the way, and no state is kept here. The registration at the end
 * publishes the same methods to scripts.
 */
#include "Managed/OrvexEngine/Graphics.h"

#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine {

// The index -1 stands for every submesh and is passed down to the engine as it is, not resolved
// here.
void Graphics::DrawMeshNow(const ScriptRef<Mesh>& mesh, Matrix4x4 matrix) { DrawMeshNow(mesh, matrix, -1); }
void Graphics::DrawMeshNow(const ScriptRef<Mesh>& mesh, Matrix4x4 matrix, int32_t materialIndex) {
    Internal_DrawMeshNow2(mesh, matrix, materialIndex);
}
void Graphics::Internal_DrawMeshNow2(const ScriptRef<Mesh>& mesh, Matrix4x4 matrix, int32_t materialIndex) {
    // The matrix goes by address because the call's signature takes a pointer. It is this method's
    // own copy, valid only until the call returns, so the caller's matrix cannot be changed
    // through it.
    ORVEX_ICALL("OrvexEngine.Graphics::INTERNAL_CALL_Internal_DrawMeshNow2", void(ScriptObject*, Matrix4x4*, int32_t))(
        mesh.Object(), &matrix, materialIndex);
}
// Unlike the matrix above, this is the caller's own structure, passed by address without a copy,
// so its layout must match what the engine reads.
void Graphics::DrawTexture(InternalDrawTextureArguments& arguments) {
    ORVEX_ICALL("OrvexEngine.Graphics::DrawTexture", void(InternalDrawTextureArguments*))(&arguments);
}
// This overload has an internal call of its own and does not pass through Internal_BlitMaterial.
void Graphics::Blit(const ScriptRef<Texture>& source, const ScriptRef<RenderTexture>& dest) {
    ORVEX_ICALL("OrvexEngine.Graphics::Blit", void(ScriptObject*, ScriptObject*))(source.Object(), dest.Object());
}
// Pass -1 asks for all the material's passes, so this equals the four-argument form with -1.
void Graphics::Blit(const ScriptRef<Texture>& source, const ScriptRef<RenderTexture>& dest, const ScriptRef<Material>& mat) {
    Blit(source, dest, mat, -1);
}
void Graphics::Blit(const ScriptRef<Texture>& source, const ScriptRef<RenderTexture>& dest, const ScriptRef<Material>& mat,
                    int32_t pass) {
    // The last argument is setRT, which is true for both public material overloads; only a direct
    // call of the private method can give false.
    Internal_BlitMaterial(source, dest, mat, pass, true);
}
void Graphics::Internal_BlitMaterial(const ScriptRef<Texture>& source, const ScriptRef<RenderTexture>& dest,
                                     const ScriptRef<Material>& mat, int32_t pass, bool setRT) {
    ORVEX_ICALL("OrvexEngine.Graphics::Internal_BlitMaterial", void(ScriptObject*, ScriptObject*, ScriptObject*, int32_t, bool))(
        source.Object(), dest.Object(), mat.Object(), pass, setRT);
}
void Graphics::BlitMultiTap(const ScriptRef<Texture>& source, const ScriptRef<RenderTexture>& dest,
                            const ScriptRef<Material>& mat, const ScriptRef<ScriptArrayOf<Vector2>>& offsets) {
    // The registered name has an Internal_ prefix that the method lacks. The typed array is handed
    // over as the untyped ScriptArray the call expects, so the cast depends on both naming the
    // same object.
    ORVEX_ICALL("OrvexEngine.Graphics::Internal_BlitMultiTap", void(ScriptObject*, ScriptObject*, ScriptObject*, ScriptArray*))(
        source.Object(), dest.Object(), mat.Object(), reinterpret_cast<ScriptArray*>(offsets.Get()));
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::Graphics, kEngineImage, "OrvexEngine", "Graphics") {
    using namespace OrvexEngine;
    using TextureRef = const ScriptRef<Texture>&;
    using TargetRef = const ScriptRef<RenderTexture>&;
    using MaterialRef = const ScriptRef<Material>&;
    // An overloaded name needs its full signature here to pick one function; names with a single
    // form use the plain macro. Changing a signature above means changing it here too.
    c.method(ORVEX_STATIC_OVERLOAD(Public, DrawMeshNow, void(const ScriptRef<Mesh>&, Matrix4x4)), {"mesh", "matrix"})
     .method(ORVEX_STATIC_OVERLOAD(Public, DrawMeshNow, void(const ScriptRef<Mesh>&, Matrix4x4, int32_t)),
             {"mesh", "matrix", "materialIndex"})
     .method(ORVEX_STATIC_METHOD(Private, Internal_DrawMeshNow2), {"mesh", "matrix", "materialIndex"})
     .method(ORVEX_STATIC_METHOD(Public, DrawTexture), {"arguments"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Blit, void(TextureRef, TargetRef)), {"source", "dest"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Blit, void(TextureRef, TargetRef, MaterialRef)), {"source", "dest", "mat"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Blit, void(TextureRef, TargetRef, MaterialRef, int32_t)), {"source", "dest", "mat", "pass"})
     .method(ORVEX_STATIC_METHOD(Private, Internal_BlitMaterial), {"source", "dest", "mat", "pass", "setRT"})
     .method(ORVEX_STATIC_METHOD(Public, BlitMultiTap), {"source", "dest", "mat", "offsets"});
}
