/*
 * Builds a level with two cubes side by side, each showing one output of a shared procedural
 * graph, and tells where on the screen those cubes appear. One archive holds the graph, and two
 * materials refer to it, each with its own texture; only the pulse is marked as animated. New
 * assets are collected in one list, which has to be complete before it is placed in the table. The
 * screen functions repeat the view's geometry by arithmetic, so the eye, the cube size and the
 * cube positions must stay in step with them.
 */
#include "Tools/DataBuilder/ProceduralDemoScene.h"

#include <cmath>
#include <string>
#include <vector>

#include "Platform/ProceduralKit/ProceduralKit.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/Graphics/ProceduralMaterial.h"
#include "Runtime/Graphics/ProceduralTexture.h"
#include "Runtime/Graphics/SubstanceArchive.h"
#include "Runtime/Shaders/Shader.h"
#include "Tools/DataBuilder/BattleAssets.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/BuildScripts.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/DemoAssets.h"
#include "Tools/DataBuilder/DemoStage.h"
#include "Tools/DataBuilder/ProceduralContent.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

const char* const kGraphName = "DemoProcedural";
constexpr uint32_t kPulseOutputUID = 2001;
constexpr uint32_t kCheckerOutputUID = 2002;
// The view looks along +z from 10 units away with the default 60 degree field.
const Vector3f kEye(0, 0, -10);
// Half the height of a 480-pixel view over half the height seen at distance 10: 240 / 5.77, about
// 41.6 pixels a unit. The 10 is the distance of kEye and must change with it.
const float kPixelsPerUnit = 240.0f / (10.0f * std::tan(30.0f * 3.14159265f / 180.0f));
constexpr float kCubeSide = 2.4f;
// With a side of 2.4, centres at 1.6 either way leave a gap of 0.8 between the cubes.
const Vector3f kPulseCube(-1.6f, 0, 0);
const Vector3f kCheckerCube(1.6f, 0, 0);

// The pulse, red to green by the fraction of "$time" over the period, and a checker of 4 cells,
// dark blue and white.
ProceduralPackage MakeDemoPackage() {
    ProceduralGraph graph;
    graph.name = kGraphName;
    const float side = float(kSampleProceduralSizeLog2);
    graph.inputs.push_back({1, "$outputsize", kPkInputInteger2, 0, float(kMaxOutputSizeLog2), {side, side, 0, 0}});
    graph.inputs.push_back({2, "$randomseed", kPkInputInteger1, 0, 10000, {0, 0, 0, 0}});
    graph.inputs.push_back({3, "$time", kPkInputFloat1, 0, 100000, {0, 0, 0, 0}});
    ProceduralNode pulse;
    pulse.kind = kNodeTime;
    pulse.colorA = {0.9f, 0.1f, 0.1f, 1};
    pulse.colorB = {0.1f, 0.9f, 0.1f, 1};
    // Time is multiplied by this factor, so one whole period makes 1.
    pulse.factor = 1.0f / kProceduralDemoPulsePeriod;
    ProceduralNode checker;
    checker.kind = kNodeChecker;
    checker.colorA = {0.1f, 0.1f, 0.4f, 1};
    checker.colorB = {1, 1, 1, 1};
    checker.cells = 4;
    graph.nodes = {pulse, checker};
    // Both outputs have the same usage because each is the main texture of its own material. The
    // last number picks the node, 0 for the pulse and 1 for the checker.
    graph.outputs = {{kPulseOutputUID, 1, 0}, {kCheckerOutputUID, 1, 1}};
    ProceduralPackage package;
    package.graphs.push_back(graph);
    return package;
}

// A material of the graph generated at load showing the output `uid` as its main texture;
// animated ones follow "$time". The material and its texture join `made`.
ProceduralMaterial* MakeDemoMaterial(BuildObjects& objects, const ProceduralPackage& package, const SubstanceArchive& archive,
                                     Shader& shader, const char* name, uint32_t uid, bool animated, std::vector<Object*>& made) {
    ProceduralMaterial* material = objects.Make<ProceduralMaterial>(kClassProceduralMaterial);
    const std::string textureName = std::string(name) + "Texture";
    // The texture is tried only when the material exists, so a failure of either ends in the one
    // test below.
    ProceduralTexture* texture = material != nullptr ? MakeProceduralOutput(objects, textureName.c_str(), uid, 1) : nullptr;
    if (texture == nullptr) {
        ErrorString(std::string("Could not make the demonstration's procedural material ") + name);
        return nullptr;
    }
    material->SetName(name);
    material->SetShader(&shader);
    material->SetPackagePPtr(archive.GetInstanceID());
    material->SetPrototypeName(kGraphName);
    material->SetLoadingBehavior(kProceduralLoadGenerate);
    material->SetFlags(animated ? uint32_t(kProceduralAnimated) : 0u);
    const std::vector<ProceduralInput>& inputs = package.graphs[0].inputs;
    // Both materials record all the graph's inputs, but each names only its own output as altered,
    // since it has no texture for the other.
    for (uint32_t i = 0; i < inputs.size(); ++i) material->GetInputs().push_back(ProceduralInputRecord(inputs[i], i, {uid}));
    material->GetTexturePPtrs().emplace_back(texture->GetInstanceID());
    texture->SetMaterialPPtr(material->GetInstanceID());
    material->GetSavedProperties().m_TexEnvs[Quillet::FastPropertyName("_MainTex").index].m_Texture = PPtr<Texture>(texture);
    // Reached only when both objects are complete, so the list never receives a null or a
    // half-filled material.
    made.insert(made.end(), {material, texture});
    return material;
}

bool AddCube(SceneBuild& scene, const DemoAssets& assets, const char* name, const Vector3f& at, Material& look) {
    GameObject* cube = scene.AddGameObject(name, at);
    if (cube == nullptr || !AddPrimitive(scene, *cube, *assets.cube, look)) return false;
    // FacePoint takes the cube to be kCubeSide across after scaling, which holds for a mesh one
    // unit wide.
    cube->GetTransformPtr()->SetLocalScale(Vector3f(kCubeSide, kCubeSide, kCubeSide));
    return true;
}

bool BuildProceduralDemo(BuildObjects& objects, BuildObjectTable& table) {
    BuildScripts scripts(objects, table, LevelSharedAssetsFileName(0), kDemoFirstScriptPathID);
    bool made = false;
    DemoAssets assets = MakeDemoAssets(objects, table, made);
    // Each object is made only if the one before it was, so the single test on the archive also
    // covers the demo assets and the shader.
    Shader* unlit = made ? objects.Make<Shader>(kClassShader) : nullptr;
    SubstanceArchive* archive = unlit != nullptr ? objects.Make<SubstanceArchive>(kClassSubstanceArchive) : nullptr;
    if (archive == nullptr) return false;
    unlit->SetScript(DemoUnlitTextureShaderText());
    const ProceduralPackage package = MakeDemoPackage();
    const std::vector<uint8_t> bytes = WriteProceduralPackage(package);
    archive->SetName(kGraphName);
    archive->SetPackageData(bytes.data(), bytes.size());
    // The shader and the archive join the demo assets here and the materials add themselves below,
    // so that one call places them all.
    assets.made.insert(assets.made.end(), {unlit, archive});
    Material* pulse = MakeDemoMaterial(objects, package, *archive, *unlit, "DemoPulse", kPulseOutputUID, true, assets.made);
    Material* checker = pulse != nullptr ? MakeDemoMaterial(objects, package, *archive, *unlit, "DemoChecker", kCheckerOutputUID,
                                                             false, assets.made)
                                         : nullptr;
    // The checker is tried only after the pulse succeeded, so a checker that is not null means
    // both can be dereferenced.
    if (checker == nullptr) return false;
    SceneBuild scene(objects, table, scripts, 0, kExtraScenePathID);
    // Placing comes after both materials have joined the list; placed earlier, they would be left
    // out. Any failure stops the chain before the scene is finished.
    return PlaceDemoAssets(assets, table, kDemoFirstAssetPathID) && AddDemoView(scene, kEye, Vector3f(0, 0, 0)).camera != nullptr &&
           AddCube(scene, assets, "PulseCube", kPulseCube, *pulse) && AddCube(scene, assets, "CheckerCube", kCheckerCube, *checker) &&
           scene.Finish();
}

// The face towards the view is half a side nearer than the cube's centre.
Vector2f FacePoint(const Vector3f& centre) {
    // The face is 10 - 1.2 = 8.8 away, so a unit there covers 41.6 * 10 / 8.8, about 47.2 pixels.
    const float scale = kPixelsPerUnit * 10.0f / (10.0f - kCubeSide * 0.5f);
    // The middle of a 320 by 480 view is (160, 240) and y grows downwards, hence the minus. The
    // pulse cube at x = -1.6 lands near (84, 240), the checker cube near (236, 240).
    return Vector2f(160.0f + centre.x * scale, 240.0f - centre.y * scale);
}

}}  // namespace ::ORVEX_FILE_ID

Vector2f ProceduralDemoPulsePoint() { return ORVEX_FILE_ID::FacePoint(ORVEX_FILE_ID::kPulseCube); }
Vector2f ProceduralDemoCheckerPoint() { return ORVEX_FILE_ID::FacePoint(ORVEX_FILE_ID::kCheckerCube); }
// The same scale as in FacePoint, so the two must change together. It holds on the near faces
// only, where a side of 2.4 covers about 113 pixels.
float ProceduralDemoPixelsPerUnit() { return ORVEX_FILE_ID::kPixelsPerUnit * 10.0f / (10.0f - ORVEX_FILE_ID::kCubeSide * 0.5f); }

bool RunProceduralDemoDataFolderBuild(const std::string& folder) {
    const LevelScenes levels = {LevelScenePath(kProceduralDemoScene)};
    // The builder runs as a callback from the level writer, which supplies the object store and
    // the table.
    return RunLevelsDataFolderBuild(folder, levels, [](BuildObjects& objects, BuildObjectTable& table) {
        return ORVEX_FILE_ID::BuildProceduralDemo(objects, table);
    });
}
