#include "Tools/DataBuilder/LightsDemoScene.h"

#include <cstdint>
#include <vector>

#include "Managed/Game/Demos/RenderPathCycle.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Tools/DataBuilder/BattleAssets.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/BuildScripts.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/DemoAssets.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kFirstScriptPathID = kExtraAssetPathID;
constexpr int kFirstAssetPathID = kExtraAssetPathID + 100;
// The floor is this many tiles a side, each a unit wide, so the vertex-lit path has corners to light.
constexpr int kFloorTiles = 24;
constexpr int kShadowHard = 1, kShadowSoft = 2;

struct Looks {
    Material* floor = nullptr;
    Material* block = nullptr;
};

// A flat square of tiles in the ground plane, `size` wide and centred on the origin, facing up.
Mesh* MakeFloorMesh(BuildObjects& objects, float size) {
    Mesh* mesh = objects.Make<Mesh>(kClassMesh);
    if (mesh == nullptr) return nullptr;
    std::vector<Vector3f> positions;
    std::vector<Vector2f> uvs;
    std::vector<uint16_t> indices;
    constexpr int kCorners = kFloorTiles + 1;
    for (int row = 0; row < kCorners; ++row)
        for (int column = 0; column < kCorners; ++column) {
            const Vector2f at(float(column) / kFloorTiles, float(row) / kFloorTiles);
            positions.push_back(Vector3f((at.x - 0.5f) * size, 0, (at.y - 0.5f) * size));
            uvs.push_back(at);
        }
    for (int row = 0; row < kFloorTiles; ++row)
        for (int column = 0; column < kFloorTiles; ++column) {
            const uint16_t at = uint16_t(row * kCorners + column), above = uint16_t(at + kCorners);
            for (uint16_t corner : {at, above, uint16_t(above + 1), at, uint16_t(above + 1), uint16_t(at + 1)}) indices.push_back(corner);
        }
    const std::vector<Vector3f> normals(positions.size(), Vector3f(0, 1, 0));
    mesh->SetName("DemoFloor");
    mesh->SetVertices(positions.data(), positions.size());
    mesh->SetNormals(normals.data(), normals.size());
    mesh->SetUv(0, uvs.data(), uvs.size());
    mesh->SetSubMeshCount(1);
    mesh->SetIndices(indices.data(), indices.size(), 0, kMeshTopologyTriangles, Mesh::kIndices16Bit);
    return mesh;
}

ShadowSettings Shadows(int type) {
    ShadowSettings shadows;
    shadows.m_Type = type;
    return shadows;
}

// A light of `type` at `at` pointing along `direction`, drawn per pixel, casting shadows.
Light* AddLight(SceneBuild& scene, const char* name, int type, const Vector3f& at, const Vector3f& direction, const ColorRGBAf& colour,
                float intensity) {
    GameObject* object = scene.AddGameObject(name, at);
    Light* light = object != nullptr ? scene.AddComponent<Light>(*object, kClassLight) : nullptr;
    if (light == nullptr) return nullptr;
    object->GetTransformPtr()->SetLocalRotation(DemoLookAlong(direction));
    light->SetType(type);
    light->SetColor(colour);
    light->SetIntensity(intensity);
    light->SetRenderMode(kLightRenderImportant);
    light->SetShadows(Shadows(kShadowHard));
    return light;
}

bool AddLights(SceneBuild& scene, Light& sun) {
    sun.SetIntensity(0.45f);
    sun.SetShadows(Shadows(kShadowSoft));
    Light* spot = AddLight(scene, "SpotLight", kLightSpot, Vector3f(0, 7, 3), Vector3f(0, -1, 0), ColorRGBAf(1.0f, 0.85f, 0.6f, 1), 2.5f);
    Light* point = AddLight(scene, "PointLight", kLightPoint, Vector3f(5, 2.5f, -2), Vector3f(0, -1, 0), ColorRGBAf(0.6f, 0.8f, 1.0f, 1), 1.6f);
    if (spot == nullptr || point == nullptr) return false;
    spot->SetSpotAngle(80.0f);
    spot->SetRange(12.0f);
    point->SetRange(7.0f);
    return true;
}

// One block under each light: a tall one in the sun, one floating under the spot light and one
// beside the point light.
bool AddBlocks(SceneBuild& scene, const DemoAssets& assets, const Looks& looks) {
    struct Block {
        const char* name;
        Vector3f at, size;
    };
    const Block blocks[] = {{"SunBlock", Vector3f(-5, 1.25f, -1), Vector3f(1, 2.5f, 1)},
                            {"SpotBlock", Vector3f(0, 2.5f, 3), Vector3f(1, 0.3f, 1)},
                            {"PointBlock", Vector3f(5, 0.6f, 0), Vector3f(1.2f, 1.2f, 1.2f)}};
    for (const Block& block : blocks)
        if (AddDemoBlock(scene, assets, nullptr, block.name, block.at, block.size, *looks.block) == nullptr) return false;
    return true;
}

// The floor only receives shadows: lit from a slant, a caster floor would shade itself in stripes.
bool AddFloor(SceneBuild& scene, Mesh& floor, const Looks& looks) {
    GameObject* object = scene.AddGameObject("Floor");
    if (object == nullptr || !AddPrimitive(scene, *object, floor, *looks.floor)) return false;
    static_cast<MeshRenderer*>(object->QueryComponentExactClassID(kClassMeshRenderer))->SetCastShadows(false);
    return true;
}

bool AddPathCycle(SceneBuild& scene, Camera& camera) {
    ScriptRef<Game::RenderPathCycle> cycle = scene.AddScript<Game::RenderPathCycle>(camera.GetGameObject());
    if (!cycle) return false;
    cycle->view = SceneBuild::Handle<OrvexEngine::Camera>(camera);
    cycle->framesPerPath = kLightsDemoFramesPerPath;
    return true;
}

bool BuildLightsDemo(BuildObjects& objects, BuildObjectTable& table) {
    const std::string shared = LevelSharedAssetsFileName(0);
    BuildScripts scripts(objects, table, shared, kFirstScriptPathID);
    bool made = false;
    DemoAssets assets = MakeDemoAssets(objects, table, made);
    Mesh* floor = made ? MakeFloorMesh(objects, float(kFloorTiles)) : nullptr;
    if (floor != nullptr) assets.made.push_back(floor);
    const Looks looks = floor != nullptr ? Looks{assets.Colour(objects, "Floor", ColorRGBAf(0.8f, 0.8f, 0.78f, 1)),
                                                 assets.Colour(objects, "Block", ColorRGBAf(0.75f, 0.3f, 0.25f, 1))}
                                         : Looks{};
    if (looks.floor == nullptr || looks.block == nullptr || !PlaceDemoAssets(assets, table, kFirstAssetPathID)) return false;
    SceneBuild scene(objects, table, scripts, 0, kExtraScenePathID);
    const DemoView view = AddDemoView(scene, Vector3f(0, 13, -11), Vector3f(0, 0, 1));
    return view.camera != nullptr && AddLights(scene, *view.sun) && AddFloor(scene, *floor, looks) && AddBlocks(scene, assets, looks) &&
           AddPathCycle(scene, *view.camera) && scene.Finish();
}

}}  // namespace ::ORVEX_FILE_ID

bool RunLightsDemoDataFolderBuild(const std::string& folder) {
    const LevelScenes levels = {LevelScenePath(kLightsDemoScene)};
    return RunLevelsDataFolderBuild(folder, levels,
                                    [](BuildObjects& objects, BuildObjectTable& table) { return ORVEX_FILE_ID::BuildLightsDemo(objects, table); });
}
