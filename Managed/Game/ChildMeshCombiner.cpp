/*
 * Merges the meshes under an object into one per material, so that fewer renderers have to draw.
 * Start gathers the pieces by material, sets aside the groups too big to merge, switches off the
 * renderers no longer needed and then shows each merged mesh. Piece matrices lead into this
 * object's space, so the merged mesh has to be shown on the object itself or on a child with no
 * offset of its own.
 */
#include "Managed/Game/ChildMeshCombiner.h"

#include <algorithm>
#include <string>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/MeshMerger.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/ClassLibrary/Hashtable.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexEngine;
using Pieces = System::List<Game::MeshPiece>;

ScriptString* MeshRendererClassName() { return "MeshRenderer"_s; }

// Returns the list held in the table, creating it the first time a material is seen, so that what
// the caller adds lands in the group.
ScriptRef<Pieces> PiecesOf(System::Hashtable& table, const ScriptRef<Material>& material) {
    ScriptRef<Pieces> pieces = script_cast<Pieces>(table.get_Item(material));
    if (!pieces) {
        pieces = New<Pieces>();
        table.set_Item(material, pieces);
    }
    return pieces;
}

// A group whose merged mesh would overflow 16-bit indices stays as it is, drawn by its own renderers.
bool FitsOneMesh(const ScriptRef<Material>& material, const ScriptRef<ScriptArrayOf<Game::MeshPiece>>& pieces) {
    const int64_t vertices = Game::MeshMerger::VertexTotal(pieces);
    // A total equal to the limit still fits.
    if (vertices <= Game::MeshMerger::kMaxVertexCount) return true;
    Game::LogWarningLine("ChildMeshCombiner: the meshes of material " + ToUtf8(material->get_name()) + " hold " +
                         std::to_string(vertices) + " vertices, more than one mesh can index; left unmerged");
    return false;
}

// The materials whose groups stay unmerged, as keys.
ScriptRef<System::Hashtable> OversizedGroups(System::Hashtable& groups) {
    auto oversized = New<System::Hashtable>();
    for (System::DictionaryEntry entry : groups)
        if (!FitsOneMesh(script_cast<Material>(entry.Key), script_cast<Pieces>(entry.Value)->ToArray()))
            oversized->set_Item(entry.Key, entry.Key);
    return oversized;
}

// Whether a renderer draws a material of the groups left unmerged: then it keeps drawing.
bool DrawsUnmerged(const ScriptRef<Renderer>& renderer, System::Hashtable& unmerged) {
    ScriptRef<ScriptArrayOf<ScriptRef<Material>>> materials = renderer->get_sharedMaterials();
    for (int32_t m = 0; m < materials->GetLength(); ++m)
        if (materials->Get(m) && unmerged.ContainsKey(materials->Get(m))) return true;
    return false;
}

// A new child of `parent` in its space, drawing the mesh with the material.
void ShowOnNewChild(const ScriptRef<Transform>& parent, const ScriptRef<Mesh>& mesh, const ScriptRef<Material>& material) {
    auto child = New<GameObject>("Merged Meshes"_s);
    ScriptRef<Transform> transform = child->get_transform();
    transform->set_parent(parent);
    // The local values are reset after parenting, so that they count relative to the parent. Any
    // offset left here would move vertices that are already in the parent's space.
    transform->set_localScale(Vector3::get_one());
    transform->set_localRotation(Quaternion::get_identity());
    transform->set_localPosition(Vector3::get_zero());
    ScriptRef<MeshFilter> filter = child->AddComponent<MeshFilter>();
    child->AddComponent(MeshRendererClassName());
    child->get_renderer()->set_material(material);
    filter->set_mesh(mesh);
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace OrvexEngine;

void ChildMeshCombiner::ctor() { useTriangleStrips = true; }

void ChildMeshCombiner::Start() {
    using namespace ORVEX_FILE_ID;
    auto groups = New<System::Hashtable>();
    auto renderers = New<System::List<ScriptRef<Renderer>>>();
    CollectPieces(*groups, *renderers);
    // Groups too big for one mesh are known first: their renderers keep drawing them.
    ScriptRef<System::Hashtable> unmerged = OversizedGroups(*groups);
    for (int32_t r = 0; r < renderers->get_Count(); ++r) {
        ScriptRef<Renderer> renderer = renderers->get_Item(r);
        // Has to come before the merged meshes are shown: ShowOnSelf may reuse a renderer from
        // this list and switch it on again.
        if (!DrawsUnmerged(renderer, *unmerged)) renderer->set_enabled(false);
    }
    // Counts the groups left unmerged too. With two materials, one of them too big, the other's
    // mesh goes on a new child and the object's own filter and renderer stay untouched.
    const bool oneMaterial = groups->get_Count() == 1;
    for (System::DictionaryEntry entry : *groups) {
        if (unmerged->ContainsKey(entry.Key)) continue;
        ScriptRef<Material> material = script_cast<Material>(entry.Key);
        ScriptRef<Mesh> merged = MeshMerger::MergePieces(script_cast<Pieces>(entry.Value)->ToArray(), useTriangleStrips);
        if (oneMaterial)
            ShowOnSelf(merged, material);
        else
            ShowOnNewChild(get_transform(), merged, material);
    }
}

// The pieces of every enabled renderer with a mesh below the object, by material, in the
// object's space; and those renderers.
void ChildMeshCombiner::CollectPieces(System::Hashtable& groups, System::List<ScriptRef<Renderer>>& renderers) {
    using namespace ORVEX_FILE_ID;
    ScriptRef<ScriptArrayOf<ScriptRef<MeshFilter>>> filters = GetComponentsInChildren<MeshFilter>();
    // Read once, as it is the same for every piece.
    const Matrix4x4 worldToLocal = get_transform()->get_worldToLocalMatrix();
    for (int32_t f = 0; f < filters->GetLength(); ++f) {
        ScriptRef<MeshFilter> filter = filters->Get(f);
        ScriptRef<Renderer> renderer = filter->get_renderer();
        ScriptRef<Mesh> mesh = filter->get_sharedMesh();
        // A renderer that is already off is skipped, so hidden parts don't turn up in the merged
        // mesh.
        if (!IsLive(renderer) || !renderer->get_enabled() || !IsLive(mesh)) continue;
        // The right-hand matrix applies first: from the piece's own space to the world, then into
        // this object's space. An unrotated, unscaled direct child at local (2, 0, 0) so keeps the
        // offset (2, 0, 0), wherever the object stands.
        MeshPiece piece{mesh, 0, worldToLocal * filter->get_transform()->get_localToWorldMatrix()};
        const int32_t lastSubMesh = mesh->get_subMeshCount() - 1;
        ScriptRef<ScriptArrayOf<ScriptRef<Material>>> materials = renderer->get_sharedMaterials();
        for (int32_t m = 0; m < materials->GetLength(); ++m) {
            ScriptRef<Material> material = materials->Get(m);
            // An empty material slot draws nothing and keys no group.
            if (!material) continue;
            // Materials beyond the last submesh draw that one again: three materials on two
            // submeshes use 0, 1 and 1.
            piece.subMesh = std::min(m, lastSubMesh);
            PiecesOf(groups, material)->Add(piece);
        }
        // Added once for each renderer, however many materials it has.
        renderers.Add(renderer);
    }
}

// The object itself draws the mesh, with a filter and a renderer added when it lacks them.
void ChildMeshCombiner::ShowOnSelf(const ScriptRef<Mesh>& mesh, const ScriptRef<Material>& material) {
    using namespace ORVEX_FILE_ID;
    ScriptRef<GameObject> self = get_gameObject();
    ScriptRef<MeshFilter> filter = self->GetComponent<MeshFilter>();
    if (!IsLive(filter)) filter = self->AddComponent<MeshFilter>();
    if (!IsLive(self->GetComponent(MeshRendererClassName()))) self->AddComponent(MeshRendererClassName());
    filter->set_mesh(mesh);
    get_renderer()->set_material(material);
    // Needed when the renderer was already on the object, since Start may just have switched it
    // off.
    get_renderer()->set_enabled(true);
}

}  // namespace Game

ORVEX_REGISTER(Game::ChildMeshCombiner, Game::kGameImage, "", "ChildMeshCombiner") {
    c.field(ORVEX_FIELD(Public, useTriangleStrips))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start));
}
