/*
 * Makes the meshes, shader and materials that demonstration levels draw with, and sets up a
 * level's ambient light, sun and camera. MakeDemoAssets starts a DemoAssets whose `made` list
 * holds the new objects; the methods that make materials and empty meshes append to it, and
 * PlaceDemoAssets then gives the whole list its path IDs. An asset made after that call joins the
 * list but gets no path ID from it, so making comes first and placing second. The view and the
 * blocks go into a SceneBuild and leave the list alone.
 */
#include "Tools/DataBuilder/DemoAssets.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "Managed/Game/SwingTrail.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Camera/Lighting/RenderSettings.h"
#include "Runtime/Core/Math/ColorRGBA32.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Shaders/BuiltinShaderTexts.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"
#include "Tools/DataBuilder/BattleAssets.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/CubeMesh.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

// Fills the frame wherever nothing is drawn, since the view's camera clears to a solid colour.
const ColorRGBAf kBackground(0.12f, 0.14f, 0.18f, 1.0f);
const ColorRGBAf kAmbient(0.3f, 0.3f, 0.32f, 1.0f);

// The property's name is spliced in from SwingTrail's constant wherever the shader declares or
// reads it, and DemoAssets::Tint sets the colour under the same constant, so the two stay in step.
// The result is blended by its alpha: a tint alpha of 0.25 on a white vertex gives a quarter tint
// and three quarters of what was drawn behind. With ZWrite off the shape leaves no depth to hide
// later draws.
std::string TintShaderText() {
    const std::string tint = Game::SwingTrail::kTintProperty;
    return "Shader \"Demo/Tinted Blend\" {\nProperties {\n    " + tint + " (\"Tint Color\", Color) = (1, 1, 1, 1)\n}\nSubShader {\n"
           "    Tags { \"Queue\" = \"Transparent\" \"IgnoreProjector\" = \"True\" \"RenderType\" = \"Transparent\" }\n"
           "    Pass {\n        Cull Off Lighting Off ZWrite Off Fog { Mode Off }\n        Blend SrcAlpha OneMinusSrcAlpha\n" +
           BuiltinPassPrograms("lowp vec4 color;",
                               "attribute vec4 _glesVertex; attribute vec4 _glesColor;\nuniform mat4 glstate_matrix_mvp;\n"
                               "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; color = _glesColor; }",
                               "uniform lowp vec4 " + tint + ";\nvoid main() { gl_FragColor = " + tint + " * color; }") +
           "\n    }\n}\nFallback Off\n}\n";
}

// A null shader and a failed Make end the same way: logged, null returned and `made` untouched, so
// callers can pass a shader pointer unchecked.
Material* MakeMaterial(BuildObjects& objects, std::vector<Object*>& made, Shader* shader, const char* name, const char* property,
                       const ColorRGBAf& colour) {
    Material* material = shader != nullptr ? objects.Make<Material>(kClassMaterial) : nullptr;
    if (material == nullptr) {
        ErrorString(FormatString("Could not make the demonstration's material '%s'", name));
        return nullptr;
    }
    material->SetName(name);
    material->SetShader(shader);
    // The entry is keyed by the name's index, so `property` must be spelt as the shader declares
    // it for the colour to show.
    material->GetSavedProperties().m_Colors[Quillet::FastPropertyName(property).index] = colour;
    made.push_back(material);
    return material;
}

// The ring's band is a fifth of its radius wide; white, so that its material's tint is its colour.
Mesh* MakeRingMesh(BuildObjects& objects) {
    // Each segment adds an outer and an inner vertex, in that order: 96 vertices and 288 indices,
    // well within 16-bit indices.
    constexpr int kSegments = 48;
    constexpr float kOuter = 0.5f, kInner = 0.4f;
    Mesh* mesh = objects.Make<Mesh>(kClassMesh);
    if (mesh == nullptr) return nullptr;
    std::vector<Vector3f> positions, normals;
    std::vector<uint16_t> indices;
    for (int i = 0; i < kSegments; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * float(i) / float(kSegments);
        const float x = std::cos(angle), z = std::sin(angle);
        positions.push_back(Vector3f(x * kOuter, 0, z * kOuter));
        positions.push_back(Vector3f(x * kInner, 0, z * kInner));
        // The modulo closes the ring: segment 47 starts at vertex 94 and joins back to vertex 0,
        // as there is no vertex 96.
        const uint16_t at = uint16_t(2 * i), next = uint16_t(2 * ((i + 1) % kSegments));
        // Segment 0 gives the triangles 0, 1, 2 and 2, 1, 3. Both wind so that the cross product
        // of their edges points up, as the normals do.
        for (uint16_t corner : {at, uint16_t(at + 1), next, next, uint16_t(at + 1), uint16_t(next + 1)}) indices.push_back(corner);
    }
    normals.assign(positions.size(), Vector3f(0, 1, 0));
    const std::vector<ColorRGBA32> colours(positions.size(), ColorRGBA32(255, 255, 255, 255));
    mesh->SetName("DemoRing");
    mesh->SetVertices(positions.data(), positions.size());
    mesh->SetNormals(normals.data(), normals.size());
    mesh->SetColors32(colours.data(), colours.size());
    mesh->SetSubMeshCount(1);
    mesh->SetIndices(indices.data(), indices.size(), 0, kMeshTopologyTriangles, Mesh::kIndices16Bit);
    return mesh;
}

}}  // namespace ::ORVEX_FILE_ID

// An unset _MainTex reads as white, so a material without a texture draws plain white, as the
// flares demonstration's sun does. Alpha is written as 1 whatever the texture holds.
std::string DemoUnlitTextureShaderText() {
    return "Shader \"Demo/Unlit Texture\" {\nProperties {\n    _MainTex (\"Base (RGB)\", 2D) = \"white\" {}\n}\nSubShader {\n"
           "    Tags { \"RenderType\" = \"Opaque\" }\n    Pass {\n        Lighting Off\n" +
           BuiltinPassPrograms("mediump vec2 uv;",
                               "attribute vec4 _glesVertex; attribute vec4 _glesMultiTexCoord0;\nuniform mat4 glstate_matrix_mvp;\n"
                               "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; uv = _glesMultiTexCoord0.xy; }",
                               "uniform sampler2D _MainTex;\nvoid main() { gl_FragColor = vec4(texture2D(_MainTex, uv).rgb, 1.0); }") +
           "\n    }\n}\nFallback Off\n}\n";
}

// A look rotation needs an up axis that is not parallel to the direction. (0, -1, 0) therefore
// takes +Z as up, while the sun's (0.4, -1, 0.5) keeps +Y.
Quaternionf DemoLookAlong(const Vector3f& direction) {
    Quaternionf rotation;
    // Straight up or down, the view's top faces +Z.
    const bool vertical = std::abs(direction.x) < 1e-6f && std::abs(direction.z) < 1e-6f;
    LookRotation(direction, vertical ? Vector3f(0, 0, 1) : Vector3f(0, 1, 0), rotation);
    return rotation;
}

Material* DemoAssets::Colour(BuildObjects& objects, const char* name, const ColorRGBAf& colour) {
    return ORVEX_FILE_ID::MakeMaterial(objects, made, diffuse, name, "_Color", colour);
}

Material* DemoAssets::Tint(BuildObjects& objects, const char* name, const ColorRGBAf& colour) {
    return ORVEX_FILE_ID::MakeMaterial(objects, made, tint, name, Game::SwingTrail::kTintProperty, colour);
}

// The mesh has no vertices yet; it is listed in `made` all the same, so that it gets a path ID and
// a script can fill it later.
Mesh* DemoAssets::Empty(BuildObjects& objects, const char* name) {
    Mesh* mesh = objects.Make<Mesh>(kClassMesh);
    if (mesh == nullptr) return nullptr;
    mesh->SetName(name);
    made.push_back(mesh);
    return mesh;
}

DemoAssets MakeDemoAssets(BuildObjects& objects, const BuildObjectTable& table, bool& ok) {
    DemoAssets assets;
    // Looked up in the build's table, not made here, so it stays out of `made` and is not placed a
    // second time.
    assets.diffuse = FindDiffuse(table);
    assets.cube = MakeCubeMesh(objects, "DemoCube", 0.5f);
    assets.ring = ORVEX_FILE_ID::MakeRingMesh(objects);
    assets.tint = objects.Make<Shader>(kClassShader);
    if (assets.tint != nullptr) assets.tint->SetScript(ORVEX_FILE_ID::TintShaderText());
    ok = assets.diffuse != nullptr && assets.cube != nullptr && assets.ring != nullptr && assets.tint != nullptr;
    // On failure `made` stays empty and some pointers may still be null, so callers check `ok`
    // before using the assets. On success the list's order sets the path IDs: from 1100 on, the
    // cube, the ring, the tint shader, then whatever is added next.
    if (!ok) ErrorString("The demonstration's meshes or shaders could not be made");
    else assets.made = {assets.cube, assets.ring, assets.tint};
    return assets;
}

// The preload is left alone when the path IDs cannot be assigned.
bool PlaceDemoAssets(const DemoAssets& assets, BuildObjectTable& table, int firstPathID) {
    return table.AssignConsecutive(assets.made, LevelSharedAssetsFileName(0), firstPathID) && AddToLevelPreload(table, assets.made);
}

DemoView AddDemoView(SceneBuild& scene, const Vector3f& eye, const Vector3f& at) {
    RenderSettings* settings = scene.AddLevelObject<RenderSettings>(kClassRenderSettings);
    GameObject* sunObject = scene.AddGameObject("Sun");
    Light* sun = sunObject != nullptr ? scene.AddComponent<Light>(*sunObject, kClassLight) : nullptr;
    GameObject* view = sun != nullptr ? scene.AddGameObject("Main Camera", eye) : nullptr;
    Camera* camera = view != nullptr ? scene.AddComponent<Camera>(*view, kClassCamera) : nullptr;
    // Each step above runs only if the one before it succeeded, so a camera that is not null
    // proves that the sun and both game objects exist too.
    if (settings == nullptr || camera == nullptr) return {};
    settings->SetAmbientLight(ORVEX_FILE_ID::kAmbient);
    sun->SetType(kLightDirectional);
    sunObject->GetTransformPtr()->SetLocalRotation(DemoLookAlong(Vector3f(0.4f, -1.0f, 0.5f)));
    view->SetTag(kMainCameraTag);
    // `at` must differ from `eye`, or there is no direction to look along. The flares view, from
    // (0, 3, -4) to (0, 1, 4), looks along (0, -2, 8).
    view->GetTransformPtr()->SetLocalRotation(DemoLookAlong(at - eye));
    camera->SetClearFlags(kClearSolidColor);
    camera->SetBackgroundColor(ORVEX_FILE_ID::kBackground);
    return {camera, sun};
}

// Dereferences the cube, so `assets` must come from a MakeDemoAssets call that set `ok`.
GameObject* AddDemoBlock(SceneBuild& scene, const DemoAssets& assets, GameObject* parent, const char* name, const Vector3f& at,
                         const Vector3f& size, Material& look) {
    return AddBlock(scene, parent, name, at, size, *assets.cube, look);
}
