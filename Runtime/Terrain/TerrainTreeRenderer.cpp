/*
 * Draws a terrain's trees for one camera: meshes up close, camera-facing billboards farther out,
 * with a cross fade between. RebuildTrees sorts the catalog's instances into a tree of cells split
 * by planes and makes one renderer per tree and sub-mesh. Each frame Render walks the cells, draws
 * distant ones as cached batches, collects the remaining far trees into one shared mesh and
 * updates the renderers of the near ones. CollectTreeRenderers then hands those on, so it has to
 * follow Render. Trees are named by catalog index throughout, so a changed instance list needs
 * RebuildTrees before the next Render.
 */
#include "Runtime/Terrain/TerrainTreeRenderer.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/CameraShadowSetup.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Core/Math/AABBUtility.h"
#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/NumberClamps.h"
#include "Runtime/Core/Math/PerlinNoise.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/PlayerSettings.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Terrain/TerrainMesh.h"
#include "Runtime/Terrain/TerrainData.h"
#include "Runtime/Terrain/TerrainObjects.h"
#include "Runtime/Terrain/TerrainWind.h"
#include "Runtime/Terrain/TreeImposters.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
// The property names below are written out one by one, so a larger count needs further names as
// well.
constexpr int kTreeLightCount = 4;

struct TreeProperties {
    Quillet::FastPropertyName mainTex{"_MainTex"}, bendTree{"_TerrainEngineBendTree"}, color{"_Color"},
        cutoff{"_Cutoff"}, scale{"_Scale"}, squashPlaneNormal{"_SquashPlaneNormal"}, squashAmount{"_SquashAmount"},
        wind{"_Wind"}, cameraRight{"_TreeBillboardCameraRight"}, cameraUp{"_TreeBillboardCameraUp"},
        cameraFront{"_TreeBillboardCameraFront"}, cameraPos{"_TreeBillboardCameraPos"},
        distances{"_TreeBillboardDistances"};
    Quillet::FastPropertyName lightDirections[kTreeLightCount] = {
        Quillet::FastPropertyName("_TerrainTreeLightDirections0"), Quillet::FastPropertyName("_TerrainTreeLightDirections1"),
        Quillet::FastPropertyName("_TerrainTreeLightDirections2"), Quillet::FastPropertyName("_TerrainTreeLightDirections3")};
    Quillet::FastPropertyName lightColors[kTreeLightCount] = {
        Quillet::FastPropertyName("_TerrainTreeLightColors0"), Quillet::FastPropertyName("_TerrainTreeLightColors1"),
        Quillet::FastPropertyName("_TerrainTreeLightColors2"), Quillet::FastPropertyName("_TerrainTreeLightColors3")};
};

const TreeProperties& Properties() {
    // Built on first use, so the names are looked up then and not during static initialisation.
    static const TreeProperties properties;
    return properties;
}

float SrgbToLinear(float x) {
    // The linear branch also takes negative values, for which the power would yield no number.
    if (x <= 0.04045f) return x / 12.92f;
    if (x < 1.0f) return std::pow((x + 0.055f) / 1.055f, 2.4f);
    // Colour times intensity can exceed 1. The plain power meets the curve above at x = 1, where
    // both give 1.
    return std::pow(x, 2.4f);
}

// Per channel ((lightmap + 1) * colour) >> 8.
ColorRGBA32 LitColor(const TreeInstance& tree) {
    // Adding 1 lets a full lightmap value keep the colour: 256 * 200 >> 8 = 200. A lightmap value
    // of 127 halves it, 128 * 200 >> 8 = 100, and 0 gives 0 because the colour is below 256.
    auto channel = [](uint8_t c, uint8_t l) { return uint8_t(((int(l) + 1) * int(c)) >> 8); };
    return ColorRGBA32(channel(tree.color.r, tree.lightmapColor.r), channel(tree.color.g, tree.lightmapColor.g),
                       channel(tree.color.b, tree.lightmapColor.b), channel(tree.color.a, tree.lightmapColor.a));
}

// Which of nine sectors around the box the point lies in: x 0, 1, 2 (below, inside, beyond) plus
// z 0, 3, 6 (beyond, inside, at or below).
int SectorAround(const AABB& box, const Vector3f& p) {
    const Vector3f lo = box.m_Center - box.m_Extent, hi = box.m_Center + box.m_Extent;
    const int x = p.x <= lo.x ? 0 : (p.x > hi.x ? 2 : 1);
    const int z = p.z > hi.z ? 0 : (p.z <= lo.z ? 6 : 3);
    // Sector 4 means inside the box on both axes. A point inside in x and below in z gives 1 + 6 =
    // 7; DrawAsBatch takes the number apart again with % 3 and / 3.
    return x + z;
}

// Grows the box to enclose the other one. While `empty` is set the other box is taken whole, so
// the initial value of `box` never enters the union.
void Encapsulate(AABB& box, const AABB& other, bool& empty) {
    if (empty) {
        box = other;
        empty = false;
        return;
    }
    const Vector3f aLo = box.m_Center - box.m_Extent, aHi = box.m_Center + box.m_Extent;
    const Vector3f bLo = other.m_Center - other.m_Extent, bHi = other.m_Center + other.m_Extent;
    const Vector3f lo(std::min(aLo.x, bLo.x), std::min(aLo.y, bLo.y), std::min(aLo.z, bLo.z));
    const Vector3f hi(std::max(aHi.x, bHi.x), std::max(aHi.y, bHi.y), std::max(aHi.z, bHi.z));
    box = AABB((lo + hi) * 0.5f, (hi - lo) * 0.5f);
}

// Gathers the trees of the whole subtree, first child before second. A split cell has handed its
// list to its children, so each tree appears once.
void CollectTrees(const TreeCell& cell, std::vector<int>& out) {
    out.insert(out.end(), cell.instances.begin(), cell.instances.end());
    for (const std::unique_ptr<TreeCell>& child : cell.children)
        if (child != nullptr) CollectTrees(*child, out);
}

Vector3f Axis(const Quaternionf& rotation, const Vector3f& axis) { return RotateVectorByQuat(rotation, axis); }

// A component without a game object yields the default rotation, so lights and cameras can be
// passed without a check.
Quaternionf TransformRotation(const Component& component) {
    GameObject* gameObject = component.GetGameObjectPtr();
    return gameObject != nullptr ? gameObject->GetTransformPtr()->GetRotation() : Quaternionf();
}

}}  // namespace ::ORVEX_FILE_ID

// The cell owns its batch mesh, so dropping the root cell also destroys the batches of the cells
// below it.
TreeCell::~TreeCell() { DestroyTerrainObject(batch.Get()); }

// The mesh part is set up first, then the common part again with the caller's box, so the tree's
// scaled bounds are the last ones given. Matrix, box and material are kept because Update repeats
// the common part each time.
void TreeMeshIntermediateRenderer::Initialize(const Matrix4x4f& matrix, Mesh* mesh, const AABB& localBounds,
                                              PPtr<Material> material, int subMesh) {
    MeshIntermediateRenderer::Initialize(matrix, mesh, material, 0, false, true, subMesh);
    m_Matrix = matrix;
    m_LocalBounds = localBounds;
    m_TreeMaterial = material;
    IntermediateRenderer::Initialize(matrix, localBounds, m_TreeMaterial, 0, false, true);
}

// Gives the renderer this frame's layer, shadow casting and properties. The lightmap index and
// properties are set after Initialize, so they hold whatever it resets.
void TreeMeshIntermediateRenderer::Update(int layer, bool castShadows, int lightmapIndex,
                                          const MaterialPropertyBlock& properties) {
    IntermediateRenderer::Initialize(m_Matrix, m_LocalBounds, m_TreeMaterial, layer, castShadows, true);
    SetLightmapIndexChecked(lightmapIndex);
    SetCustomProperties(properties);
}

Material* TerrainTreeRenderer::GetBillboardMaterial() const { return m_BillboardMaterial; }

TerrainTreeRenderer::TerrainTreeRenderer(TreeCatalog& catalog, const Vector3f& position, int lightmapIndex)
    : m_Position(position), m_LightmapIndex(lightmapIndex) {
    using namespace ORVEX_FILE_ID;
    const std::vector<TreeRenderPrototype>& prototypes = catalog.GetRenderPrototypes();
    // Without a prototype that has materials there is nothing to draw. The catalog is then not
    // stored, and Render and RebuildTrees return at their null test.
    if (std::none_of(prototypes.begin(), prototypes.end(),
                     [](const TreeRenderPrototype& p) { return !p.materials.empty(); }))
        return;
    TerrainData* data = catalog.GetOwner();
    Shader* shader = FindTerrainShader("Hidden/TerrainEngine/BillboardTree");
    if (shader == nullptr) {
        // A script told of the fallback's line may destroy the asset, and the catalog with it: the
        // renderer is then left without trees, and its owner drops it.
        const PPtr<TerrainData> owner(data);
        shader = FallBackToDiffuseShader();
        if (owner.Get() != data) return;
    }
    // Stored only once the owner is known to have survived the fallback's message. The imposters
    // must exist before BuildImposters, which reads their texture.
    m_Catalog = &catalog;
    m_TerrainSize = data != nullptr ? data->GetHeightmap().GetWorldSize() : Vector3f(0, 0, 0);
    m_Imposters = std::make_unique<TreeImposters>(catalog);
    m_BillboardMaterial = CreateTerrainMaterial(shader);
    BuildImposters();
    if (!m_Catalog->GetPrototypes().empty() && !m_Catalog->GetInstances().empty()) RebuildTrees();
}

// The far billboard mesh and the material belong to this renderer and are destroyed here; the
// cells' batches go with the cells.
TerrainTreeRenderer::~TerrainTreeRenderer() {
    DestroyTerrainObject(m_BillboardMaterial.Get());
    DestroyTerrainObject(m_FarBillboards.Get());
    ReleaseMeshRenderers();
}

// Binds the imposters' current texture to the billboard material. Call it again whenever
// m_Imposters is replaced or UpdateImposters returns true, or the material keeps the earlier
// texture.
void TerrainTreeRenderer::BuildImposters() {
    using namespace ORVEX_FILE_ID;
    Material* material = m_BillboardMaterial;
    if (material == nullptr || !material->HasProperty(Properties().mainTex.index)) return;
    material->SetTexture(Properties().mainTex.index, m_Imposters != nullptr ? m_Imposters->GetTexture() : nullptr);
}

// Instance positions are fractions of the terrain's size: (0.5, 0, 0.25) on a 1000 by 600 by 1000
// terrain lies at (500, 0, 250) from m_Position.
Vector3f TerrainTreeRenderer::TreePosition(const TreeInstance& tree) const {
    return Scale(m_TerrainSize, tree.position) + m_Position;
}

// World box of a scaled tree. The prototype index is used unchecked, so callers must have left out
// trees with an index outside the prototypes.
AABB TerrainTreeRenderer::TreeBounds(const TreeInstance& tree) const {
    const AABB& bounds = m_Catalog->GetRenderPrototypes()[size_t(tree.index)].bounds;
    // A negative scale mirrors the tree; its box keeps a positive extent, so the cells and culls
    // that enclose and clamp against it stay boxes.
    const Vector3f extent(std::fabs(bounds.m_Extent.x * tree.widthScale), std::fabs(bounds.m_Extent.y * tree.heightScale),
                          std::fabs(bounds.m_Extent.z * tree.widthScale));
    // Scaled about the pivot at the tree's foot: the centre rises by the mesh's own half height.
    Vector3f centre = bounds.m_Center;
    // With a centre and half height of 5 and a height scale of 2, the centre moves to 5 + 5 * 1 =
    // 10 and the half height becomes 10, so the box spans 0 to 20 and the foot stays put.
    centre.y += bounds.m_Extent.y * (tree.heightScale - 1.0f);
    return AABB(centre + TreePosition(tree), extent);
}

// Discards the cells and renderers and builds them anew from the catalog. m_BillboardCells holds
// plain pointers into the cells under m_Root, and m_NearTrees indexes m_Ranges, so both lists are
// emptied before what they refer to goes.
void TerrainTreeRenderer::RebuildTrees() {
    m_BillboardCells.clear();
    m_NearTrees.clear();
    m_Root.reset();
    ReleaseMeshRenderers();
    if (m_Catalog == nullptr) return;
    TerrainData* data = m_Catalog->GetOwner();
    if (data != nullptr) m_TerrainSize = data->GetHeightmap().GetWorldSize();
    const std::vector<TreeInstance>& trees = m_Catalog->GetInstances();
    const size_t prototypes = m_Catalog->GetRenderPrototypes().size();
    std::vector<int> all;
    // Trees with an invalid prototype index are left out of the cells, yet keep their place in the
    // catalog, so the stored indices remain catalog indices.
    for (size_t i = 0; i < trees.size(); ++i)
        if (trees[i].index >= 0 && size_t(trees[i].index) < prototypes) all.push_back(int(i));
    if (all.empty()) return;
    m_Root = std::make_unique<TreeCell>();
    BuildCell(*m_Root, std::move(all));
    CreateMeshRenderers();
}

// Fills the cell from its trees, then splits it in two recursively while it holds more than
// kTreesPerCell. A cell that cannot be split stays a leaf, however many trees it has.
void TerrainTreeRenderer::BuildCell(TreeCell& cell, std::vector<int> instances) {
    using namespace ORVEX_FILE_ID;
    const std::vector<TreeInstance>& trees = m_Catalog->GetInstances();
    bool empty = true, emptyPositions = true;
    AABB positions;
    for (int index : instances) {
        const TreeInstance& tree = trees[size_t(index)];
        Encapsulate(cell.bounds, TreeBounds(tree), empty);
        // Two boxes are gathered: cell.bounds encloses the whole trees for culling, while this one
        // encloses just their positions and decides the split, so one wide tree does not shift the
        // plane.
        Encapsulate(positions, AABB(TreePosition(tree), Vector3f(0, 0, 0)), emptyPositions);
        if (std::find(cell.prototypes.begin(), cell.prototypes.end(), tree.index) == cell.prototypes.end())
            cell.prototypes.push_back(tree.index);
    }
    cell.instances = std::move(instances);
    if (cell.instances.size() <= size_t(kTreesPerCell)) return;
    // Trees standing on the same spot cannot be separated by a vertical plane.
    if (positions.m_Extent.x < 1e-06f && positions.m_Extent.z < 1e-06f) return;
    const Vector3f normal = positions.m_Extent.x > positions.m_Extent.z ? Vector3f(1, 0, 0) : Vector3f(0, 0, 1);
    // The plane passes through the middle of the wider axis. With a centre at x = 30, a tree at x
    // = 50 has distance 20 and goes to side 0, one at x = 10 has -20 and goes to side 1.
    cell.split = Plane(normal, -Dot(normal, positions.m_Center));
    std::vector<int> sides[2];
    for (int index : cell.instances)
        sides[cell.split.GetDistanceToPoint(TreePosition(trees[size_t(index)])) >= 0.0f ? 0 : 1].push_back(index);
    // Rounding may put all trees on one side; splitting further would then recurse with the same
    // list without end. The cell still holds its instances at this point and stays a valid leaf.
    if (sides[0].empty() || sides[1].empty()) return;
    // Inner cells keep no trees of their own; Visit and CollectTrees rely on this.
    cell.instances.clear();
    for (int side = 0; side < 2; ++side) {
        cell.children[side] = std::make_unique<TreeCell>();
        BuildCell(*cell.children[side], std::move(sides[side]));
    }
}

// Makes the near trees' renderers ahead of time. m_Ranges runs parallel to the catalog's instances
// and says where a tree's renderers begin and how many there are; m_MeshNodes runs parallel to
// m_MeshRenderers.
void TerrainTreeRenderer::CreateMeshRenderers() {
    const std::vector<TreeInstance>& trees = m_Catalog->GetInstances();
    const std::vector<TreeRenderPrototype>& prototypes = m_Catalog->GetRenderPrototypes();
    m_Ranges.assign(trees.size(), RendererRange());
    for (size_t i = 0; i < trees.size(); ++i) {
        const TreeInstance& tree = trees[i];
        if (tree.index < 0 || size_t(tree.index) >= prototypes.size()) continue;
        const TreeRenderPrototype& prototype = prototypes[size_t(tree.index)];
        Mesh* mesh = prototype.mesh;
        if (mesh == nullptr) continue;
        Matrix4x4f matrix;
        // Translation only: the tree's scale reaches the shader through the _Scale property that
        // UpdateMeshTrees sets.
        matrix.SetTranslate(TreePosition(tree));
        const AABB world = TreeBounds(tree);
        // The matrix adds the tree's position again, so the box is taken relative to it. It
        // already contains the scale, which the matrix lacks.
        const AABB local(world.m_Center - TreePosition(tree), world.m_Extent);
        // A sub-mesh without a material, or a material without a sub-mesh, gets no renderer.
        const size_t subMeshes = std::min(prototype.materials.size(), mesh->GetSubMeshCount());
        RendererRange& range = m_Ranges[i];
        for (size_t j = 0; j < subMeshes; ++j) {
            auto renderer = std::make_unique<TreeMeshIntermediateRenderer>();
            renderer->Initialize(matrix, mesh, local, prototype.materials[j], int(j));
            RendererSceneNode node;
            // The node borrows the renderer. Its address stays the same while the vector grows,
            // because the vector holds owning pointers and not the renderers themselves.
            node.renderer = renderer.get();
            if (range.first < 0) range.first = int(m_MeshRenderers.size());
            ++range.count;
            m_MeshNodes.push_back(node);
            m_MeshRenderers.push_back(std::move(renderer));
        }
    }
}

// Renderers, the nodes pointing at them and the ranges are dropped together, since each is
// meaningless without the others.
void TerrainTreeRenderer::ReleaseMeshRenderers() {
    m_MeshRenderers.clear();
    m_MeshNodes.clear();
    m_Ranges.clear();
}

// Prepares one frame for one camera. The distances come first because Visit sorts trees by them,
// and Visit comes before the billboards and UpdateMeshTrees, which consume its lists.
void TerrainTreeRenderer::Render(Camera& camera, const std::vector<Light*>& lights, float billboardDistance,
                                 float treeDistance, float crossFadeLength, int layer) {
    using namespace ORVEX_FILE_ID;
    if (m_Catalog == nullptr) return;
    const bool renderTextures = RenderTexture::IsEnabled();
    // The imposters depend on whether render textures are enabled, so a change of that setting
    // replaces them and binds the new texture.
    if (m_Imposters == nullptr || m_Imposters->IsEnabled() != renderTextures) {
        m_Imposters = std::make_unique<TreeImposters>(*m_Catalog);
        BuildImposters();
    }
    float meshDistance, maxDistance, crossFade;
    if (renderTextures) {
        // With a billboard distance of 50, a tree distance of 2000 and a fade length of 5, meshes
        // are full up to 50 and fade until 55, so m_FadeEndSqr is 3025 and m_MaxDistanceSqr is
        // 4000000.
        meshDistance = std::min(billboardDistance, treeDistance);
        // A length that is no number fades nothing, as a negative one does.
        crossFade = ClampOrLow(crossFadeLength, 0.0f, treeDistance - meshDistance);
        maxDistance = treeDistance;
    } else {
        // Without render textures both limits coincide, so no cell or tree falls between them:
        // trees are drawn as meshes up to the billboard distance and not at all beyond it.
        meshDistance = maxDistance = billboardDistance;
        crossFade = 0.0f;
    }
    m_MaxDistanceSqr = maxDistance * maxDistance;
    m_CrossFade = crossFade;
    m_FadeEndSqr = (meshDistance + crossFade) * (meshDistance + crossFade);

    const Vector3f eye = camera.GetPosition();
    Plane planes[6];
    ExtractFrustumPlanes(camera.GetWorldToClipMatrix(), planes);
    // Marks the last frame's batches as stale. DrawAsBatch sets those drawn again back to 1; a
    // cell still at -1 after the walk loses its mesh below, so batches do not pile up as the
    // camera moves.
    for (TreeCell* cell : m_BillboardCells)
        if (cell->used == 1) cell->used = -1;
    m_NearTrees.clear();
    std::vector<int> farTrees;
    std::vector<TreeCell*> previous;
    previous.swap(m_BillboardCells);
    if (m_Root != nullptr) Visit(*m_Root, eye, planes, farTrees);
    for (TreeCell* cell : previous)
        if (cell->used == -1) {
            DestroyTerrainObject(cell->batch.Get());
            cell->batch = PPtr<Mesh>();
        }
    std::vector<TreeInstance>& trees = m_Catalog->GetInstances();
    // Farthest first, by the squared distances Visit has just written. The stable sort keeps
    // equally distant trees in the order of the walk.
    std::stable_sort(m_NearTrees.begin(), m_NearTrees.end(), [&trees](int a, int b) {
        return trees[size_t(a)].runtimeDistance > trees[size_t(b)].runtimeDistance;
    });

    SetTreeLights(lights);

    const TreeProperties& names = Properties();
    ImposterAngleFactors factors{0.0f, 0.1f};
    if (renderTextures) {
        // A true result means the texture has to be bound again. The imposter camera's rotation is
        // read afterwards, so the axes match the state this update left.
        if (m_Imposters->UpdateImposters(camera)) BuildImposters();
        factors = m_Imposters->GetImposterAngleFactors();
    }
    const Quaternionf imposterRotation =
        m_Imposters->GetCamera() != nullptr ? TransformRotation(*m_Imposters->GetCamera()) : Quaternionf();
    const Vector3f right = Axis(imposterRotation, Vector3f(1, 0, 0)), up = Axis(imposterRotation, Vector3f(0, 1, 0)),
                   front = Axis(imposterRotation, Vector3f(0, 0, 1));
    m_BillboardProperties.Clear();
    // The fourth components carry scalars: the two imposter angle factors travel with the up
    // vector and the camera position.
    const float rightValue[4] = {right.x, right.y, right.z, 0.0f}, upValue[4] = {up.x, up.y, up.z, factors.b},
                frontValue[4] = {front.x, front.y, front.z, 0.0f}, eyeValue[4] = {eye.x, eye.y, eye.z, factors.a},
                distances[4] = {m_MaxDistanceSqr, 0.0f, 0.0f, 0.0f};
    m_BillboardProperties.AddVector(names.cameraRight.index, rightValue);
    m_BillboardProperties.AddVector(names.cameraUp.index, upValue);
    m_BillboardProperties.AddVector(names.cameraFront.index, frontValue);
    m_BillboardProperties.AddVector(names.cameraPos.index, eyeValue);
    m_BillboardProperties.AddVector(names.distances.index, distances);

    // Billboard vertices are already in world space, so the batches are drawn with the identity
    // matrix.
    const Matrix4x4f identity;
    auto drawBillboards = [&](Mesh* mesh) {
        MeshIntermediateRenderer* renderer =
            AddMeshIntermediateRenderer(identity, mesh, m_BillboardMaterial, layer, true, true, 0, &camera);
        renderer->SetCustomProperties(m_BillboardProperties);
    };
    for (TreeCell* cell : m_BillboardCells)
        if (Mesh* batch = cell->batch) drawBillboards(batch);
    // Far trees from cells that reach into the mesh range change with the camera, so they share
    // one dynamic mesh that is refilled each frame.
    if (renderTextures && !farTrees.empty()) {
        Mesh* far = m_FarBillboards;
        if (far == nullptr) {
            far = CreateTerrainMesh();
            far->SetName("tree billboard");
            far->MarkDynamic();
            m_FarBillboards = far;
        }
        FillBillboards(*far, farTrees);
        drawBillboards(far);
    }
    UpdateMeshTrees(camera, layer, meshDistance, renderTextures ? factors.b : 1.0f);
}

// Sorts a cell's trees into batches, far trees and near trees. A cell wholly beyond the fade is
// drawn as one batch without looking at its trees; nearer cells are descended into, and the trees
// of a leaf are judged one by one.
void TerrainTreeRenderer::Visit(TreeCell& cell, const Vector3f& camera, const Plane* planes, std::vector<int>& farTrees) {
    const float d2 = SqrDistancePointAABB(camera, cell.bounds);
    if (d2 > m_MaxDistanceSqr) return;
    if (d2 > m_FadeEndSqr) {
        if (IntersectAABBFrustum(cell.bounds, planes)) DrawAsBatch(cell, camera);
        return;
    }
    // BuildCell makes both children or neither, so testing the first is enough. The side of the
    // plane holding the camera is visited first, which puts its batches ahead in m_BillboardCells.
    if (cell.children[0] != nullptr) {
        const int first = cell.split.GetDistanceToPoint(camera) >= 0.0f ? 0 : 1;
        Visit(*cell.children[first], camera, planes, farTrees);
        Visit(*cell.children[1 - first], camera, planes, farTrees);
        return;
    }
    std::vector<TreeInstance>& trees = m_Catalog->GetInstances();
    for (int index : cell.instances) {
        TreeInstance& tree = trees[size_t(index)];
        const Vector3f position = TreePosition(tree);
        const float dx = position.x - camera.x, dz = position.z - camera.z;
        // Squared and horizontal, unlike the cell's distance, which is measured to its box in all
        // three axes. The sort and the fade read this value later in the frame.
        tree.runtimeDistance = dx * dx + dz * dz;
        if (tree.runtimeDistance > m_MaxDistanceSqr) continue;
        if (tree.runtimeDistance <= m_FadeEndSqr) {
            // Near trees are kept even outside the view; CollectTreeRenderers passes their world
            // boxes on. With the fade ending at 55, a tree 40 away (1600 <= 3025) lands here,
            // while one 100 away becomes a billboard if it is in view.
            m_NearTrees.push_back(index);
        } else if (IntersectAABBFrustum(TreeBounds(tree), planes)) {
            farTrees.push_back(index);
        }
    }
}

// Queues the cell's billboard mesh and refills it only when the camera has entered another sector
// around the cell, since the drawing order depends on the sector alone.
void TerrainTreeRenderer::DrawAsBatch(TreeCell& cell, const Vector3f& camera) {
    using namespace ORVEX_FILE_ID;
    cell.sector = SectorAround(cell.bounds, camera);
    Mesh* batch = cell.batch;
    if (batch == nullptr) {
        batch = CreateTerrainMesh();
        batch->SetName("tree billboard");
        cell.batch = batch;
        // No sector has the number -1, so a new mesh is filled below.
        cell.sortedSector = -1;
    }
    cell.used = 1;
    m_BillboardCells.push_back(&cell);
    // The cell is already marked and queued at this point, so an unchanged batch is still drawn.
    if (cell.sortedSector == cell.sector) return;
    std::vector<int> trees;
    CollectTrees(cell, trees);
    // Farthest from the camera first, along the sector's direction; over the cell, catalog order.
    if (cell.sector != 4) {
        // The direction points from the cell towards the camera. Sector 7 gives xPart 1 and zPart
        // 2, hence (0, 0, -1): the camera is at low z, so the tree with the highest z has the
        // smallest product and comes first in the ascending sort.
        const int xPart = cell.sector % 3, zPart = cell.sector / 3;
        const Vector3f direction(float(xPart - 1), 0.0f, float(1 - zPart));
        const std::vector<TreeInstance>& instances = m_Catalog->GetInstances();
        std::vector<std::pair<float, int>> keyed;
        for (int index : trees)
            keyed.emplace_back(Dot(direction, instances[size_t(index)].position), index);
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t i = 0; i < keyed.size(); ++i) trees[i] = keyed[i].second;
    }
    FillBillboards(*batch, trees);
    cell.sortedSector = cell.sector;
}

// Writes one quad per tree in the order given. All four corners sit at the tree's position; the
// first UV set holds the place in the imposter texture and the second the corner's offset from the
// position. Prototype indices must be valid, as they are for trees taken from the cells.
void TerrainTreeRenderer::FillBillboards(Mesh& mesh, const std::vector<int>& trees) const {
    using namespace ORVEX_FILE_ID;
    const std::vector<TreeInstance>& instances = m_Catalog->GetInstances();
    const std::vector<TreeRenderPrototype>& prototypes = m_Catalog->GetRenderPrototypes();
    const std::vector<Rectf>* rects = m_Imposters != nullptr ? &m_Imposters->GetRectangles() : nullptr;
    const size_t count = trees.size() * 4;
    std::vector<Vector3f> positions(count);
    std::vector<ColorRGBA32> colors(count);
    std::vector<Vector2f> atlas(count), offsets(count);
    std::vector<uint16_t> indices;
    indices.reserve(trees.size() * 6);
    bool empty = true;
    AABB bounds;
    for (size_t i = 0; i < trees.size(); ++i) {
        const TreeInstance& tree = instances[size_t(trees[i])];
        const TreeRenderPrototype& prototype = prototypes[size_t(tree.index)];
        const Rectf rect = rects != nullptr && size_t(tree.index) < rects->size() ? (*rects)[size_t(tree.index)] : Rectf();
        const float halfWidth = prototype.width * 0.5f * tree.widthScale;
        // With a top of 9, a height of 10 and a height scale of 2, the quad runs from (9 - 10) * 2
        // = -2 to 18, so it may begin below the tree's position.
        const float bottom = (prototype.top - prototype.height) * tree.heightScale, top = prototype.top * tree.heightScale;
        const Vector3f position = TreePosition(tree);
        const ColorRGBA32 color = LitColor(tree);
        // Corners in strip order: bottom left, top left, bottom right, top right.
        const Vector2f corners[4] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
        for (int k = 0; k < 4; ++k) {
            const size_t v = i * 4 + size_t(k);
            positions[v] = position;
            colors[v] = color;
            atlas[v] = Vector2f(rect.x + rect.width * corners[k].x, rect.y + rect.height * corners[k].y);
            offsets[v] = Vector2f(corners[k].x == 0 ? -halfWidth : halfWidth, corners[k].y == 0 ? bottom : top);
        }
        const uint16_t base = uint16_t(i * 4);
        // Two triangles share the edge from top left to bottom right: tree 3 has base 12 and gives
        // 12, 13, 14 and 14, 13, 15.
        for (uint16_t offset : {0, 1, 2, 2, 1, 3}) indices.push_back(uint16_t(base + offset));
        const float reach = std::max(halfWidth, std::max(std::fabs(bottom), std::fabs(top)));
        Encapsulate(bounds, AABB(position, Vector3f(reach, reach, reach)), empty);
    }
    mesh.Clear(false);
    mesh.ResizeVertices(uint32_t(count), kChannelMaskPosition | kChannelMaskColor | kChannelMaskTexCoord0 |
                                             kChannelMaskTexCoord1);
    mesh.SetVertices(positions.data(), count);
    mesh.SetColors32(colors.data(), count);
    mesh.SetUv(0, atlas.data(), count);
    mesh.SetUv(1, offsets.data(), count);
    mesh.SetIndices(indices.data(), indices.size(), 0, kMeshTopologyTriangles, Mesh::kIndices16Bit);
    // Set by hand, because a box computed from the vertices would hold the trees' positions
    // without the size of their quads.
    mesh.SetBounds(bounds);
}

// Publishes up to four lights as global shader vectors. Slots without a light are written too,
// with default vectors, so a light that has gone does not linger from an earlier frame.
void TerrainTreeRenderer::SetTreeLights(const std::vector<Light*>& lights) const {
    using namespace ORVEX_FILE_ID;
    const TreeProperties& names = Properties();
    const bool linear = GetActiveColorSpace() == 1;
    for (int i = 0; i < kTreeLightCount; ++i) {
        Vector4f direction, color;
        if (size_t(i) < lights.size() && lights[size_t(i)] != nullptr) {
            const Light& light = *lights[size_t(i)];
            const Vector3f forward = Axis(TransformRotation(light), Vector3f(0, 0, 1));
            // Negated, so the vector points towards the light.
            direction = Vector4f(-forward.x, -forward.y, -forward.z, 0.0f);
            const ColorRGBAf& c = light.GetColor();
            const float k = light.GetIntensity();
            color = Vector4f(c.r * k, c.g * k, c.b * k, c.a * k);
            // Converted after the intensity is applied: 0.5 at intensity 2 becomes 1 and stays 1,
            // whereas converting first would give about 0.43.
            if (linear)
                color = Vector4f(SrgbToLinear(color.x), SrgbToLinear(color.y), SrgbToLinear(color.z), SrgbToLinear(color.w));
        }
        Quillet::g_GlobalProperties->SetVector(names.lightDirections[i].index, direction);
        Quillet::g_GlobalProperties->SetVector(names.lightColors[i].index, color);
    }
}

// Gives each near tree's renderers this frame's fade, wind, colour and squash values. It needs the
// distances and limits set earlier in Render.
void TerrainTreeRenderer::UpdateMeshTrees(const Camera& camera, int layer, float meshDistance, float squashFactor) {
    using namespace ORVEX_FILE_ID;
    const TreeProperties& names = Properties();
    std::vector<TreeInstance>& trees = m_Catalog->GetInstances();
    const std::vector<TreeRenderPrototype>& prototypes = m_Catalog->GetRenderPrototypes();
    // Visit admits a tree exactly at the end of the fade, and it is dropped here.
    // CollectTreeRenderers reads the shortened list, so it passes over that tree too.
    m_NearTrees.erase(std::remove_if(m_NearTrees.begin(), m_NearTrees.end(),
                                     [&](int index) { return !(trees[size_t(index)].runtimeDistance < m_FadeEndSqr); }),
                      m_NearTrees.end());
    const TimeManager* clock = GetTimeManagerPtr();
    const float time = clock != nullptr ? float(clock->GetCurTime()) : 0.0f;
    const Vector3f cameraForward = Axis(TransformRotation(camera), Vector3f(0, 0, 1));
    const int lightmapIndex = m_LightmapIndex != -1 ? 254 : -1;
    MaterialPropertyBlock properties;
    for (int index : m_NearTrees) {
        const TreeInstance& tree = trees[size_t(index)];
        const TreeRenderPrototype& prototype = prototypes[size_t(tree.index)];
        const RendererRange& range = m_Ranges[size_t(index)];
        if (prototype.mesh.Get() == nullptr || range.count == 0) continue;
        float fade = 1.0f;
        // Without a cross fade the division is skipped and the tree stays at full strength.
        if (m_CrossFade >= 1e-06f) {
            const float u = std::clamp((meshDistance + m_CrossFade - std::sqrt(tree.runtimeDistance)) / m_CrossFade, 0.0f, 1.0f);
            // A smooth step from 1 at the mesh distance to 0 at the end of the fade. With 50 and a
            // length of 5, a tree 51 away has u = 0.8 and fade 1.92 - 1.024 = 0.896.
            fade = 3.0f * u * u - 2.0f * u * u * u;
        }
        const AABB bounds = TreeBounds(tree);
        const Vector4f wind = GetWindAtBounds(bounds);
        const float horizontal = std::sqrt(wind.x * wind.x + wind.z * wind.z);
        Quaternionf bend;
        // The tree leans about a horizontal axis at right angles to the wind: wind (0.6, 0, 0.8)
        // gives (0.8, 0, -0.6) and, at full fade with bend factor 1, 7 degrees. The threshold
        // avoids dividing by zero in still air.
        if (horizontal > 1e-05f)
            bend = AxisAngleToQuaternion(Vector3f(wind.z, 0.0f, -wind.x) / horizontal,
                                         7.0f * kDegreesToRadians * fade * prototype.bendFactor * horizontal);
        const float x = bounds.m_Center.x, z = bounds.m_Center.z;
        // Sampled by position and shifted by time, so trees in different places sway out of step.
        const float n1 = PerlinNoise2D(0.22f * x - 4.7f * time, 9.005f * x);
        const float n2 = PerlinNoise2D(0.22f * z - 4.3f * time, 9.005f * z);
        const float amount = fade * prototype.bendFactor * wind.w;
        Quaternionf flutter;
        // Adding 0.69 and dividing by 1.483 maps noise from -0.69 to 0.793 onto 0 to 1. The
        // flutter thus adds up to about 0.7 degrees around x and 0.5 around z, times `amount`.
        EulerToQuaternion(Vector3f(0.7f * amount * (n1 + 0.69f) / 1.483f * kDegreesToRadians, 0.0f,
                                   0.5f * amount * (n2 + 0.69f) / 1.483f * kDegreesToRadians),
                          flutter);
        Matrix4x4f bendMatrix;
        QuaternionToMatrix(bend * flutter, bendMatrix);
        const ColorRGBA32 lit = LitColor(tree);
        const float scale[4] = {tree.widthScale, tree.heightScale, tree.widthScale, 1.0f};
        // The fourth component is a share of the tree's half width: width 4, width scale 1.5 and
        // factor 0.1 give 0.3.
        const float squash[4] = {cameraForward.x, cameraForward.y, cameraForward.z,
                                 0.5f * prototype.width * tree.widthScale * squashFactor};
        const float windValue[4] = {wind.x, wind.y, wind.z, wind.w};
        for (int j = 0; j < range.count; ++j) {
            // Renderer j of the range was made for sub-mesh j, so the same number finds its
            // material colour and cutoff.
            const ColorRGBAf& base = prototype.materialColors[size_t(j)];
            const ColorRGBAf color(base.r * lit.r / 255.0f, base.g * lit.g / 255.0f, base.b * lit.b / 255.0f,
                                   base.a * lit.a / 255.0f);
            properties.Clear();
            properties.AddMatrix(names.bendTree.index, bendMatrix.m_Data);
            properties.AddColor(names.color.index, color);
            properties.AddFloat(names.cutoff.index, 0.5f / prototype.inverseAlphaCutoff[size_t(j)]);
            properties.AddVector(names.scale.index, scale);
            properties.AddVector(names.squashPlaneNormal.index, squash);
            // Runs from 1 for a full mesh down to 0.04 at the end of the fade, so the squash
            // amount does not reach zero; a fade of 0.5 gives 0.52.
            properties.AddFloat(names.squashAmount.index, fade + 0.04f * (1.0f - fade));
            properties.AddVector(names.wind.index, windValue);
            // A tree casts shadows only while it is not fading.
            m_MeshRenderers[size_t(range.first + j)]->Update(layer, fade >= 1.0f, lightmapIndex, properties);
        }
    }
}

// Appends the near trees' nodes and world boxes in step, so equal positions in the appended parts
// belong together. The layer is read from the renderer because the stored node predates Update.
void TerrainTreeRenderer::CollectTreeRenderers(std::vector<RendererSceneNode>& nodes, std::vector<AABB>& bounds) const {
    for (int index : m_NearTrees) {
        const RendererRange& range = m_Ranges[size_t(index)];
        for (int j = 0; j < range.count; ++j) {
            RendererSceneNode node = m_MeshNodes[size_t(range.first + j)];
            node.layer = uint32_t(node.renderer->GetLayer());
            nodes.push_back(node);
            bounds.push_back(node.renderer->GetWorldAABB());
        }
    }
}
