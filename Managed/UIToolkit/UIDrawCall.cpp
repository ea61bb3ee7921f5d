/*
 * Turns lists of quad vertices into a mesh with a renderer and keeps the materials it is drawn
 * with up to date. Set checks the lists, creates missing components, and fills whichever of two
 * meshes is next in turn, reusing the index array while the size holds. The clipping and depth
 * setters only raise a dirty flag; the materials are rebuilt at the next OnWillRenderObject, or
 * earlier when Set adds the renderer or finds the clipped copy's texture out of date. The batch's
 * material must be assigned before Set runs, since mesh names and material copies are read from
 * it.
 */
#include "Managed/UIToolkit/UIDrawCall.h"

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/MeshRenderer.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/Texture.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <string>

namespace { namespace ORVEX_FILE_ID {

// The generated meshes and materials belong to the draw call and are never saved.
constexpr auto kGeneratedFlags = OrvexEngine::HideFlags::DontSave;
const char* const kMeshAPrefix = "Mesh A for ";
const char* const kMeshBPrefix = "Mesh B for ";

// Each search resumes where the erased text stood, because the remainder has moved down to that
// index. The part must not be empty, or the loop would match the same place forever.
void RemoveAll(std::string& text, const std::string& part) {
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

void LogError(const std::string& message) {
    OrvexEngine::Debug::LogError(ScriptRef<ScriptObject>(ScriptString::FromUtf8(message).Get()));
}

}}  // namespace ::ORVEX_FILE_ID

namespace UIToolkit {

using OrvexEngine::Material;
using OrvexEngine::Mesh;
using OrvexEngine::Shader;

// The dirty flag makes the first render build the materials. Because GetMesh flips useMeshA before
// choosing, the first Set fills mesh B.
void UIDrawCall::ctor() {
    materialsDirty = true;
    useMeshA = true;
}

bool UIDrawCall::get_depthPass() { return depthPass; }

void UIDrawCall::set_depthPass(bool value) {
    if (depthPass == value) return;
    depthPass = value;
    materialsDirty = true;
}

ScriptRef<OrvexEngine::Transform> UIDrawCall::get_cachedTransform() {
    if (!IsAlive(cachedTransform)) cachedTransform = get_transform();
    return cachedTransform;
}

ScriptRef<Material> UIDrawCall::get_material() { return material; }
void UIDrawCall::set_material(const ScriptRef<Material>& value) { material = value; }

// Counts the mesh filled last. Four vertices make a quad of two triangles, so half the vertex
// count is the triangle count: 8 vertices give 4.
int32_t UIDrawCall::get_triangleCount() {
    ScriptRef<Mesh> mesh = useMeshA ? meshA : meshB;
    return IsAlive(mesh) ? mesh->get_vertexCount() >> 1 : 0;
}

// Reports whether a clipped material exists, not what was requested: after set_clipping the answer
// changes only once UpdateMaterials has run.
bool UIDrawCall::get_isClipped() { return IsAlive(clippedMaterial); }

UIDrawCall::Clipping UIDrawCall::get_clipping() { return clipping; }

void UIDrawCall::set_clipping(Clipping value) {
    // An unchanged value leaves the flag alone, so assigning the same clipping repeatedly causes
    // no material rebuild.
    if (clipping == value) return;
    clipping = value;
    materialsDirty = true;
}

UIDrawCall::Vector4 UIDrawCall::get_clipRange() { return clipRange; }
void UIDrawCall::set_clipRange(Vector4 value) { clipRange = value; }
UIDrawCall::Vector2 UIDrawCall::get_clipSoftness() { return clipSoftness; }
void UIDrawCall::set_clipSoftness(Vector2 value) { clipSoftness = value; }

// The two meshes take turns, so a mesh is never rewritten in the frame after it was drawn.
ScriptRef<Mesh> UIDrawCall::GetMesh(bool& rebuildIndices, int32_t vertexCount) {
    useMeshA = !useMeshA;
    ScriptRef<Mesh>& mesh = useMeshA ? meshA : meshB;
    if (!IsAlive(mesh)) {
        mesh = New<Mesh>();
        mesh->set_hideFlags(ORVEX_FILE_ID::kGeneratedFlags);
        mesh->set_name(ScriptString::FromUtf8((useMeshA ? ORVEX_FILE_ID::kMeshAPrefix : ORVEX_FILE_ID::kMeshBPrefix) +
                                              ToUtf8(material->get_name())));
        mesh->MarkDynamic();
        // A new mesh has no triangles, so they must be assigned even when the cached index array
        // already has the right length.
        rebuildIndices = true;
    } else if (rebuildIndices || mesh->get_vertexCount() != vertexCount) {
        // Reports back to Set that the triangles must be assigned again, since Clear drops them.
        // The two meshes can differ in size: after batches of 4, 8 and 8 vertices the index array
        // fits the third, but the mesh whose turn it is still holds 4.
        rebuildIndices = true;
        mesh->Clear();
    }
    return mesh;
}

// Empties the mesh on display, so a rejected batch draws nothing instead of stale geometry. The
// emptied mesh no longer matches the next vertex count, which makes GetMesh ask for its triangles
// again.
void UIDrawCall::ClearFilterMesh() {
    if (!IsAlive(filter)) return;
    if (ScriptRef<Mesh> shown = filter->get_sharedMesh(); IsAlive(shown)) shown->Clear();
}

void UIDrawCall::Set(const ScriptRef<UIList<Vector3>>& verts, const ScriptRef<UIList<Vector3>>& norms,
                     const ScriptRef<UIList<Vector4>>& tans, const ScriptRef<UIList<Vector2>>& uvs,
                     const ScriptRef<UIList<Color32>>& cols) {
    const int32_t count = verts->size;
    // Positions, texture coordinates and colours must run in parallel, four entries per quad.
    // Normals and tangents are not checked here.
    if (count == 0 || uvs->size != count || cols->size != count || count % 4 != 0) {
        ClearFilterMesh();
        ORVEX_FILE_ID::LogError("UIWidgets must fill the buffer with 4 vertices per quad. Found " + std::to_string(count));
        return;
    }
    if (!IsAlive(filter)) filter = GetComponent<OrvexEngine::MeshFilter>();
    if (!IsAlive(filter)) filter = get_gameObject()->AddComponent<OrvexEngine::MeshFilter>();
    if (!IsAlive(meshRenderer)) meshRenderer = GetComponent<OrvexEngine::MeshRenderer>();
    if (!IsAlive(meshRenderer)) {
        meshRenderer = get_gameObject()->AddComponent<OrvexEngine::MeshRenderer>();
        // A renderer just added has none of the batch's materials yet, so they are assigned now
        // and not left to the next render.
        UpdateMaterials();
    } else if (IsAlive(clippedMaterial) && !(clippedMaterial->get_mainTexture() == material->get_mainTexture())) {
        UpdateMaterials();
    }
    // With counts in multiples of four, the largest batch accepted is 64996 vertices.
    if (count >= 65000) {
        ClearFilterMesh();
        ORVEX_FILE_ID::LogError("Too many vertices on one panel: " + std::to_string(count));
        return;
    }
    // Six indices per quad: 8 vertices give (8 >> 1) * 3 = 12. The array depends on the count
    // alone, so it is kept while its length matches.
    const int32_t indexCount = (count >> 1) * 3;
    bool rebuildIndices = !indices || indices->GetLength() != indexCount;
    if (rebuildIndices) {
        indices = ScriptArrayOf<int32_t>::Create(indexCount);
        ScriptArrayOf<int32_t>& quads = *indices;
        for (int32_t i = 0, index = 0; i < count; i += 4) {
            // Splits the quad along its first and third corners; the second quad gets 4, 5, 6 and
            // 6, 7, 4.
            quads[index++] = i;
            quads[index++] = i + 1;
            quads[index++] = i + 2;
            quads[index++] = i + 2;
            quads[index++] = i + 3;
            quads[index++] = i;
        }
    }
    // May turn rebuildIndices on, so the triangles are decided after this call. They are also
    // assigned after the vertices they refer to.
    ScriptRef<Mesh> mesh = GetMesh(rebuildIndices, count);
    mesh->set_vertices(verts->ToArray());
    if (norms) mesh->set_normals(norms->ToArray());
    if (tans) mesh->set_tangents(tans->ToArray());
    mesh->set_uv(uvs->ToArray());
    mesh->set_colors32(cols->ToArray());
    if (rebuildIndices) mesh->set_triangles(indices);
    mesh->RecalculateBounds();
    filter->set_sharedMesh(mesh);
}

void UIDrawCall::UpdateMaterials() {
    if (clipping != Clipping::None) {
        std::string baseName = ToUtf8(material->get_shader()->get_name());
        // Both suffixes are stripped first, so a material whose shader is already a clipping
        // variant does not end up with two. HardClip and AlphaClip share the alpha variant.
        ORVEX_FILE_ID::RemoveAll(baseName, kAlphaClipSuffix);
        ORVEX_FILE_ID::RemoveAll(baseName, kSoftClipSuffix);
        const char* suffix = clipping == Clipping::SoftClip ? kSoftClipSuffix : kAlphaClipSuffix;
        ScriptRef<Shader> shader = Shader::Find(ScriptString::FromUtf8(baseName + suffix));
        if (IsAlive(shader)) {
            if (!IsAlive(clippedMaterial)) {
                clippedMaterial = New<Material>(material);
                clippedMaterial->set_hideFlags(ORVEX_FILE_ID::kGeneratedFlags);
            }
            clippedMaterial->set_shader(shader);
            // Repeated on every run, so later changes to the source material carry over to the
            // copy.
            clippedMaterial->CopyPropertiesFromMaterial(material);
        } else {
            // Without a matching shader the request itself is dropped: get_clipping then returns
            // None, and the block below removes any earlier clipped material.
            clipping = Clipping::None;
        }
    }
    if (clipping == Clipping::None && IsAlive(clippedMaterial)) {
        UITools::Destroy(clippedMaterial);
        // Clearing the reference makes the choice of material below fall back to the batch's own,
        // whenever the destruction takes effect.
        clippedMaterial = nullptr;
    }
    if (depthPass) {
        if (!IsAlive(depthMaterial)) {
            // Without the depth-only shader the batch draws without its depth pass.
            if (ScriptRef<Shader> depthShader = Shader::Find(ScriptString::FromUtf8(kDepthShaderName)); IsAlive(depthShader)) {
                depthMaterial = New<Material>(depthShader);
                depthMaterial->set_hideFlags(ORVEX_FILE_ID::kGeneratedFlags);
            }
        }
        if (IsAlive(depthMaterial)) depthMaterial->set_mainTexture(material->get_mainTexture());
    } else if (IsAlive(depthMaterial)) {
        UITools::Destroy(depthMaterial);
        depthMaterial = nullptr;
    }
    ScriptRef<Material> mat = IsAlive(clippedMaterial) ? clippedMaterial : material;
    if (IsAlive(depthMaterial)) {
        // The depth material takes slot 0 and the visible one slot 1. The array is replaced only
        // when it does not already hold two entries with the current material second.
        auto shared = meshRenderer->get_sharedMaterials();
        if (shared && shared->GetLength() == 2 && shared->Get(1) == mat) return;
        auto both = ScriptArrayOf<ScriptRef<Material>>::Create(2);
        both->Set(0, depthMaterial);
        both->Set(1, mat);
        meshRenderer->set_sharedMaterials(both);
    } else if (!(meshRenderer->get_sharedMaterial() == mat)) {
        meshRenderer->set_sharedMaterial(mat);
    }
}

// The clip material maps a panel position through its main-texture transform to -1..1 across
// the clip rectangle; the sharpness is how many such units fade per unit, 1000 for a hard edge.
void UIDrawCall::OnWillRenderObject() {
    // Several setter calls between renders cost one rebuild. It comes before the check below
    // because it can create or remove the clipped material.
    if (materialsDirty) {
        materialsDirty = false;
        UpdateMaterials();
    }
    if (!IsAlive(clippedMaterial)) return;
    // Set on every render, because set_clipRange raises no flag and UpdateMaterials copies the
    // source's properties over these. z and w act as half sizes and must not be zero: with x = 100
    // and z = 200 the offset is -0.5 and the scale 0.005, so 300 maps to 1 and -100 to -1.
    clippedMaterial->set_mainTextureOffset(Vector2(-clipRange.x / clipRange.z, -clipRange.y / clipRange.w));
    clippedMaterial->set_mainTextureScale(Vector2(1.0f / clipRange.z, 1.0f / clipRange.w));
    Vector2 sharpness(1000, 1000);
    // A softness of 20 on a half width of 200 gives a sharpness of 10.
    if (clipSoftness.x > 0) sharpness.x = clipRange.z / clipSoftness.x;
    if (clipSoftness.y > 0) sharpness.y = clipRange.w / clipSoftness.y;
    clippedMaterial->SetVector("_ClipEdgeSharpness"_s, Vector4(sharpness.x, sharpness.y, 0, 0));
}

// Only the generated meshes and materials are destroyed; the batch's material came from outside
// and is left alone.
void UIDrawCall::OnDestroy() {
    UITools::DestroyImmediate(meshA);
    UITools::DestroyImmediate(meshB);
    UITools::DestroyImmediate(clippedMaterial);
    UITools::DestroyImmediate(depthMaterial);
}

}  // namespace UIToolkit

// These numbers repeat the enum in the header and must change together with it.
ORVEX_REGISTER(UIToolkit::UIDrawCall::Clipping, UIToolkit::kUIToolkitImage, "", "Clipping") {
    c.nestedIn<UIToolkit::UIDrawCall>().constant("None", 0).constant("HardClip", 1).constant("AlphaClip", 2).constant("SoftClip", 3);
}
// Members are listed by hand, so adding or renaming one means changing its entry here. The helpers
// GetMesh, UpdateMaterials and ClearFilterMesh are not registered.
ORVEX_REGISTER(UIToolkit::UIDrawCall, UIToolkit::kUIToolkitImage, "", "UIDrawCall") {
    c.field(ORVEX_FIELD(Private, cachedTransform)).field(ORVEX_FIELD(Private, material))
     .field(ORVEX_FIELD(Private, meshA)).field(ORVEX_FIELD(Private, meshB))
     .field(ORVEX_FIELD(Private, filter)).field(ORVEX_FIELD(Private, meshRenderer))
     .field(ORVEX_FIELD(Private, clippedMaterial)).field(ORVEX_FIELD(Private, depthMaterial))
     .field(ORVEX_FIELD(Private, indices)).field(ORVEX_FIELD(Private, clipping))
     .field(ORVEX_FIELD(Private, clipRange)).field(ORVEX_FIELD(Private, clipSoftness))
     .field(ORVEX_FIELD(Private, depthPass)).field(ORVEX_FIELD(Private, materialsDirty)).field(ORVEX_FIELD(Private, useMeshA))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, get_depthPass)).method(ORVEX_METHOD(Public, set_depthPass), {"value"})
     .method(ORVEX_METHOD(Public, get_cachedTransform))
     .method(ORVEX_METHOD(Public, get_material)).method(ORVEX_METHOD(Public, set_material), {"value"})
     .method(ORVEX_METHOD(Public, get_triangleCount)).method(ORVEX_METHOD(Public, get_isClipped))
     .method(ORVEX_METHOD(Public, get_clipping)).method(ORVEX_METHOD(Public, set_clipping), {"value"})
     .method(ORVEX_METHOD(Public, get_clipRange)).method(ORVEX_METHOD(Public, set_clipRange), {"value"})
     .method(ORVEX_METHOD(Public, get_clipSoftness)).method(ORVEX_METHOD(Public, set_clipSoftness), {"value"})
     .method(ORVEX_METHOD(Public, Set), {"verts", "norms", "tans", "uvs", "cols"})
     .method(ORVEX_METHOD(Public, OnWillRenderObject)).method(ORVEX_METHOD(Public, OnDestroy));
}
