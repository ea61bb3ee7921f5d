// One batch of a panel's geometry as something the engine draws: a mesh filter and renderer on
// an object of its own, two meshes used in turn, quad indices, and the clipping and depth-only
// materials generated from the batch's material.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Color32.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Managed/UIToolkit/UIList.h"

namespace OrvexEngine { class Material; class Mesh; class MeshFilter; class MeshRenderer; class Transform; }

namespace UIToolkit {

class UIDrawCall final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UIDrawCall);
public:
    using Vector2 = OrvexEngine::Vector2;
    using Vector3 = OrvexEngine::Vector3;
    using Vector4 = OrvexEngine::Vector4;
    using Color32 = OrvexEngine::Color32;

    enum class Clipping : int32_t { None = 0, HardClip = 1, AlphaClip = 2, SoftClip = 3 };

    // The shader-name suffixes of the clipping variants and the depth-only shader's name.
    static constexpr const char* kAlphaClipSuffix = " (AlphaClip)";
    static constexpr const char* kSoftClipSuffix = " (SoftClip)";
    static constexpr const char* kDepthShaderName = "Unlit/Depth Cutout";

    void ctor();

    bool get_depthPass();
    void set_depthPass(bool value);
    ScriptRef<OrvexEngine::Transform> get_cachedTransform();
    ScriptRef<OrvexEngine::Material> get_material();
    void set_material(const ScriptRef<OrvexEngine::Material>& value);
    int32_t get_triangleCount();
    bool get_isClipped();
    Clipping get_clipping();
    void set_clipping(Clipping value);
    Vector4 get_clipRange();
    void set_clipRange(Vector4 value);
    Vector2 get_clipSoftness();
    void set_clipSoftness(Vector2 value);

    // Normals and tangents may be absent.
    void Set(const ScriptRef<UIList<Vector3>>& verts, const ScriptRef<UIList<Vector3>>& norms,
             const ScriptRef<UIList<Vector4>>& tans, const ScriptRef<UIList<Vector2>>& uvs,
             const ScriptRef<UIList<Color32>>& cols);

    void OnWillRenderObject();
    void OnDestroy();

private:
    ScriptRef<OrvexEngine::Transform> cachedTransform;
    ScriptRef<OrvexEngine::Material> material;
    ScriptRef<OrvexEngine::Mesh> meshA;
    ScriptRef<OrvexEngine::Mesh> meshB;
    ScriptRef<OrvexEngine::MeshFilter> filter;
    ScriptRef<OrvexEngine::MeshRenderer> meshRenderer;
    ScriptRef<OrvexEngine::Material> clippedMaterial;
    ScriptRef<OrvexEngine::Material> depthMaterial;
    ScriptRef<ScriptArrayOf<int32_t>> indices;
    Clipping clipping;
    Vector4 clipRange;
    Vector2 clipSoftness;
    bool depthPass;
    bool materialsDirty;
    bool useMeshA;

    ScriptRef<OrvexEngine::Mesh> GetMesh(bool& rebuildIndices, int32_t vertexCount);
    void UpdateMaterials();
    void ClearFilterMesh();
};

}  // namespace UIToolkit
