// Drawing outside the renderers: a mesh with the pass a script set, a GUI texture quad, and the
// image blits that camera image effects use.
#pragma once
#include "Managed/OrvexEngine/InternalDrawTextureArguments.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

template <class E> class ScriptArrayOf;

namespace OrvexEngine {

class Material;
class Mesh;
class RenderTexture;
class Texture;

class Graphics final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Graphics);
public:
    // Every submesh, with the pass of the last successful Material.SetPass.
    static void DrawMeshNow(const ScriptRef<Mesh>& mesh, Matrix4x4 matrix);
    static void DrawMeshNow(const ScriptRef<Mesh>& mesh, Matrix4x4 matrix, int32_t materialIndex);
    static void DrawTexture(InternalDrawTextureArguments& arguments);
    // Through the built-in copy material, every pass, into `dest` (null: the screen).
    static void Blit(const ScriptRef<Texture>& source, const ScriptRef<RenderTexture>& dest);
    static void Blit(const ScriptRef<Texture>& source, const ScriptRef<RenderTexture>& dest, const ScriptRef<Material>& mat);
    // Pass -1 draws every pass in order.
    static void Blit(const ScriptRef<Texture>& source, const ScriptRef<RenderTexture>& dest, const ScriptRef<Material>& mat,
                     int32_t pass);
    // One texture coordinate set per offset, in source texels.
    static void BlitMultiTap(const ScriptRef<Texture>& source, const ScriptRef<RenderTexture>& dest,
                             const ScriptRef<Material>& mat, const ScriptRef<ScriptArrayOf<Vector2>>& offsets);

private:
    static void Internal_DrawMeshNow2(const ScriptRef<Mesh>& mesh, Matrix4x4 matrix, int32_t materialIndex);
    static void Internal_BlitMaterial(const ScriptRef<Texture>& source, const ScriptRef<RenderTexture>& dest,
                                      const ScriptRef<Material>& mat, int32_t pass, bool setRT);
};

}  // namespace OrvexEngine
