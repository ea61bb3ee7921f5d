/*
 * Replaces or extends the running scene with objects that were loaded in the background.
 * QueueLevelLoad turns a name or index into file paths and hands them to the preload manager; the
 * routines put in place by InstallLevelLoading later receive the loaded objects as queues. A
 * single load works out what must survive, destroys the rest, then registers and awakens the new
 * objects and tells scripts about them, while an additive load skips the unloading and folds the
 * new lightmaps into the current ones. The survivors pass from LoadLevel to UnloadLevel through
 * s_Kept, so the set has to be filled before the unload starts.
 */
#include "Runtime/Core/Player/LevelLoading.h"

#include <chrono>
#include <set>

#include "Classes/UI/KeyboardOnScreen.h"
#include "Runtime/Camera/RendererSceneFrame.h"
#include "Runtime/Core/Memory/CallbackArray.h"
#include "Runtime/Core/Objects/AwakeFromLoadQueue.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DelayedCallManager.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/ObjectPool.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Player/PlayerState.h"
#include "Runtime/Core/Objects/UnusedAssetCollection.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/Directory.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Core/Settings/IAudio.h"
#include "Runtime/Core/Settings/ModuleInterfaces.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/LightmapSettings.h"
#include "Runtime/Graphics/RenderBufferManager.h"
#include "Runtime/Mono/ManagedGarbage.h"
#include "Runtime/Particles/ParticleUpdate.h"
#include "Runtime/Serialize/BuildSettings.h"
#include "Runtime/Serialize/IDCollectorFunctor.h"
#include "Runtime/Serialize/LevelLoadingServices.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Serialize/PreloadLevelOperation.h"
#include "Runtime/Serialize/PreloadManager.h"
#include "Runtime/Shaders/Renderer.h"
#include "Runtime/Text/TextMeshCache.h"

namespace { namespace ORVEX_FILE_ID {

const char* const kGlobalManagersFile = "mainData";
// Put in front of a streamed level's name to form its file name, so "Arena" is looked up as
// "BuildPlayer-Arena". LoadLevel strips the same prefix to get the name back, so both places must
// agree.
const char* const kStreamPrefix = "BuildPlayer-";

// The objects that survive the unload in progress.
std::set<int32_t> s_Kept;

void SendToEveryone(const MessageIdentifier& message, int value) {
    MessageData data = MessageData::Int(value);
    SendMessageToEveryone(message, data);
}

void RunDelayedCallsAfterLoad() {
    if (DelayedCallManager* delayed = GetDelayedCallManagerPtr()) delayed->Update(DelayedCallManager::kAfterLoadingCompleted);
}

// The physics manager takes its settings into the scene again, as a manager read with mode 0.
void CompletePhysicsLoad() {
    if (Object* physics = GetManagerPtrFromContext(kPhysicsManagerIndex)) physics->FinishLoad(0);
}

void ApplyQualitySettings() {
    if (QualitySettings* quality = GetQualitySettingsPtr()) quality->ApplySettings(-1, false);
}

// Registration comes before awakening for the whole batch. The queues must still list their items
// afterwards, because the additive load goes through them again to find lightmap settings,
// renderers and terrains.
void CompleteLoad(AwakeFromLoadQueue& queues) {
    queues.RegisterAll();
    PersistentManager::AwakeBuckets(queues);
}

// Runs once the old level is destroyed and the new one is awake, so the sweep for unused assets
// judges them by the new scene. Renderer nodes are refreshed after the particle updates so that
// they pick up what those changed.
void RefreshAfterLoad() {
    UnloadUnusedAssets();
    ClearTextCaches();
    // Zero here, against the 15 frames the player loop passes each frame: temporary buffers of the
    // old level get no grace period.
    if (RenderBufferManager* buffers = GetRenderBufferManagerPtr()) buffers->GarbageCollect(0);
    if (IsGfxDevice()) GetGfxDevice().InvalidateState();
    CollectManagedGarbage();
    ParticleSystemBeginUpdateAll();
    ParticleSystemEndUpdateAll();
    ParticleEmitterUpdateAll();
    UpdateChangedRendererNodes();
    CompletePhysicsLoad();
    RunDelayedCallsAfterLoad();
    ApplyQualitySettings();
}

// Visits the live objects in one bucket whose class is classID or derives from it. Items are
// looked up by instance ID, so one destroyed since it was queued is skipped rather than reached
// through a dead pointer.
template <class Visit>
void ForEachLoadedDerivedFrom(const AwakeFromLoadQueue& queues, int bucket, int classID, Visit visit) {
    for (const AwakeFromLoadQueue::Item& item : queues.GetBucket(bucket))
        if (Object* object = Object::IDToPointer(item.instanceID); object != nullptr && object->IsDerivedFrom(classID))
            visit(*object);
}

// The loaded level's lightmaps go after the scene's: its lightmapped renderers index past the
// scene's own, and its terrains are told by how much.
void ShiftLoadedLightmapIndices(const AwakeFromLoadQueue& queues, int count) {
    ForEachLoadedDerivedFrom(queues, 4, kClassRenderer, [count](Object& object) {
        Renderer& renderer = static_cast<Renderer&>(object);
        // With three lightmaps already in the scene, a loaded renderer at index 1 moves to 4.
        // Indices of 254 and above are not shifted.
        if (renderer.GetLightmapIndex() < 254) renderer.SetLightmapIndex(renderer.GetLightmapIndex() + count);
    });
    ForEachLoadedDerivedFrom(queues, 4, kClassTerrain, [count](Object& object) {
        MessageData data = MessageData::Int(count);
        SendMessageToObject(object, kMsgShiftLightmapIndex, data);
    });
}

// An additively loaded level brings its own lightmap settings: their lightmaps join the scene's
// and the settings themselves go.
void MergeLoadedLightmaps(const AwakeFromLoadQueue& queues) {
    LightmapSettings* loaded = nullptr;
    ForEachLoadedDerivedFrom(queues, 0, kClassLightmapSettings, [&loaded](Object& object) {
        // The first settings object found is the one merged; later ones do not replace it.
        if (loaded == nullptr) loaded = static_cast<LightmapSettings*>(&object);
    });
    if (loaded == nullptr) return;
    LightmapSettings* current = GetLightmapSettingsPtr();
    if (current != nullptr && current != loaded && !loaded->GetLightmaps().empty()) {
        // Has to be read before the merge, which lengthens this very list. With 3 lightmaps in the
        // scene and 2 loaded, the shift must be 3, not 5. A count of zero needs no shift, as the
        // loaded indices are already right.
        const int count = int(current->GetLightmaps().size());
        current->MergeLoadedLevel(*loaded);
        if (count > 0) ShiftLoadedLightmapIndices(queues, count);
    }
    // Reached also when the loaded settings hold no lightmaps: the merge is skipped, but the
    // settings object still goes.
    DestroyObjectHighLevel(loaded);
}

// The kept objects and everything they reference; kept IDs whose object is gone leave the list.
void CollectKeptObjects() {
    dynamic_array<int>& kept = GetPlayerState().dontDestroyOnLoad;
    for (size_t i = 0; i < kept.size();) {
        Object* object = Object::IDToPointer(kept[i]);
        if (object == nullptr) {
            // Removal by moving the last entry into the gap, which does not preserve order. The
            // index stays put so that the moved entry is checked too: with 7 gone from [7, 8, 9],
            // the list becomes [9, 8] and position 0 is looked at again.
            kept[i] = kept.back();
            kept.pop_back();
            continue;
        }
        CollectReferencedIDs(*object, s_Kept);
        ++i;
    }
}

// The answer depends on s_Kept being filled. While the set is empty, as in an unload not started
// by LoadLevel, only persistent objects count as kept.
bool IsKept(const Object& object) { return object.IsPersistent() || s_Kept.count(object.GetInstanceID()) != 0; }

double Milliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}}  // namespace ::ORVEX_FILE_ID

bool IsStreamedLevelAvailable(const std::string& name) {
    PersistentManager* persistent = GetPersistentManagerPtr();
    return persistent != nullptr && persistent->IsFileLoaded(ORVEX_FILE_ID::kStreamPrefix + name);
}

// The outputs are reset first, so a failed lookup leaves empty paths and index -1. A streamed
// level wins over a build level of the same name and also reports -1, which is how LoadLevel later
// tells the two apart. "Arena" gives "BuildPlayer-Arena" and "BuildPlayer-Arena.sharedAssets";
// build index 3 gives the listed file and "sharedassets3.assets".
bool GetLevelPaths(const std::string& name, int index, std::string& levelPath, std::string& sharedAssetsPath,
                   int& outIndex) {
    using namespace ORVEX_FILE_ID;
    levelPath.clear();
    sharedAssetsPath.clear();
    outIndex = -1;
    const BuildSettings* build = GetBuildSettingsIfLoaded();
    if (index == -1) {
        if (IsStreamedLevelAvailable(name)) {
            levelPath = kStreamPrefix + name;
            sharedAssetsPath = levelPath + ".sharedAssets";
            return true;
        }
        index = build != nullptr ? build->FindLevelIndex(name) : -1;
    }
    const std::string file = build != nullptr ? build->GetLevelFileName(index) : std::string();
    // Being listed in the build is not enough: if the file check fails, the load ends in the same
    // error as an unknown level.
    if (!file.empty() && IsFileCreated(file)) {
        levelPath = file;
        outIndex = index;
        sharedAssetsPath = FormatString("sharedassets%d.assets", index);
        return true;
    }
    ErrorString(FormatString("Level '%s' (%d) couldn't be loaded because it has not been added to the build settings.\n"
                             "To add a level to the build settings use the menu File->Build Settings...",
                             name.c_str(), index));
    return false;
}

void UnloadLevel() {
    using namespace ORVEX_FILE_ID;
    const double start = Milliseconds();
    dynamic_array<Object*> gameObjects(kMemTempAlloc);
    Object::FindAllDerivedObjectPointers(kClassGameObject, &gameObjects, true);
    // IDs are kept instead of pointers because destroying one hierarchy also destroys children
    // that are in this list. Each ID is looked up again before use, and those already gone come
    // back null.
    dynamic_array<int> doomed(kMemTempAlloc);
    for (Object* object : gameObjects)
        if (!IsKept(*object)) doomed.push_back(object->GetInstanceID());
    {
        // The level's objects go back to their pools a batch at a time.
        const ObjectPool::FreeScope frees;
        for (int id : doomed) {
            GameObject* gameObject = static_cast<GameObject*>(Object::IDToPointer(id));
            Transform* transform = gameObject != nullptr ? gameObject->GetTransformPtr() : nullptr;
            // The first pass takes roots only, so a hierarchy goes down as a whole.
            if (gameObject != nullptr && (transform == nullptr || transform->GetParent() == nullptr))
                DestroyGameObjectHierarchy(*gameObject);
        }
        // Picks up what the root pass left, such as a doomed child whose parent is kept.
        for (int id : doomed)
            if (Object* object = Object::IDToPointer(id)) DestroyObjectHighLevel(object);
    }
    // The level's managers go after its game objects, so they are still there while those are
    // being destroyed. The callback then sees the level gone.
    DestroyLevelManagers();
    GetGlobalCallbacks()[kCallbacksDidUnloadLevel].Invoke();
    PrintConsole("UnloadTime: %f ms\n", Milliseconds() - start);
}

void LoadLevel(int index, const std::string& levelPath, AwakeFromLoadQueue& queues) {
    using namespace ORVEX_FILE_ID;
    KeyboardOnScreen::Hide();
    // The set is valid for a single unload. It is emptied beforehand so that leftovers cannot
    // spare objects, and emptied again afterwards because the next load must gather references
    // afresh.
    s_Kept.clear();
    CollectKeptObjects();
    if (IAudio* audio = GetAudioModule()) audio->PauseVideoTextures();
    UnloadLevel();
    s_Kept.clear();
    PlayerState& state = GetPlayerState();
    // Set before the new objects awaken, so code that asks for the current level while waking gets
    // the new one.
    state.loadedLevelIndex = index;
    state.loadedFromBundle = false;
    // A bundle level is named by its own stream: another level asked for in the same frame may
    // have been looked up since this one was queued.
    if (index < 0) {
        state.loadedFromBundle = true;
        // "BuildPlayer-Arena" gives "Arena"; a path without the prefix is used whole as the name.
        state.loadedBundleLevelName = StringStartsWith(levelPath, kStreamPrefix)
                                          ? levelPath.substr(std::char_traits<char>::length(kStreamPrefix))
                                          : levelPath;
    }
    queues.RegisterAll();
    // The old managers were destroyed in the unload, so the new level's are collected before its
    // objects awaken.
    CollectLevelGameManagers(queues);
    PersistentManager::AwakeBuckets(queues);
    RefreshAfterLoad();
    // Sent after the refresh, so receivers find a settled scene. For a bundle level the value is
    // -1.
    SendToEveryone(kMsgOnLevelWasLoaded, index);
    GetGlobalCallbacks()[kCallbacksDidLoadLevel].Invoke();
    if (TimeManager* time = GetTimeManagerPtr()) time->DidLoadLevel();
}

// Unlike LoadLevel, this destroys no game objects, sends no level message and leaves the level
// index and name in PlayerState untouched, so these have to be set elsewhere.
void LoadFirstLevel(AwakeFromLoadQueue& queues) {
    using namespace ORVEX_FILE_ID;
    DestroyLevelManagers();
    queues.RegisterAll();
    CollectLevelGameManagers(queues);
    PersistentManager::AwakeBuckets(queues);
    CompletePhysicsLoad();
    RunDelayedCallsAfterLoad();
    ApplyQualitySettings();
}

// The recorded level index and name stay those of the last single load. Lightmaps are merged after
// awakening, when the renderers to be shifted are live.
void LoadLevelAdditive(const std::string&, AwakeFromLoadQueue& queues) {
    ORVEX_FILE_ID::CompleteLoad(queues);
    ORVEX_FILE_ID::MergeLoadedLightmaps(queues);
}

// Also forgets the objects marked to survive, so marks made earlier have no effect on the next
// load.
void ResetLevelState(int index) {
    PlayerState& state = GetPlayerState();
    // Its storage goes too: the record outlives the memory manager, which frees nothing at exit.
    dynamic_array<int>(kMemManager).swap(state.dontDestroyOnLoad);
    state.loadedLevelIndex = index;
    state.loadedFromBundle = false;
    state.loadedBundleLevelName.clear();
}

// Marking an object twice does no harm, since the survivors are gathered into a set. What it
// references is collected when a level loads, not now, so references added later are kept as well.
void DontDestroyOnLoad(Object& object) { GetPlayerState().dontDestroyOnLoad.push_back(object.GetInstanceID()); }

int GetLoadedLevelIndex() { return GetPlayerState().loadedLevelIndex; }

// A build index takes precedence over the bundle name. The result is empty when neither applies or
// no build settings are loaded.
std::string GetLoadedLevelName() {
    const PlayerState& state = GetPlayerState();
    if (state.loadedLevelIndex >= 0) {
        const BuildSettings* build = GetBuildSettingsIfLoaded();
        return build != nullptr ? build->GetLevelName(state.loadedLevelIndex) : std::string();
    }
    return state.loadedFromBundle ? state.loadedBundleLevelName : std::string();
}

int GetLevelCount() {
    const BuildSettings* build = GetBuildSettingsIfLoaded();
    return build != nullptr ? build->GetLevelCount() : 0;
}

bool IsLoadingLevel() { return PreloadManagerInstance().IsBusy(); }

PreloadLevelOperation* QueueLevelLoad(const std::string& name, int index, bool additive, bool completeNextFrame) {
    std::string levelPath, sharedAssetsPath;
    int resolved = -1;
    if (!GetLevelPaths(name, index, levelPath, sharedAssetsPath, resolved)) return nullptr;
    // The resolved index is passed on, not the requested one: a build level asked for by name
    // arrives with its real index, a streamed one with -1.
    return PreloadManagerInstance().LoadLevelAsync(levelPath, sharedAssetsPath, resolved, additive, completeNextFrame);
}

// Has to run before the first queued load completes, because finished loads reach this code
// through these pointers.
void InstallLevelLoading() {
    LevelLoadingServices& services = GetLevelLoadingServices();
    services.loadLevel = &LoadLevel;
    services.loadLevelAdditive = &LoadLevelAdditive;
    services.loadGlobalManagersFromBuckets = &LoadFirstLevel;
}
