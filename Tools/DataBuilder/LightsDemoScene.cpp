#include "Tools/DataBuilder/LightsDemoScene.h"

#include <cstdint>
#include <vector>

#include "Managed/Game/Demos/RenderPathCycle.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Math/Vector4.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Graphics/LightmapSettings.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Tools/DataBuilder/BattleAssets.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/BuildScripts.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/DemoAssets.h"
#include "Tools/DataBuilder/DemoStage.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

// The floor is this many tiles a side, each a unit wide, so the vertex-lit path has corners to light.
constexpr int kFloorTiles = 24;
constexpr int kShadowHard = 1, kShadowSoft = 2;
// The sun's map spans the whole view at the low quality's resolution: at the default bias its depth
// steps dot the faces the sun lights with their own shadow.
constexpr float kSunShadowBias = 0.3f;

struct Looks {
    Material* floor = nullptr;
    Material* block = nullptr;
};

// The baked plate: a lightmapped panel on the floor in front of the blocks showing its lightmap's
// right half, a warm glow with a dark band baked across its middle. The sun is baked into it, so it
// lights the plate only through the lightmap.
const Vector3f kPlateAt(0, 0.02f, -6);
constexpr float kPlateWidth = 3.0f, kPlateDepth = 1.5f;
constexpr int kLightmapWidth = 32, kLightmapHeight = 8;
const Vector4f kPlateLightmapTilingOffset(0.5f, 1, 0.5f, 0);

// A flat rectangle of square tiles in the ground plane, `width` by `depth` and centred on the
// origin, facing up; both texture coordinate sets run over it from 0 to 1.
Mesh* MakeFlatMesh(BuildObjects& objects, const char* name, float width, float depth, int tilesAcross, int tilesDeep) {
    Mesh* mesh = objects.Make<Mesh>(kClassMesh);
    if (mesh == nullptr) return nullptr;
    std::vector<Vector3f> positions;
    std::vector<Vector2f> uvs;
    std::vector<uint16_t> indices;
    const int corners = tilesAcross + 1;
    for (int row = 0; row <= tilesDeep; ++row)
        for (int column = 0; column < corners; ++column) {
            const Vector2f at(float(column) / float(tilesAcross), float(row) / float(tilesDeep));
            positions.push_back(Vector3f((at.x - 0.5f) * width, 0, (at.y - 0.5f) * depth));
            uvs.push_back(at);
        }
    for (int row = 0; row < tilesDeep; ++row)
        for (int column = 0; column < tilesAcross; ++column) {
            const uint16_t at = uint16_t(row * corners + column), above = uint16_t(at + corners);
            for (uint16_t corner : {at, above, uint16_t(above + 1), at, uint16_t(above + 1), uint16_t(at + 1)}) indices.push_back(corner);
        }
    const std::vector<Vector3f> normals(positions.size(), Vector3f(0, 1, 0));
    mesh->SetName(name);
    mesh->SetVertices(positions.data(), positions.size());
    mesh->SetNormals(normals.data(), normals.size());
    mesh->SetUv(0, uvs.data(), uvs.size());
    mesh->SetUv(1, uvs.data(), uvs.size());
    mesh->SetSubMeshCount(1);
    mesh->SetIndices(indices.data(), indices.size(), 0, kMeshTopologyTriangles, Mesh::kIndices16Bit);
    return mesh;
}

// Black on its left half, which the plate never shows; on the right a warm glow with a dark band
// in the middle of that half.
Texture2D* MakeLightmap(BuildObjects& objects) {
    Texture2D* lightmap = objects.Make<Texture2D>(kClassTexture2D);
    if (lightmap == nullptr || !lightmap->InitTexture(kLightmapWidth, kLightmapHeight, kTexFormatRGBA32, 0, 1, 0)) return nullptr;
    lightmap->SetName("DemoLightmap");
    uint8_t* texel = lightmap->GetRawImageData();
    for (int y = 0; y < kLightmapHeight; ++y)
        for (int x = 0; x < kLightmapWidth; ++x, texel += 4) {
            const float u = (float(x) + 0.5f) / kLightmapWidth;
            const bool glow = u > 0.5f && (u < 0.68f || u > 0.82f);
            texel[0] = glow ? 150 : 0;
            texel[1] = glow ? 120 : 0;
            texel[2] = glow ? 80 : 0;
            texel[3] = 255;
        }
    lightmap->UpdateImageDataDontTouchMipmaps();
    return lightmap;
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
    ShadowSettings sunShadows = Shadows(kShadowSoft);
    sunShadows.m_Bias = kSunShadowBias;
    sun.SetShadows(sunShadows);
    // Baked (with the default lightmapping mode): in real time it lights the dynamic objects alone.
    sun.SetActuallyLightmapped(true);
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

// The scene's one lightmap and the plate that uses its right half; the plate casts no shadow (a
// baked object's shadows are in its lightmap).
bool AddBakedPlate(SceneBuild& scene, Mesh& plate, Texture2D& lightmap, const Looks& looks) {
    LightmapSettings* settings = scene.AddLevelObject<LightmapSettings>(kClassLightmapSettings);
    GameObject* object = settings != nullptr ? scene.AddGameObject("BakedPlate", kPlateAt) : nullptr;
    if (object == nullptr || !AddPrimitive(scene, *object, plate, *looks.floor)) return false;
    LightmapData data;
    data.m_Lightmap = PPtr<Texture2D>(&lightmap);
    settings->SetLightmaps({data});
    settings->SetLightmapsMode(kSingleLightmapsMode);
    auto* renderer = static_cast<MeshRenderer*>(object->QueryComponentExactClassID(kClassMeshRenderer));
    renderer->SetCastShadows(false);
    renderer->SetLightmapIndex(0);
    renderer->SetLightmapTilingOffset(kPlateLightmapTilingOffset);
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
    BuildScripts scripts(objects, table, shared, kDemoFirstScriptPathID);
    bool made = false;
    DemoAssets assets = MakeDemoAssets(objects, table, made);
    Mesh* floor = made ? MakeFlatMesh(objects, "DemoFloor", float(kFloorTiles), float(kFloorTiles), kFloorTiles, kFloorTiles) : nullptr;
    Mesh* plate = floor != nullptr ? MakeFlatMesh(objects, "DemoPlate", kPlateWidth, kPlateDepth, 1, 1) : nullptr;
    Texture2D* lightmap = plate != nullptr ? MakeLightmap(objects) : nullptr;
    if (lightmap != nullptr) assets.made.insert(assets.made.end(), {floor, plate, lightmap});
    const Looks looks = lightmap != nullptr ? Looks{assets.Colour(objects, "Floor", ColorRGBAf(0.8f, 0.8f, 0.78f, 1)),
                                                 assets.Colour(objects, "Block", ColorRGBAf(0.75f, 0.3f, 0.25f, 1))}
                                         : Looks{};
    if (looks.floor == nullptr || looks.block == nullptr || !PlaceDemoAssets(assets, table, kDemoFirstAssetPathID)) return false;
    SceneBuild scene(objects, table, scripts, 0, kExtraScenePathID);
    const DemoView view = AddDemoView(scene, Vector3f(0, 13, -11), Vector3f(0, 0, 1));
    return view.camera != nullptr && AddLights(scene, *view.sun) && AddFloor(scene, *floor, looks) && AddBlocks(scene, assets, looks) &&
           AddBakedPlate(scene, *plate, *lightmap, looks) && AddPathCycle(scene, *view.camera) && scene.Finish();
}

}}  // namespace ::ORVEX_FILE_ID

bool RunLightsDemoDataFolderBuild(const std::string& folder) {
    const LevelScenes levels = {LevelScenePath(kLightsDemoScene)};
    return RunLevelsDataFolderBuild(folder, levels,
                                    [](BuildObjects& objects, BuildObjectTable& table) { return ORVEX_FILE_ID::BuildLightsDemo(objects, table); });
}
