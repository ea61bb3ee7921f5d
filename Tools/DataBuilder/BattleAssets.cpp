/*
 * Creates the battle's meshes and materials and gathers them in one BattleAssets with the shaders,
 * textures, sounds, clips and skinned-model assets that other builders return. MakeBattleAssets
 * makes the shaders and textures before the materials that point to them. A missing shader or
 * texture makes the material that needs it null, and BattleAssets::All answers with an empty list
 * when anything it gathers is null. The other functions put the results into a scene or look up a
 * tag, a shader or a planet's look.
 */
#include "Tools/DataBuilder/BattleAssets.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "Managed/Game/GameNames.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Tools/DataBuilder/BattleColours.h"
#include "Runtime/Core/Math/MathConstants.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Graphics/MeshFilter.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/CubeMesh.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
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
    // Both loops run one past the count. The extra column repeats the first one's positions with u
    // = 1 instead of 0; without it the last segment would squeeze the whole texture back to u = 0.
    // Each pole is a full row of vertices at one point.
    for (int ring = 0; ring <= kSphereRings; ++ring) {
        // The angle from the +y pole: ring 0 is the top, ring 6 of 12 the equator (y = 0, v =
        // 0.5), ring 12 the bottom.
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
            // Vertex b lies straight below a, one row on: ring 1, segment 2 gives a = 19 and b =
            // 36, so the triangles are 19, 20, 36 and 20, 37, 36. Both wind the same way and so
            // face the same side. At a pole one of the two has no area, as two of its corners meet
            // there.
            const uint16_t a = uint16_t(ring * row + segment), b = uint16_t(a + row);
            for (uint16_t corner : {a, uint16_t(a + 1), b, uint16_t(a + 1), uint16_t(b + 1), b}) indices.push_back(corner);
        }
    mesh->SetName("Sphere");
    mesh->SetVertices(positions.data(), positions.size());
    // A unit sphere's normals are its positions.
    mesh->SetNormals(positions.data(), positions.size());
    mesh->SetUv(0, uvs.data(), uvs.size());
    mesh->SetSubMeshCount(1);
    // There are 13 rows of 17 vertices, so the highest index is 220 and 16 bits are ample; past
    // 65,536 vertices the casts above would wrap.
    mesh->SetIndices(indices.data(), indices.size(), 0, kMeshTopologyTriangles, Mesh::kIndices16Bit);
    return mesh;
}

// The rim's light is the planet's sky, bluish, so that an enemy stands out against the ground.
const ColorRGBAf kRimColour(0.35f, 0.5f, 0.8f, 1.0f);
constexpr float kRimPower = 3.0f;
// Times the ground repeats around the planet and from pole to pole: half the circle, square tiles.
const Vector2f kGroundTiling(8.0f, 4.0f);

// Null when the material or the texture is.
Material* WithTexture(Material* material, Texture2D* texture, const Vector2f& tiling = Vector2f(1.0f, 1.0f)) {
    if (material == nullptr || texture == nullptr) return nullptr;
    OrvexTexEnv& placement = material->GetSavedProperties().m_TexEnvs[Quillet::FastPropertyName("_MainTex").index];
    placement.m_Texture = PPtr<Texture>(texture);
    placement.m_Scale = tiling;
    return material;
}

// The enemy's colour goes in _Color, the default of MakeColouredMaterial, and the rim in two
// further properties. MakeBattleAssets hands the same rim values to the skinned models, so a
// change to the constants reaches both.
Material* MakeRimLit(BuildObjects& objects, Shader* shader, const char* name, const ColorRGBAf& colour) {
    Material* material = MakeColouredMaterial(objects, shader, name, colour);
    if (material == nullptr) return nullptr;
    material->GetSavedProperties().m_Colors[Quillet::FastPropertyName("_RimColor").index] = kRimColour;
    material->GetSavedProperties().m_Floats[Quillet::FastPropertyName("_RimPower").index] = kRimPower;
    return material;
}

}}  // namespace ::ORVEX_FILE_ID

std::vector<Object*> BattleAssets::All() const {
    // The sounds and the models are neither listed nor checked here, so a full list says nothing
    // about them. An entry added in the middle shifts the position of everything after it.
    std::vector<Object*> all = {sphere, cube, shaders.ground, shaders.rimLit, shaders.glow, shaders.particleGlow,
                                textures.ground, textures.glow, planet, secondPlanet, vehicle, enemy, shot, coin, building, spark,
                                hitSparks, deathSparks, buildingSparks, lockedWeapon};
    for (Object* asset : all)
        if (asset == nullptr) return {};
    // An empty clip list can only mean failure, because a complete set holds at least the carried
    // block's clip.
    const std::vector<Object*> clipList = clips.All();
    if (clipList.empty()) return {};
    all.insert(all.end(), clipList.begin(), clipList.end());
    return all;
}

Material* PlanetLookOf(const BattleAssets& assets, const char* planetId) {
    // Each row pairs an id with a pointer to a member, not with a material, so the look is read
    // from whichever assets the caller passes. The special planet has no material of its own and
    // shares the coin's.
    const struct {
        const char* id;
        Material* BattleAssets::*look;
    } looks[] = {{Game::Names::kFirstPlanetId, &BattleAssets::planet},
                 {Game::Names::kSecondPlanetId, &BattleAssets::secondPlanet},
                 {Game::Names::kSpecialPlanetId, &BattleAssets::coin}};
    // Ids are matched by their characters, not their addresses, so planetId must not be null.
    for (const auto& entry : looks)
        if (std::strcmp(entry.id, planetId) == 0) return assets.*entry.look;
    return nullptr;
}

BattleAssets MakeBattleAssets(BuildObjects& objects, Shader& diffuse) {
    using namespace ORVEX_FILE_ID;
    BattleAssets assets;
    assets.sphere = MakeSphere(objects);
    assets.cube = MakeCubeMesh(objects, "Cube", 0.5f);
    assets.shaders = MakeBattleShaders(objects);
    assets.textures = MakeBattleTextures(objects);
    const BattleShaders& own = assets.shaders;
    // Both planets share the shader, texture and tiling and differ in name and tint: white here, a
    // bluish grey below.
    assets.planet = WithTexture(MakeColouredMaterial(objects, own.ground, "Planet", ColorRGBAf(1, 1, 1, 1)), assets.textures.ground, kGroundTiling);
    const ColorRGBAf secondGround(0.62f, 0.62f, 0.68f, 1.0f);
    assets.secondPlanet = WithTexture(MakeColouredMaterial(objects, own.ground, "PlanetSecond", secondGround), assets.textures.ground, kGroundTiling);
    assets.vehicle = MakeColouredMaterial(objects, &diffuse, "Vehicle", kVehicleColour);
    assets.enemy = MakeRimLit(objects, own.rimLit, "Enemy", kEnemyColour);
    // The materials on the two glow shaders take their colour in _TintColor, so each names that
    // property in place of the default _Color.
    assets.shot = MakeColouredMaterial(objects, own.glow, "Shot", kShotColour, "_TintColor");
    assets.coin = MakeColouredMaterial(objects, &diffuse, "Coin", kCoinColour);
    assets.building = MakeColouredMaterial(objects, &diffuse, "Building", ColorRGBAf(0.6f, 0.6f, 0.65f, 1.0f));
    assets.spark = MakeColouredMaterial(objects, own.glow, "Spark", kFireColour, "_TintColor");
    assets.hitSparks = WithTexture(MakeColouredMaterial(objects, own.particleGlow, "HitSparks", kShotColour, "_TintColor"), assets.textures.glow);
    assets.deathSparks = WithTexture(MakeColouredMaterial(objects, own.particleGlow, "DeathSparks", kFireColour, "_TintColor"), assets.textures.glow);
    // A building at peace glows pale green, a colour no shot or burst has.
    assets.buildingSparks =
        WithTexture(MakeColouredMaterial(objects, own.particleGlow, "BuildingSparks", ColorRGBAf(0.5f, 1.0f, 0.6f, 1.0f), "_TintColor"), assets.textures.glow);
    assets.lockedWeapon = MakeColouredMaterial(objects, &diffuse, "LockedWeapon", ColorRGBAf(0.22f, 0.22f, 0.25f, 1.0f));
    assets.sounds = MakeBattleSounds(objects);
    assets.clips = MakeBattleClips(objects);
    assets.models = MakeSkinnedModelAssets(objects, kRimColour, kRimPower);
    return assets;
}

Material* MakeColouredMaterial(BuildObjects& objects, Shader* shader, const char* name, const ColorRGBAf& colour, const char* colourProperty) {
    // The shader is tested before Make, so a null shader creates no material object at all.
    Material* material = shader != nullptr ? objects.Make<Material>(kClassMaterial) : nullptr;
    if (material == nullptr) return nullptr;
    material->SetName(name);
    material->SetShader(shader);
    // Nothing here checks that the shader has a property of this name; the caller must pass the
    // one it reads.
    material->GetSavedProperties().m_Colors[Quillet::FastPropertyName(colourProperty).index] = colour;
    return material;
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

GameObject* AddBlock(SceneBuild& scene, GameObject* parent, const char* name, const Vector3f& at, const Vector3f& size, Mesh& mesh,
                     Material& material) {
    GameObject* block = scene.AddGameObject(name, at, parent != nullptr ? parent->GetLayer() : 0, parent);
    if (block == nullptr || !AddPrimitive(scene, *block, mesh, material)) return nullptr;
    // The mesh stays shared and unscaled; the size goes into the block's own transform, so an
    // object later placed under the block is scaled with it.
    block->GetTransformPtr()->SetLocalScale(size);
    return block;
}

bool SetTagByName(GameObject& object, const char* tag) {
    const int value = StringToTag(tag);
    // A negative value means the name is not registered; the object then keeps the tag it had.
    if (value < 0) {
        ErrorString(FormatString("The build has no tag '%s' for '%s'", tag, object.GetName()));
        return false;
    }
    object.SetTag(value);
    return true;
}

Shader* FindDiffuse(const BuildObjectTable& table) {
    // Only shaders get as far as the name test, and the class ID check is what makes the
    // static_cast valid.
    for (Object* object : table.ObjectsOf(LevelSharedAssetsFileName(0)))
        if (object->GetClassID() == kClassShader && std::string(object->GetName()) == "Diffuse") return static_cast<Shader*>(object);
    ErrorString("The build has no Diffuse shader for the battle's materials");
    return nullptr;
}
