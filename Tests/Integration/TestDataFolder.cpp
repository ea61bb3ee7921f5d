// orvex-test-data --out DIR [--async-loader] [--damaged-level]: the sample data folder with what
// a whole-player test needs besides it, in level 0 ("mainData"):
//   --async-loader: a game object whose script loads level 1 in the background;
//   --damaged-level: what a damaged file may hold: a time manager with a NaN fixed step, an
//     event-logging behaviour its game object does not list, and two transforms that are each
//     other's parent.
#include <cmath>
#include <cstring>
#include <string>

#include "Managed/ManagedLibrary.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Mono/MonoScript.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/DataBuilderLibrary.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"

namespace { namespace ORVEX_FILE_ID {

const char* const kLevelZeroFile = "mainData";
const char* const kSharedAssetsZero = "sharedassets0.assets";

bool AddAsyncLoader(BuildObjects& objects, BuildObjectTable& table) {
    MonoScript* loader = MakeSampleScript(objects, "SampleAsyncLoader");
    return loader != nullptr && table.Assign(*loader, kSharedAssetsZero, kExtraAssetPathID) &&
           AddScriptedGameObject(objects, table, kLevelZeroFile, kExtraScenePathID, "SampleAsyncLoader", *loader);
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
    bool asyncLoader = false, damaged = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) folder = argv[++i];
        else if (std::strcmp(argv[i], "--async-loader") == 0) asyncLoader = true;
        else if (std::strcmp(argv[i], "--damaged-level") == 0) damaged = true;
        else return 2;
    }
    if (folder.empty()) return 2;
    if (OrvexDataBuilderAnchor() == 0 || OrvexManagedAnchor() == 0) return 1;
    const bool built = RunDataFolderBuild(folder, [&](BuildObjects& objects, BuildObjectTable& table) {
        return (!asyncLoader || AddAsyncLoader(objects, table)) && (!damaged || AddDamage(objects, table));
    });
    return built ? 0 : 1;
}
