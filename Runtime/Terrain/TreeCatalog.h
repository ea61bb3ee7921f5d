// The placed trees and their prototypes (the detail database carries them in the file), and for
// each prototype what drawing needs of its prefab: mesh, sizes and private material copies.
#pragma once
#include <vector>

#include "Runtime/Terrain/TerrainDataRecords.h"

class Material;
class Mesh;
class Object;
class TerrainData;

struct TreeRenderPrototype {
    TreeRenderPrototype() = default;
    TreeRenderPrototype(const TreeRenderPrototype&) = delete;
    TreeRenderPrototype& operator=(const TreeRenderPrototype&) = delete;
    TreeRenderPrototype(TreeRenderPrototype&& other) noexcept;
    TreeRenderPrototype& operator=(TreeRenderPrototype&&) = delete;
    // Destroys the material copies.
    ~TreeRenderPrototype();

    PPtr<GameObject> prefab;
    PPtr<Mesh> mesh;
    std::vector<float> inverseAlphaCutoff;  // per material: 0.5 / _Cutoff, or 1
    // The copies are held by ID, so whatever destroys objects first cannot leave them dangling.
    std::vector<PPtr<Material>> materials;  // per material: the copy mesh trees draw with
    std::vector<ColorRGBAf> materialColors;
    std::vector<PPtr<Material>> billboardMaterials;  // per material: a copy on the billboard shader
    float height = 1.0f;
    float top = 1.0f;
    float width = 1.0f;
    float aspect = 1.0f;
    AABB bounds;
    float bendFactor = 0.0f;
};

class TreeCatalog {
public:
    explicit TreeCatalog(TerrainData* owner) : m_Owner(owner) {}
    TreeCatalog(const TreeCatalog&) = delete;
    TreeCatalog& operator=(const TreeCatalog&) = delete;

    // Clamps every position into the terrain and removes instances whose prototype index does not
    // exist, logging each bad index once, in ascending order, against `context`.
    void ValidateTrees(const Object* context);
    std::vector<TreeInstance>& GetInstances() { return m_Instances; }
    std::vector<TreePrototype>& GetPrototypes() { return m_Prototypes; }
    std::vector<TreeRenderPrototype>& GetRenderPrototypes() { return m_RenderPrototypes; }
    const std::vector<TreeRenderPrototype>& GetRenderPrototypes() const { return m_RenderPrototypes; }
    TerrainData* GetOwner() const { return m_Owner; }

    // Rebuilds every render prototype from the prototypes, then tells the asset's users (flags 8).
    // False when the asset was destroyed on the way (by a script told of a missing prefab, or a
    // user's told of the change): then the catalog is gone too.
    bool RefreshTreePrototypes();
    // False when the material's shader has no billboard shader (the mesh copy is made still).
    static bool SetMaterial(TreeRenderPrototype& prototype, int slot, Material& material);

private:
    void SetFromPrefab(TreeRenderPrototype& renderPrototype, const TreePrototype& prototype);

    TerrainData* m_Owner;
    std::vector<TreeInstance> m_Instances;
    std::vector<TreePrototype> m_Prototypes;
    std::vector<TreeRenderPrototype> m_RenderPrototypes;
};
