// orvex-test-data --out DIR [--async-loader] [--preloaded-assets N] [--input-probe] [--damaged-level]
// [--preferences]: the sample data folder with what a whole-player test needs besides it:
//   --async-loader: a game object in level 0 ("mainData") whose script loads level 1 in the
//     background;
//   --preloaded-assets N: N text assets that level 1 preloads, so that its load spans frames;
//   --input-probe: a game object in level 0 whose script logs what it reads of the controllers,
//     the on-screen keyboard and the device on each update;
//   --damaged-level: what a damaged level 0 may hold: a time manager with a NaN fixed step, an
//     event-logging behaviour its game object does not list, and two transforms that are each
//     other's parent;
//   --preferences: a game object in level 0 whose script logs and then stores preferences.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Managed/ManagedLibrary.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/TextAsset.h"
#include "Runtime/Serialize/PreloadData.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/DataBuilderLibrary.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"

namespace { namespace ORVEX_FILE_ID {

const char* const kLevelZeroFile = "mainData";
const char* const kSharedAssetsZero = "sharedassets0.assets";
const char* const kSharedAssetsOne = "sharedassets1.assets";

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
    bool asyncLoader = false, damaged = false, inputProbe = false, preferences = false;
    int preloadedAssets = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) folder = argv[++i];
        else if (std::strcmp(argv[i], "--async-loader") == 0) asyncLoader = true;
        else if (std::strcmp(argv[i], "--preloaded-assets") == 0 && i + 1 < argc) preloadedAssets = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--damaged-level") == 0) damaged = true;
        else if (std::strcmp(argv[i], "--input-probe") == 0) inputProbe = true;
        else if (std::strcmp(argv[i], "--preferences") == 0) preferences = true;
        else return 2;
    }
    if (folder.empty()) return 2;
    if (OrvexDataBuilderAnchor() == 0 || OrvexManagedAnchor() == 0) return 1;
    const bool built = RunDataFolderBuild(folder, [&](BuildObjects& objects, BuildObjectTable& table) {
        return (!asyncLoader || AddAsyncLoader(objects, table)) &&
               (preloadedAssets == 0 || AddPreloadedAssets(objects, table, preloadedAssets)) &&
               (!damaged || AddDamage(objects, table)) && (!inputProbe || AddInputProbe(objects, table)) &&
               (!preferences || AddPreferencesScript(objects, table));
    });
    return built ? 0 : 1;
}
