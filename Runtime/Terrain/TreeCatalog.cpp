/*
 * Prepares a terrain's trees for drawing. Validation clamps tree positions and drops trees whose
 * index has no prototype, while a refresh rebuilds one render prototype per prototype, at the same
 * index, from the prefab's mesh, materials and size. Materials are copied, so shader changes stay
 * off the prefab's own, and a render prototype owns its copies until it is destroyed or moved
 * from. Log lines and notifications can run scripts that destroy the objects in use, so the
 * refresh checks destroy watches before it goes on.
 */
#include "Runtime/Terrain/TreeCatalog.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "Runtime/Core/Math/NumberClamps.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshFilter.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Renderer.h"
#include "Runtime/Shaders/Shader.h"
#include "Runtime/Terrain/TerrainObjects.h"
#include "Runtime/Terrain/TerrainData.h"

namespace { namespace ORVEX_FILE_ID {

// Destroys the copies and resets each entry, as a PPtr does not destroy what it refers to.
void DestroyMaterials(std::vector<PPtr<Material>>& materials) {
    for (PPtr<Material>& material : materials) {
        DestroyTerrainObject(material.Get());
        material = PPtr<Material>();
    }
}

void WarnAboutPrefab(GameObject& prefab, const char* why) {
    WarningStringObject((std::string("The tree ") + prefab.GetName() + why).c_str(), prefab.GetInstanceID());
}

}}  // namespace ::ORVEX_FILE_ID

// Ownership of the material copies moves along, which lets the vector of render prototypes
// relocate its elements.
TreeRenderPrototype::TreeRenderPrototype(TreeRenderPrototype&& other) noexcept
    : prefab(other.prefab),
      mesh(other.mesh),
      inverseAlphaCutoff(std::move(other.inverseAlphaCutoff)),
      materials(std::move(other.materials)),
      materialColors(std::move(other.materialColors)),
      billboardMaterials(std::move(other.billboardMaterials)),
      height(other.height),
      top(other.top),
      width(other.width),
      aspect(other.aspect),
      bounds(other.bounds),
      bendFactor(other.bendFactor) {
    // The source must end up with no entries, or its destructor would destroy the copies that now
    // belong to this object.
    other.materials.clear();
    other.billboardMaterials.clear();
}

TreeRenderPrototype::~TreeRenderPrototype() {
    ORVEX_FILE_ID::DestroyMaterials(materials);
    ORVEX_FILE_ID::DestroyMaterials(billboardMaterials);
}

void TreeCatalog::ValidateTrees(const Object* context) {
    // A set reports each bad index once, in ascending order: with 3 prototypes, trees of index 5,
    // 5 and -1 are all removed but give two lines, for -1 and 5.
    std::set<int> invalid;
    const int prototypes = int(m_Prototypes.size());
    // A component that is no number lands on 0 with the negative ones.
    auto bad = [&](TreeInstance& tree) {
        // The predicate also edits: each tree is clamped as it is visited, before its index
        // decides whether it stays.
        tree.position.x = ClampOrLow(tree.position.x, 0.0f, 1.0f);
        tree.position.y = ClampOrLow(tree.position.y, 0.0f, 1.0f);
        tree.position.z = ClampOrLow(tree.position.z, 0.0f, 1.0f);
        if (tree.index >= 0 && tree.index < prototypes) return false;
        invalid.insert(tree.index);
        return true;
    };
    m_Instances.erase(std::remove_if(m_Instances.begin(), m_Instances.end(), bad), m_Instances.end());
    const int contextID = context != nullptr ? context->GetInstanceID() : 0;
    for (int index : invalid)
        ErrorStringObject(("Tree removed: invalid prototype index " + std::to_string(index)).c_str(), contextID);
}

bool TreeCatalog::RefreshTreePrototypes() {
    // Clearing runs the destructors, which destroy the old material copies; resizing then gives
    // every slot its defaults, so a prefab that fails below leaves no old data behind.
    m_RenderPrototypes.clear();
    m_RenderPrototypes.resize(m_Prototypes.size());
    // A script told of a missing prefab may destroy the asset, and this catalog with it.
    std::optional<ObjectDestroyWatch> ownerWatch;
    if (m_Owner != nullptr) ownerWatch.emplace(*m_Owner);
    for (size_t i = 0; i < m_Prototypes.size(); ++i) {
        SetFromPrefab(m_RenderPrototypes[i], m_Prototypes[i]);
        // Once the owner is gone this catalog may be too, so the method leaves without touching
        // another member, and false tells the caller to do the same.
        if (ownerWatch && ownerWatch->Gone()) return false;
    }
    return m_Owner == nullptr || m_Owner->NotifyUsers(kTerrainTreeInstancesChanged);
}

void TreeCatalog::SetFromPrefab(TreeRenderPrototype& renderPrototype, const TreePrototype& prototype) {
    using namespace ORVEX_FILE_ID;
    renderPrototype.prefab = prototype.prefab;
    GameObject* prefab = prototype.prefab;
    if (prefab == nullptr) {
        const char* assetName = m_Owner != nullptr ? m_Owner->GetName() : "";
        ErrorStringObject(FormatString("A tree couldn't be loaded because the prefab is missing.\nPlease select any "
                                       "instance of the %s asset in a scene and make it reference only tree prefabs "
                                       "that exist.",
                                       assetName),
                          m_Owner != nullptr ? m_Owner->GetInstanceID() : 0);
        return;
    }
    Component* filter = prefab->QueryComponentDerived(kClassMeshFilter);
    Component* rendererComponent = prefab->QueryComponentDerived(kClassRenderer);
    Mesh* mesh = filter != nullptr ? static_cast<MeshFilter*>(filter)->GetSharedMesh() : nullptr;
    if (mesh == nullptr || rendererComponent == nullptr) {
        WarnAboutPrefab(*prefab, " couldn't be instanced because the prefab contains no valid mesh renderer");
        return;
    }
    renderPrototype.mesh = mesh;
    Renderer& renderer = *static_cast<Renderer*>(rendererComponent);
    const int materialCount = renderer.GetMaterialCount();
    // All materials are checked before any is copied, so one missing material leaves no
    // half-filled arrays.
    for (int j = 0; j < materialCount; ++j) {
        if (renderer.GetMaterial(j).Get() != nullptr) continue;
        WarnAboutPrefab(*prefab, " couldn't be instanced because one of the materials is missing");
        return;
    }
    renderPrototype.inverseAlphaCutoff.resize(size_t(materialCount));
    renderPrototype.materials.resize(size_t(materialCount));
    renderPrototype.materialColors.resize(size_t(materialCount));
    renderPrototype.billboardMaterials.resize(size_t(materialCount));
    // The watch has to exist before the first warning, since the renderer reference used by the
    // loop dies with the prefab.
    const ObjectDestroyWatch prefabWatch(*prefab);
    for (int j = 0; j < materialCount; ++j) {
        Material* material = renderer.GetMaterial(j);
        // False means only that no billboard shader was found. The copies are in place by then, so
        // after the warning the loop goes on and the tree keeps its mesh.
        if (SetMaterial(renderPrototype, j, *material)) continue;
        WarnAboutPrefab(*prefab, " must use the Nature/Soft Occlusion shader. Otherwise billboarding/lighting will "
                                 "not work correctly.");
        // A script told of the line may have destroyed the prefab, and its renderer with it: the
        // prototype is left without a mesh, as one that could not be instanced.
        if (prefabWatch.Gone()) {
            renderPrototype.mesh = PPtr<Mesh>();
            return;
        }
    }
    const AABB& bounds = mesh->GetBounds();
    const Vector3f& c = bounds.m_Center;
    const Vector3f& e = bounds.m_Extent;
    renderPrototype.bounds = bounds;
    // Extents are half sizes. A box with centre y 3 and extent y 4 gives height 8 and top 7, as it
    // starts 1 below the mesh origin.
    renderPrototype.height = 2.0f * e.y;
    renderPrototype.top = c.y + e.y;
    // The widest reach is measured from the mesh origin, not the box centre, so an off-centre mesh
    // gets a wider billboard. With centre x 1, extent x 2, centre z 0 and extent z 2, the sides
    // lie at 3, 1, 2 and 2, and the width is 1.9 * 3 = 5.7.
    renderPrototype.width =
        1.9f * std::max({std::fabs(c.x + e.x), std::fabs(c.x - e.x), std::fabs(c.z + e.z), std::fabs(c.z - e.z)});
    // A mesh shrunk to a point (0 / 0) keeps the empty entry's aspect: one of no number would spoil
    // every prototype's imposter slot.
    const float aspect = renderPrototype.width / renderPrototype.height;
    if (!std::isnan(aspect)) renderPrototype.aspect = aspect;
    renderPrototype.bendFactor = prototype.bendFactor;
}

// Fills one slot with two copies of the material and returns whether the billboard copy got its
// billboard shader. A slot out of range changes nothing and returns true, so the caller does not
// warn.
bool TreeCatalog::SetMaterial(TreeRenderPrototype& prototype, int slot, Material& material) {
    if (slot < 0 || size_t(slot) >= prototype.materials.size()) return true;
    static const Quillet::FastPropertyName color("_Color"), cutoff("_Cutoff");
    const size_t j = size_t(slot);
    prototype.materialColors[j] = material.HasProperty(color.index) ? material.GetColor(color.index)
                                                                     : ColorRGBAf(1, 1, 1, 1);
    // A cutoff of 0.25 gives 2; a cutoff of 0.5 gives 1, the same as a material without the
    // property.
    prototype.inverseAlphaCutoff[j] = material.HasProperty(cutoff.index) ? 0.5f / material.GetFloat(cutoff.index) : 1.0f;
    // The slot owns its copies, so those of an earlier call must be destroyed before the
    // assignments below overwrite the only references to them.
    DestroyTerrainObject(prototype.materials[j].Get());
    DestroyTerrainObject(prototype.billboardMaterials[j].Get());
    prototype.materials[j] = Material::CreateMaterialCopy(material, kTerrainHideFlags);
    Material* billboardCopy = Material::CreateMaterialCopy(material, kTerrainHideFlags);
    // Stored before the shader is looked up, so the destructor still finds this copy when the
    // method returns false; it then keeps the shader it was copied with.
    prototype.billboardMaterials[j] = billboardCopy;
    Shader* shader = billboardCopy->GetShader();
    Shader* billboard = shader != nullptr ? shader->FindDependency("BillboardShader") : nullptr;
    if (billboard == nullptr) return false;
    billboardCopy->SetShader(billboard);
    return true;
}
