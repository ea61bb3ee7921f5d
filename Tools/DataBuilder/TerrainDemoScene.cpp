/*
 * Builds a one-level data folder by filling in a terrain object that is already in the build table
 * and adding a scene to show it. Painter callbacks colour the textures pixel by pixel; these
 * gather with the tree's mesh and material in Made, which carries them to the steps that set the
 * terrain's splats, details and trees. BuildTerrainDemo fixes the order: assets get path IDs and
 * preload entries first, then the tree prefab, then the terrain contents that point at both, and
 * last the scene. A null or false from a checked step ends the build.
 */
#include "Tools/DataBuilder/TerrainDemoScene.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"
#include "Runtime/Terrain/Terrain.h"
#include "Runtime/Terrain/TerrainData.h"
#include "Tools/DataBuilder/BattleAssets.h"
#include "Tools/DataBuilder/BattleClips.h"
#include "Tools/DataBuilder/BattleTextures.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/BuildScripts.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/DemoAssets.h"
#include "Tools/DataBuilder/DemoStage.h"
#include "Tools/DataBuilder/ImageEffectShaders.h"
#include "Tools/DataBuilder/PaintedTexture.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

// Prefab objects share the level's shared assets file with the demo's scripts and assets, so their
// path ID ranges must not overlap.
constexpr int kFirstPrefabPathID = kExtraAssetPathID + 200;
// Side of the control texture, and also the alphamap and base map resolution given to the splat
// database.
constexpr int kControlSize = 64;
// The camera flies up and back from beside the nearest trees, to where the far ones show as
// imposters, and back again, easing at either end: the terrain stays in view however long the
// demo runs.
const Vector3f kEye(20, 14, -6);
// Units a second: over 8 seconds the camera goes from (20, 14, -6) to (20, 46, -54), and the
// ping-pong clip then brings it back.
const Vector3f kFlightVelocity(0, 4, -6);
constexpr float kFlightSeconds = 8;
constexpr int kRockSize = 64;
constexpr int kTuftSize = 32;
// Detail patches: 8 x 8 patches of 8 x 8 cells over the terrain.
constexpr int kDetailPatches = 8;
constexpr int kDetailCells = 8;
constexpr int kTuftsPerCell = 3;
// Rows, and also trees in a row. It must be at least 2, since AddTrees divides by one less.
constexpr int kTreeRows = 8;

uint8_t Byte(float value) { return uint8_t(std::lround(std::fmin(std::fmax(value, 0.0f), 1.0f) * 255.0f)); }

// Grey-brown rock in bands.
void PaintRock(int x, int y, uint8_t* rgba) {
    // The inner sine shifts the bands by up to 2 radians along x, which makes them wavy. The
    // result stays within 0 to 1, so red runs from 0.45 to 0.60.
    const float band = 0.5f + 0.5f * std::sin(float(y) * 0.6f + std::sin(float(x) * 0.3f) * 2.0f);
    rgba[0] = Byte(0.45f + 0.15f * band), rgba[1] = Byte(0.42f + 0.12f * band), rgba[2] = Byte(0.38f + 0.1f * band), rgba[3] = 255;
}

// The splats' weights over the terrain: grass (red) in the valleys, rock (green) over a winding band.
void PaintControl(int x, int y, uint8_t* rgba) {
    // A sine-cosine product of 0.3 or less leaves pure grass and 0.8 or more gives pure rock, with
    // a blend between. A product of 0.5 gives rock 0.4, stored as 102, and grass 0.6, stored as
    // 153.
    const float rock = std::fmin(std::fmax(std::sin(float(x) * 0.25f) * std::cos(float(y) * 0.18f) * 2.0f - 0.6f, 0.0f), 1.0f);
    // The two weights add up to 1 before rounding. Blue and alpha stay 0 because there are only
    // two splats.
    rgba[0] = Byte(1.0f - rock), rgba[1] = Byte(rock), rgba[2] = 0, rgba[3] = 0;
}

// A tuft of three blades, white (the prototype's colours tint it), clear around them.
void PaintTuft(int x, int y, uint8_t* rgba) {
    // Sampled at pixel centres, with v rising from the root to the tip.
    const float u = (float(x) + 0.5f) / kTuftSize, v = (float(y) + 0.5f) / kTuftSize;
    bool blade = false;
    for (const float root : {0.3f, 0.5f, 0.7f}) {
        // The outer blades lean outwards, by up to 0.12 of the width at the tip, while the middle
        // one stands straight.
        const float lean = (root - 0.5f) * 0.6f * v;
        // The half width shrinks from 0.06 at the root to nothing at the tip, which makes the
        // blade pointed.
        blade = blade || std::fabs(u - root - lean) < 0.06f * (1.0f - v);
    }
    // Clear texels are white too, so filtering across a blade's edge does not mix in a dark
    // fringe.
    rgba[0] = rgba[1] = rgba[2] = 255;
    rgba[3] = blade ? 255 : 0;
}

// One box of the tree's mesh, from `low` to `high`.
void AppendBox(std::vector<Vector3f>& positions, std::vector<Vector2f>& uvs, std::vector<uint16_t>& indices, const Vector3f& low,
               const Vector3f& high) {
    // Each side gets four corners of its own, so the texture can cover it whole: a box adds 24
    // vertices and 36 indices.
    const Vector3f centre = (low + high) * 0.5f, half = (high - low) * 0.5f;
    for (const Vector3f& n : {Vector3f(1, 0, 0), Vector3f(-1, 0, 0), Vector3f(0, 1, 0), Vector3f(0, -1, 0), Vector3f(0, 0, 1), Vector3f(0, 0, -1)}) {
        // The top and bottom take z as their up axis, since y is parallel to their normal and the
        // cross product would be zero.
        const Vector3f up = n.y != 0.0f ? Vector3f(0, 0, 1) : Vector3f(0, 1, 0);
        // The viewer's right when facing the side from outside. For n = (1, 0, 0) it is (0, 0, 1).
        const Vector3f right = Cross(up, -n);
        // Indices count from the vertices already in the list, so several boxes can share one mesh
        // as long as it stays within 16-bit indices.
        const uint16_t first = uint16_t(positions.size());
        // Bottom left, top left, top right, bottom right: clockwise from outside in left-handed
        // space. Another order would turn the triangles' faces inwards.
        for (const Vector2f& corner : {Vector2f(-1, -1), Vector2f(-1, 1), Vector2f(1, 1), Vector2f(1, -1)}) {
            const Vector3f p = n + right * corner.x + up * corner.y;
            positions.push_back(centre + Vector3f(p.x * half.x, p.y * half.y, p.z * half.z));
            uvs.push_back(Vector2f((corner.x + 1.0f) * 0.5f, (corner.y + 1.0f) * 0.5f));
        }
        for (uint16_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(uint16_t(first + corner));
    }
}

// A trunk under a wide crown, standing on its pivot; one material colours both.
Mesh* MakeTreeMesh(BuildObjects& objects) {
    Mesh* mesh = objects.Make<Mesh>(kClassMesh);
    if (mesh == nullptr) return nullptr;
    std::vector<Vector3f> positions;
    std::vector<Vector2f> uvs;
    std::vector<uint16_t> indices;
    AppendBox(positions, uvs, indices, Vector3f(-0.3f, 0, -0.3f), Vector3f(0.3f, 2, 0.3f));
    AppendBox(positions, uvs, indices, Vector3f(-1.5f, 2, -1.5f), Vector3f(1.5f, 6, 1.5f));
    // One normal for each vertex, all pointing up, so lighting by normal treats the sides of the
    // boxes like level ground.
    const std::vector<Vector3f> normals(positions.size(), Vector3f(0, 1, 0));
    mesh->SetName("DemoTree");
    mesh->SetVertices(positions.data(), positions.size());
    mesh->SetNormals(normals.data(), normals.size());
    mesh->SetUv(0, uvs.data(), uvs.size());
    mesh->SetSubMeshCount(1);
    mesh->SetIndices(indices.data(), indices.size(), 0, kMeshTopologyTriangles, Mesh::kIndices16Bit);
    return mesh;
}

// Carries the assets from MakeAssets to the later steps, which may use the pointers only after it
// has returned true.
struct Made {
    Texture2D* grass = nullptr;
    Texture2D* rock = nullptr;
    Texture2D* control = nullptr;
    Texture2D* tuft = nullptr;
    Mesh* treeMesh = nullptr;
    Material* treeLook = nullptr;
};

// Makes everything first and checks it in one place. `placed` grows only on success, and its order
// decides the path IDs that AssignConsecutive hands out afterwards.
bool MakeAssets(BuildObjects& objects, const BuildObjectTable& table, std::vector<Object*>& placed, Made& made) {
    made.grass = MakeBattleTextures(objects).ground;
    made.rock = MakePaintedTexture(objects, "TerrainRock", kRockSize, true, PaintRock);
    made.control = MakePaintedTexture(objects, "TerrainControl", kControlSize, false, PaintControl);
    made.tuft = MakePaintedTexture(objects, "GrassTuft", kTuftSize, false, PaintTuft);
    made.treeMesh = MakeTreeMesh(objects);
    Object* treeShader = FindImageEffectAsset(table, kClassShader, "Nature/Soft Occlusion");
    // No material is made without its shader, so the null check on treeLook below also covers a
    // shader missing from the table.
    made.treeLook = treeShader != nullptr ? objects.Make<Material>(kClassMaterial) : nullptr;
    if (made.grass == nullptr || made.rock == nullptr || made.control == nullptr || made.tuft == nullptr || made.treeMesh == nullptr ||
        made.treeLook == nullptr)
        return false;
    made.treeLook->SetName("DemoTree");
    made.treeLook->SetShader(static_cast<Shader*>(treeShader));
    made.treeLook->GetSavedProperties().m_Colors[Quillet::FastPropertyName("_Color").index] = ColorRGBAf(0.2f, 0.45f, 0.15f, 1);
    placed.insert(placed.end(), {made.grass, made.rock, made.control, made.tuft, made.treeMesh, made.treeLook});
    return true;
}

// The order of the prototypes must match the control texture's channels: grass is first and reads
// red, rock is second and reads green.
void AddSplats(TerrainData& terrain, const Made& made) {
    SplatDatabase& splats = terrain.GetSplatDatabase();
    SplatPrototype grass, rock;
    grass.texture = made.grass;
    grass.tileSize = Vector2f(8, 8);
    rock.texture = made.rock;
    rock.tileSize = Vector2f(6, 6);
    splats.GetSplatPrototypes() = {grass, rock};
    splats.GetAlphaTextures() = {PPtr<Texture2D>(made.control)};
    // Must equal the side of the control texture, which holds the weights.
    splats.SetAlphamapResolution(kControlSize);
    splats.SetBaseMapResolution(kControlSize);
}

// Tufts in every cell of every patch.
void AddDetails(TerrainData& terrain, const Made& made) {
    DetailDatabase& details = terrain.GetDetailDatabase();
    DetailPrototype tuft;
    tuft.prototypeTexture = made.tuft;
    tuft.renderMode = 0;
    tuft.minWidth = 0.6f, tuft.maxWidth = 1.0f, tuft.minHeight = 0.5f, tuft.maxHeight = 0.9f;
    details.GetDetailPrototypes() = {tuft};
    // The grid is set before the loop, which fills the patches it defines.
    details.SetPatchGrid(kDetailPatches, kDetailCells);
    for (DetailPatch& patch : details.GetPatches()) {
        // The one layer refers to prototype 0, the tuft. Its counts hold one byte for each of the
        // patch's 64 cells, so kTuftsPerCell must not exceed 255.
        patch.layerIndices = {0};
        patch.numberOfObjects.assign(size_t(kDetailCells * kDetailCells), uint8_t(kTuftsPerCell));
    }
}

// A grove in rows over the terrain's near half, each tree on the ground.
void AddTrees(TerrainData& terrain, GameObject& prefab) {
    TreeCatalog& trees = terrain.GetTreeCatalog();
    TreePrototype prototype;
    prototype.prefab = &prefab;
    trees.GetPrototypes() = {prototype};
    const Heightmap& heights = terrain.GetHeightmap();
    const float top = heights.GetWorldSize().y;
    for (int row = 0; row < kTreeRows; ++row)
        for (int column = 0; column < kTreeRows; ++column) {
            // Columns run from 0.1 to 0.9 of the terrain's width and odd rows shift by 0.02, so
            // the last tree of an odd row stands at 0.92, still on the terrain.
            const float u = 0.1f + 0.8f * float(column) / float(kTreeRows - 1) + 0.02f * float(row % 2);
            const float v = 0.1f + 0.8f * float(row) / float(kTreeRows - 1);
            TreeInstance tree;
            // Tree positions are fractions of the terrain's size, so the ground height is divided
            // by the full height. A flat terrain of zero height gives 0 instead of a division by
            // zero.
            tree.position = Vector3f(u, top > 0.0f ? heights.GetBlendedHeight(u, v) / top : 0.0f, v);
            tree.color = tree.lightmapColor = ColorRGBA32(255, 255, 255, 255);
            trees.GetInstances().push_back(tree);
        }
}

// Returns null when either the object or its mesh and material cannot be added, so the caller has
// one check to make.
GameObject* AddTreePrefab(SceneBuild& prefabs, const Made& made) {
    GameObject* tree = prefabs.AddGameObject("Tree");
    return tree != nullptr && AddPrimitive(prefabs, *tree, *made.treeMesh, *made.treeLook) ? tree : nullptr;
}

bool BuildTerrainDemo(BuildObjects& objects, BuildObjectTable& table) {
    const std::string shared = LevelSharedAssetsFileName(0);
    BuildScripts scripts(objects, table, shared, kDemoFirstScriptPathID);
    auto* terrain = static_cast<TerrainData*>(FindImageEffectAsset(table, kClassTerrainData, "SampleTerrain"));
    std::vector<Object*> placed;
    Made made;
    // The clip moves the local position between two keys. It goes into `placed` first and so takes
    // the first asset path ID.
    AnimationClip* flight = MakeClip(
        objects, {"Flight", kWrapPingPong, {{"", "m_LocalPosition", {{0, kEye}, {kFlightSeconds, kEye + kFlightVelocity * kFlightSeconds}}}}, {}});
    if (flight != nullptr) placed.push_back(flight);
    if (terrain == nullptr || flight == nullptr || !MakeAssets(objects, table, placed, made) ||
        !table.AssignConsecutive(placed, shared, kDemoFirstAssetPathID) || !AddToLevelPreload(table, placed))
        return false;
    SceneBuild prefabs(objects, table, scripts, 0, shared, kFirstPrefabPathID);
    GameObject* tree = AddTreePrefab(prefabs, made);
    // The prefab has to be finished before AddTrees points the terrain's tree prototype at it.
    if (tree == nullptr || !prefabs.Finish() || !AddToLevelPreload(table, {tree, terrain})) return false;
    AddSplats(*terrain, made);
    AddDetails(*terrain, made);
    AddTrees(*terrain, *tree);
    SceneBuild scene(objects, table, scripts, 0, kExtraScenePathID);
    GameObject* ground = scene.AddGameObject("Terrain");
    Terrain* component = ground != nullptr ? scene.AddComponent<Terrain>(*ground, kClassTerrain) : nullptr;
    // The view starts at the clip's first key, so the camera does not jump when the flight begins.
    // A missing terrain component gives an empty view, which the camera check below catches.
    const DemoView view = component != nullptr ? AddDemoView(scene, kEye, Vector3f(40, 6, 30)) : DemoView{};
    if (view.camera == nullptr || !AddClipAnimation(scene, view.camera->GetGameObject(), {flight}, true)) return false;
    component->SetTerrainData(terrain);
    return scene.Finish();
}

}}  // namespace ::ORVEX_FILE_ID

bool RunTerrainDemoDataFolderBuild(const std::string& folder) {
    const LevelScenes levels = {LevelScenePath(kTerrainDemoScene)};
    return RunLevelsDataFolderBuild(folder, levels,
                                    [](BuildObjects& objects, BuildObjectTable& table) { return ORVEX_FILE_ID::BuildTerrainDemo(objects, table); });
}
