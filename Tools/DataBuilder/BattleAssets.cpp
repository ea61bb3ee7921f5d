#include "Tools/DataBuilder/BattleAssets.h"

#include <cmath>
#include <cstdint>

#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/MathConstants.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshFilter.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/CubeMesh.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kSphereRings = 12;
constexpr int kSphereSegments = 16;

// A unit-radius sphere of latitude rings; the collider, not the mesh, gives each object its size.
Mesh* MakeSphere(BuildObjects& objects) {
    Mesh* mesh = objects.Make<Mesh>(kClassMesh);
    if (mesh == nullptr) return nullptr;
    std::vector<Vector3f> positions;
    std::vector<Vector2f> uvs;
    std::vector<uint16_t> indices;
    for (int ring = 0; ring <= kSphereRings; ++ring) {
        const float polar = kPI * float(ring) / kSphereRings;
        for (int segment = 0; segment <= kSphereSegments; ++segment) {
            const float azimuth = 2.0f * kPI * float(segment) / kSphereSegments;
            positions.emplace_back(std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth));
            uvs.emplace_back(float(segment) / kSphereSegments, 1.0f - float(ring) / kSphereRings);
        }
    }
    const int row = kSphereSegments + 1;
    for (int ring = 0; ring < kSphereRings; ++ring)
        for (int segment = 0; segment < kSphereSegments; ++segment) {
            const uint16_t a = uint16_t(ring * row + segment), b = uint16_t(a + row);
            for (uint16_t corner : {a, uint16_t(a + 1), b, uint16_t(a + 1), uint16_t(b + 1), b}) indices.push_back(corner);
        }
    mesh->SetName("Sphere");
    mesh->SetVertices(positions.data(), positions.size());
    // A unit sphere's normals are its positions.
    mesh->SetNormals(positions.data(), positions.size());
    mesh->SetUv(0, uvs.data(), uvs.size());
    mesh->SetSubMeshCount(1);
    mesh->SetIndices(indices.data(), indices.size(), 0, kMeshTopologyTriangles, Mesh::kIndices16Bit);
    return mesh;
}

Material* MakeMaterial(BuildObjects& objects, Shader& diffuse, const char* name, const ColorRGBAf& colour) {
    Material* material = objects.Make<Material>(kClassMaterial);
    if (material == nullptr) return nullptr;
    material->SetName(name);
    material->SetShader(&diffuse);
    material->GetSavedProperties().m_Colors[Quillet::FastPropertyName("_Color").index] = colour;
    return material;
}

}}  // namespace ::ORVEX_FILE_ID

std::vector<Object*> BattleAssets::All() const {
    std::vector<Object*> all = {sphere, cube, planet, vehicle, enemy, shot, coin, building, spark};
    for (Object* asset : all)
        if (asset == nullptr) return {};
    const std::vector<Object*> clipList = clips.All();
    if (clipList.empty()) return {};
    all.insert(all.end(), clipList.begin(), clipList.end());
    return all;
}

BattleAssets MakeBattleAssets(BuildObjects& objects, Shader& diffuse) {
    using namespace ORVEX_FILE_ID;
    BattleAssets assets;
    assets.sphere = MakeSphere(objects);
    assets.cube = MakeCubeMesh(objects, "Cube", 0.5f);
    assets.planet = MakeMaterial(objects, diffuse, "Planet", ColorRGBAf(0.35f, 0.6f, 0.3f, 1.0f));
    assets.vehicle = MakeMaterial(objects, diffuse, "Vehicle", ColorRGBAf(0.9f, 0.85f, 0.2f, 1.0f));
    assets.enemy = MakeMaterial(objects, diffuse, "Enemy", ColorRGBAf(0.8f, 0.2f, 0.25f, 1.0f));
    assets.shot = MakeMaterial(objects, diffuse, "Shot", ColorRGBAf(0.3f, 0.8f, 1.0f, 1.0f));
    assets.coin = MakeMaterial(objects, diffuse, "Coin", ColorRGBAf(1.0f, 0.8f, 0.1f, 1.0f));
    assets.building = MakeMaterial(objects, diffuse, "Building", ColorRGBAf(0.6f, 0.6f, 0.65f, 1.0f));
    assets.spark = MakeMaterial(objects, diffuse, "Spark", ColorRGBAf(1.0f, 0.55f, 0.1f, 1.0f));
    assets.sounds = MakeBattleSounds(objects);
    assets.clips = MakeBattleClips(objects);
    return assets;
}

bool AddPrimitive(SceneBuild& scene, GameObject& object, Mesh& mesh, Material& material) {
    MeshFilter* filter = scene.AddComponent<MeshFilter>(object, kClassMeshFilter);
    MeshRenderer* renderer = scene.AddComponent<MeshRenderer>(object, kClassMeshRenderer);
    if (filter == nullptr || renderer == nullptr) return false;
    filter->SetSharedMesh(PPtr<Mesh>(&mesh));
    renderer->SetMaterialCount(1);
    renderer->SetMaterial(PPtr<Material>(&material), 0);
    return true;
}

bool SetTagByName(GameObject& object, const char* tag) {
    const int value = StringToTag(tag);
    if (value < 0) {
        ErrorString(FormatString("The build has no tag '%s' for '%s'", tag, object.GetName()));
        return false;
    }
    object.SetTag(value);
    return true;
}
