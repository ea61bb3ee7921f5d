/*
 * Builds the combined mesh in two passes over the filters. The first adds up the array lengths and
 * picks a material; the second copies the data, shifts the triangle indices and ties each vertex
 * to the bone of its filter. Both passes must walk the same filters in the same order, as the
 * arrays are sized by the first. The result goes to a skinned renderer added to this object.
 */
#include "Managed/Game/SkinnedMeshCombiner.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/OrvexEngine/BoneWeight.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/MeshRenderer.h"
#include "Managed/OrvexEngine/SkinnedMeshRenderer.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

using namespace OrvexEngine;

namespace {
namespace ORVEX_FILE_ID {

// The combined arrays, sized by the sums over the filters and filled filter by filter.
struct Combined {
    ScriptRef<ScriptArrayOf<Vector3>> vertices, normals;
    ScriptRef<ScriptArrayOf<Vector2>> uvs;
    ScriptRef<ScriptArrayOf<int32_t>> triangles;
    ScriptRef<ScriptArrayOf<BoneWeight>> weights;
    // Write positions, one per array, moved on as the filters are copied. They are separate
    // because meshes may have different numbers of vertices, normals and uvs.
    int32_t vertexAt = 0, normalAt = 0, uvAt = 0, triangleAt = 0;
};

// A null array counts as empty, so callers need no check of their own.
template <class T> int32_t LengthOf(const ScriptRef<ScriptArrayOf<T>>& array) { return array ? array->GetLength() : 0; }

// Copies as much of `from` as fits from `at` on.
template <class T> void Append(ScriptArrayOf<T>& into, const ScriptRef<ScriptArrayOf<T>>& from, int32_t& at) {
    // Moves the caller's `at` along with the copy, so the next mesh continues where this one
    // ended.
    for (int32_t i = 0; i < LengthOf(from) && at < into.GetLength(); ++i) into[at++] = (*from)[i];
}

}  // namespace ORVEX_FILE_ID
}  // namespace

void SkinnedMeshCombiner::Start() { Combine(); }

// Bind poses are identity, so each child's vertices stay in its own space and follow its transform.
void SkinnedMeshCombiner::Combine() {
    using namespace ORVEX_FILE_ID;
    LogLine("SkinnedMeshCombiner: combining " + ToUtf8(get_gameObject()->get_name()));
    // Filters set beforehand are kept; otherwise the search covers the object and its children.
    if (!meshFilters || meshFilters->GetLength() == 0) meshFilters = get_gameObject()->GetComponentsInChildren<MeshFilter>();
    const int32_t count = meshFilters->GetLength();
    int32_t vertexCount = 0, normalCount = 0, triangleCount = 0, uvCount = 0;
    for (int32_t b = 0; b < count; ++b) {
        ScriptRef<MeshFilter> filter = meshFilters->Get(b);
        ScriptRef<Mesh> mesh = filter->get_sharedMesh();
        if (mesh) {
            vertexCount += LengthOf(mesh->get_vertices());
            normalCount += LengthOf(mesh->get_normals());
            triangleCount += LengthOf(mesh->get_triangles());
            uvCount += LengthOf(mesh->get_uv());
        }
        ScriptRef<Renderer> renderer = filter->get_renderer();
        // One material serves the whole mesh: the one already set, or else the first found on a
        // filter's renderer.
        if (!material && renderer) material = renderer->get_sharedMaterial();
    }
    Combined combined{ScriptArrayOf<Vector3>::Create(vertexCount), ScriptArrayOf<Vector3>::Create(normalCount),
                      ScriptArrayOf<Vector2>::Create(uvCount), ScriptArrayOf<int32_t>::Create(triangleCount),
                      ScriptArrayOf<BoneWeight>::Create(vertexCount)};
    auto bones = ScriptArrayOf<ScriptRef<Transform>>::Create(count);
    auto bindPoses = ScriptArrayOf<Matrix4x4>::Create(count);
    for (int32_t b = 0; b < count; ++b) {
        ScriptRef<MeshFilter> filter = meshFilters->Get(b);
        ScriptRef<Mesh> mesh = filter->get_sharedMesh();
        // Vertices already copied, taken before this mesh adds its own. If the first mesh has 4
        // vertices, index 0 of the second becomes 4.
        const int32_t offset = combined.vertexAt;
        // A filter without a mesh still gets its bone and bind pose, which keeps bone index and
        // filter index equal.
        bones->Set(b, filter->get_transform());
        (*bindPoses)[b] = Matrix4x4::get_identity();
        if (mesh) {
            ScriptRef<ScriptArrayOf<int32_t>> triangles = mesh->get_triangles();
            for (int32_t i = 0; i < LengthOf(triangles); ++i) (*combined.triangles)[combined.triangleAt++] = (*triangles)[i] + offset;
            const int32_t vertexStart = combined.vertexAt;
            Append(*combined.vertices, mesh->get_vertices(), combined.vertexAt);
            for (int32_t v = vertexStart; v < combined.vertexAt; ++v) {
                // Starts zeroed, so the other influences stay 0 and the vertex follows bone `b`
                // alone with full weight.
                BoneWeight weight{};
                weight.set_boneIndex0(b);
                weight.set_weight0(1.0f);
                (*combined.weights)[v] = weight;
            }
            Append(*combined.normals, mesh->get_normals(), combined.normalAt);
            Append(*combined.uvs, mesh->get_uv(), combined.uvAt);
        }
        ScriptRef<MeshRenderer> meshRenderer = filter->get_gameObject()->GetComponent<MeshRenderer>();
        // The combined renderer draws this part from now on; left enabled, the part would be drawn
        // twice.
        if (meshRenderer) meshRenderer->set_enabled(false);
    }
    auto mesh = New<Mesh>();
    mesh->set_name(get_gameObject()->get_name());
    // Vertices go in before the weights and triangles, which refer to them.
    mesh->set_vertices(combined.vertices);
    mesh->set_normals(combined.normals);
    mesh->set_boneWeights(combined.weights);
    mesh->set_uv(combined.uvs);
    mesh->set_triangles(combined.triangles);
    mesh->set_bindposes(bindPoses);
    ScriptRef<SkinnedMeshRenderer> skinned = get_gameObject()->AddComponent<SkinnedMeshRenderer>();
    skinned->set_sharedMesh(mesh);
    // The order must match the bone indices written into the weights.
    skinned->set_bones(bones);
    skinned->set_material(material);
}

}  // namespace Game

ORVEX_REGISTER(Game::SkinnedMeshCombiner, Game::kGameImage, "", "SkinnedMeshCombiner") {
    c.field(ORVEX_FIELD(Public, meshFilters)).field(ORVEX_FIELD(Public, material))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Public, Combine));
}
