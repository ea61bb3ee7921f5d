// orvex-test-data --out DIR [--async-loader] [--preloaded-assets N] [--input-probe] [--damaged-level]
// [--preferences] [--level-tour] [--procedural-level]: the sample data folder with what a whole-player test needs
// besides it:
//   --async-loader: a game object in level 0 ("mainData") whose script loads level 1 in the
//     background;
//   --preloaded-assets N: N text assets that level 1 preloads, so that its load spans frames;
//   --input-probe: a game object in level 0 whose script logs what it reads of the controllers,
//     the on-screen keyboard and the device on each update;
//   --damaged-level: what a damaged level 0 may hold: a time manager with a NaN fixed step, an
//     event-logging behaviour its game object does not list, and two transforms that are each
//     other's parent;
//   --preferences: a game object in level 0 whose script logs and then stores preferences;
//   --level-tour: a third level ("level1", named "SampleLevel2") with an event-logging object,
//     and a game object in level 0 whose script tours the levels and quits while paused;
//   --procedural-level: level 1 shows the sample's view with the cube drawn by the sample's
//     procedural material (its checker as the main texture), which level 1 preloads.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Managed/ManagedLibrary.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Platform/File.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/ProceduralMaterial.h"
#include "Runtime/Shaders/Shader.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/TextAsset.h"
#include "Runtime/Serialize/BuildSettings.h"
#include "Runtime/Serialize/PreloadData.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/CubeMesh.h"
#include "Tools/DataBuilder/DataBuilderLibrary.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/ProceduralContent.h"
#include "Tools/DataBuilder/SampleScene.h"
#include "Tools/DataBuilder/SerializedFileWriter.h"

namespace { namespace ORVEX_FILE_ID {

const char* const kLevelZeroFile = "mainData";
const char* const kSharedAssetsZero = "sharedassets0.assets";
const char* const kSharedAssetsOne = "sharedassets1.assets";
const char* const kLevelTwoFile = "level1";
const char* const kSharedAssetsTwo = "sharedassets2.assets";
const char* const kLevelTwoScene = "Assets/SampleLevel2.scene";

bool AddAsyncLoader(BuildObjects& objects, BuildObjectTable& table) {
    MonoScript* loader = MakeSampleScript(objects, "SampleAsyncLoader");
    return loader != nullptr && table.Assign(*loader, kSharedAssetsZero, kExtraAssetPathID) &&
           AddScriptedGameObject(objects, table, kLevelZeroFile, kExtraScenePathID, "SampleAsyncLoader", *loader);
}

bool AddInputProbe(BuildObjects& objects, BuildObjectTable& table) {
    MonoScript* probe = MakeSampleScript(objects, "SampleInputProbe");
    const int pathID = kExtraScenePathID + 20;
    return probe != nullptr && table.Assign(*probe, kSharedAssetsZero, kExtraAssetPathID + 2) &&
           AddScriptedGameObject(objects, table, kLevelZeroFile, pathID, "SampleInputProbe", *probe);
}

bool AddPreferencesScript(BuildObjects& objects, BuildObjectTable& table) {
    MonoScript* script = MakeSampleScript(objects, "SamplePreferences");
    // After the path IDs the other options take.
    const int scenePathID = kExtraScenePathID + 12;
    return script != nullptr && table.Assign(*script, kSharedAssetsZero, kExtraAssetPathID + 3) &&
           AddScriptedGameObject(objects, table, kLevelZeroFile, scenePathID, "SamplePreferences", *script);
}

bool AddPreloadedAssets(BuildObjects& objects, BuildObjectTable& table, int count) {
    const std::vector<Object*> shared = table.ObjectsOf(kSharedAssetsOne);
    if (shared.empty() || shared.front()->GetClassID() != kClassPreloadData) return false;
    PreloadData& preload = *static_cast<PreloadData*>(shared.front());
    for (int i = 0; i < count; ++i) {
        TextAsset* asset = objects.Make<TextAsset>(kClassTextAsset);
        asset->SetName(("Preloaded" + std::to_string(i)).c_str());
        asset->SetScript("text of asset " + std::to_string(i));
        if (!table.Assign(*asset, kSharedAssetsOne, kExtraAssetPathID + i)) return false;
        preload.m_Assets.push_back(PPtr<Object>(asset));
    }
    return true;
}

template <class T> T* FirstOf(const BuildObjectTable& table, const char* file, int classID) {
    for (Object* object : table.ObjectsOf(file))
        if (object->GetClassID() == classID) return static_cast<T*>(object);
    return nullptr;
}

MonoScript* SharedScript(const BuildObjectTable& table, const char* className) {
    for (Object* object : table.ObjectsOf(kSharedAssetsZero))
        if (object->GetClassID() == kClassMonoScript && static_cast<MonoScript*>(object)->GetScriptClassName() == className)
            return static_cast<MonoScript*>(object);
    return nullptr;
}

// The third level and its shared assets are this tool's own files, written here.
bool AddLevelTour(BuildObjects& objects, BuildObjectTable& table, const std::string& folder) {
    MonoScript* tour = MakeSampleScript(objects, "SampleLevelTour");
    MonoScript* logger = SharedScript(table, "SampleLifeLogger");
    BuildSettings* build = FirstOf<BuildSettings>(table, kLevelZeroFile, kClassBuildSettings);
    PreloadData* preload = objects.Make<PreloadData>(kClassPreloadData);
    const int scenePathID = kExtraScenePathID + 30;
    if (tour == nullptr || logger == nullptr || build == nullptr || preload == nullptr ||
        !table.Assign(*tour, kSharedAssetsZero, kExtraAssetPathID + 4) ||
        !AddScriptedGameObject(objects, table, kLevelZeroFile, scenePathID, "SampleLevelTour", *tour) ||
        !AddScriptedGameObject(objects, table, kLevelTwoFile, kExtraScenePathID, "SampleLifeLogger", *logger))
        return false;
    build->levels.emplace_back(kLevelTwoScene);
    preload->m_Assets.push_back(PPtr<Object>(logger));
    return table.Assign(*preload, kSharedAssetsTwo, 1) && WriteSerializedFileToFolder(table, kLevelTwoFile, folder) &&
           WriteSerializedFileToFolder(table, kSharedAssetsTwo, folder);
}

bool AddProceduralLevel(BuildObjects& objects, BuildObjectTable& table) {
    Shader* diffuse = nullptr;
    for (Object* object : table.ObjectsOf(kSharedAssetsZero))
        if (object->GetClassID() == kClassShader && std::strcmp(object->GetName(), "Diffuse") == 0)
            diffuse = static_cast<Shader*>(object);
    PreloadData* preload = FirstOf<PreloadData>(table, kSharedAssetsOne, kClassPreloadData);
    if (diffuse == nullptr || preload == nullptr) return false;
    const SampleProceduralAssets procedural = MakeSampleProceduralAssets(objects, *diffuse);
    SampleSceneAssets view;
    view.cube = MakeCubeMesh(objects, "ProceduralCube", 1.0f);
    view.material = procedural.material;
    if (procedural.material == nullptr || view.cube == nullptr) return false;
    std::vector<Object*> assets = procedural.All();
    assets.push_back(view.cube);
    int pathID = kExtraAssetPathID + 100;
    for (Object* asset : assets) {
        if (!table.Assign(*asset, kSharedAssetsOne, pathID++)) return false;
        preload->m_Assets.push_back(PPtr<Object>(asset));
    }
    return AddSampleScene(objects, table, LevelFileName(1), kExtraScenePathID + 40, view, 30.0f);
}

GameObject* MakeActiveGameObject(BuildObjects& objects, const char* name) {
    GameObject* gameObject = objects.Make<GameObject>(kClassGameObject);
    Transform* transform = objects.Make<Transform>(kClassTransform);
    gameObject->SetName(name);
    gameObject->AddComponentNoNotify(transform);
    gameObject->SetActive(true);
    return gameObject;
}

bool AddDamage(BuildObjects& objects, BuildObjectTable& table) {
    for (Object* object : table.ObjectsOf(kLevelZeroFile))
        if (object->GetClassID() == kClassTimeManager) static_cast<TimeManager*>(object)->SetFixedDeltaTime(NAN);

    MonoScript* logger = MakeSampleScript(objects, "SampleLifeLogger");
    const int unlistedPathID = kExtraScenePathID + 3;
    if (logger == nullptr || !table.Assign(*logger, kSharedAssetsZero, kExtraAssetPathID + 1) ||
        !AddScriptedGameObject(objects, table, kLevelZeroFile, unlistedPathID, "UnlistedLogger", *logger))
        return false;
    // The behaviour keeps its link to the game object, which forgets it.
    for (Object* object : table.ObjectsOf(kLevelZeroFile)) {
        if (object->GetClassID() != kClassGameObject) continue;
        GameObject& gameObject = *static_cast<GameObject*>(object);
        if (std::strcmp(gameObject.GetName(), "UnlistedLogger") == 0) gameObject.GetComponentContainerInternal().pop_back();
    }

    // Activated first: an activation would walk the cycle.
    GameObject* first = MakeActiveGameObject(objects, "CycleFirst");
    GameObject* second = MakeActiveGameObject(objects, "CycleSecond");
    Transform* a = first->GetTransformPtr();
    Transform* b = second->GetTransformPtr();
    a->SetParentInternal(b);
    b->GetChildrenInternal().push_back(CachedRef<Transform>(a));
    b->SetParentInternal(a);
    a->GetChildrenInternal().push_back(CachedRef<Transform>(b));
    const int cyclePathID = kExtraScenePathID + 6;
    return table.Assign(*first, kLevelZeroFile, cyclePathID) && table.Assign(*a, kLevelZeroFile, cyclePathID + 1) &&
           table.Assign(*second, kLevelZeroFile, cyclePathID + 2) && table.Assign(*b, kLevelZeroFile, cyclePathID + 3);
}

}}  // namespace ::ORVEX_FILE_ID

int main(int argc, char** argv) {
    using namespace ORVEX_FILE_ID;
    std::string folder;
    bool asyncLoader = false, damaged = false, inputProbe = false, preferences = false, levelTour = false,
         procedural = false;
    int preloadedAssets = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) folder = CommandLineAbsolutePath(argv[++i]);
        else if (std::strcmp(argv[i], "--async-loader") == 0) asyncLoader = true;
        else if (std::strcmp(argv[i], "--preloaded-assets") == 0 && i + 1 < argc) preloadedAssets = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--damaged-level") == 0) damaged = true;
        else if (std::strcmp(argv[i], "--input-probe") == 0) inputProbe = true;
        else if (std::strcmp(argv[i], "--preferences") == 0) preferences = true;
        else if (std::strcmp(argv[i], "--level-tour") == 0) levelTour = true;
        else if (std::strcmp(argv[i], "--procedural-level") == 0) procedural = true;
        else return 2;
    }
    if (folder.empty()) return 2;
    if (OrvexDataBuilderAnchor() == 0 || OrvexManagedAnchor() == 0) return 1;
    const bool built = RunDataFolderBuild(folder, [&](BuildObjects& objects, BuildObjectTable& table) {
        return (!asyncLoader || AddAsyncLoader(objects, table)) &&
               (preloadedAssets == 0 || AddPreloadedAssets(objects, table, preloadedAssets)) &&
               (!damaged || AddDamage(objects, table)) && (!inputProbe || AddInputProbe(objects, table)) &&
               (!preferences || AddPreferencesScript(objects, table)) &&
               (!levelTour || AddLevelTour(objects, table, folder)) &&
               (!procedural || AddProceduralLevel(objects, table));
    });
    return built ? 0 : 1;
}
