#include "Runtime/Core/Player/PlayerStartup.h"

#include <thread>

#include "Classes/HardwareStatistics.h"
#include "Classes/InputManager.h"
#include "Classes/PreferencesStore.h"
#include "Classes/TouchTable.h"
#include "Runtime/Core/Memory/CallbackArray.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/AwakeFromLoadQueue.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/CursorState.h"
#include "Runtime/Core/Objects/EventManager.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/GameObjectScriptCalls.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/MessageIdentifier.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Player/LevelLoading.h"
#include "Runtime/Core/Player/PlayerState.h"
#include "Runtime/Core/Player/Screenshot.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/File.h"
#include "Runtime/Core/Platform/Directory.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Core/Platform/JobScheduler.h"
#include "Runtime/Core/Platform/PathUtilities.h"
#include "Runtime/Core/Platform/StaticInitCleanup.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Core/Settings/BuiltinResourceManager.h"
#include "Runtime/Core/Settings/IAudio.h"
#include "Runtime/Core/Settings/ModuleInterfaces.h"
#include "Runtime/Core/Settings/PlayerSettings.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsResourceReload.h"
#include "Runtime/Graphics/GraphicsResourceReloading.h"
#include "Runtime/Graphics/RenderBufferManager.h"
#include "Runtime/Graphics/ScreenCursorState.h"
#include "Runtime/IMGUI/GUIManager.h"
#include "Runtime/Mono/GUIStyle.h"
#include "Runtime/Mono/ManagedGarbage.h"
#include "Runtime/Serialize/BuildSettings.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Serialize/PreloadLevelOperation.h"
#include "Runtime/Serialize/PreloadManager.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/Shaders/Shader.h"
#include "Runtime/Text/TextMeshCache.h"

namespace { namespace ORVEX_FILE_ID {

const char* const kGlobalManagersFile = "mainData";
const char* const kFirstSharedAssets = "sharedassets0.assets";
const char* const kDefaultResourcesVirtual = "library/orvex default resources";
// Beside "mainData" in the data folder (the current directory once the engine starts), which
// is "<application>/Data" on the device.
const char* const kDefaultResourcesFile = "orvex default resources";
const char* const kExtraResources = "Resources/orvex_builtin_extra";

bool s_RuntimeInitialized = false;
bool s_EngineGraphicsInitialized = false;
std::thread::id s_MainThread;
void (*s_TargetFrameRateChanged)() = nullptr;

void SendToEveryone(const MessageIdentifier& message, MessageData data,
                    bool (*stillCurrent)(const MessageData&) = nullptr) {
    SendMessageToEveryone(message, data, stillCurrent);
}

// A receiver of a pause may resume (turning run-in-background on does): that change has told
// everyone, and the objects after the receiver must not hear of the pause after it.
bool PauseStillCurrent(const MessageData& paused) {
    return (paused.data != 0) == (GetPlayerState().pauseState == 2);
}

void DestroyObjectsWhere(bool (*doomed)(Object&)) {
    dynamic_array<Object*> objects(kMemTempAlloc);
    Object::FindAllDerivedObjectPointers(kClassObject, &objects, true);
    dynamic_array<int> ids(kMemTempAlloc);
    for (Object* object : objects)
        if (doomed(*object)) ids.push_back(object->GetInstanceID());
    for (int id : ids)
        if (Object* object = Object::IDToPointer(id)) Object::DestroySingleObject(object);
}

bool IsKeptOnLoad(int instanceID) {
    for (int kept : GetPlayerState().dontDestroyOnLoad)
        if (kept == instanceID) return true;
    return false;
}

bool IsGameManager(Object& object) { return object.IsDerivedFrom(kClassGameManager); }

}}  // namespace ::ORVEX_FILE_ID

void InitRuntime() {
    using namespace ORVEX_FILE_ID;
    if (s_RuntimeInitialized) return;
    s_MainThread = std::this_thread::get_id();
    s_RuntimeInitialized = true;
    RunStaticInitializers();
}

bool PlayerInitEngineNoGraphics(const std::string& dataFolder, const std::string&) {
    using namespace ORVEX_FILE_ID;
    if (!IsFileCreated(PathJoin(dataFolder, kGlobalManagersFile))) {
        PrintConsole("No mainData file was found, quitting player!\n");
        return false;
    }
    CreatePersistentManager();
    SetCurrentDirectory(dataFolder);
    PersistentManager& persistent = GetPersistentManager();
    persistent.SetPathRedirect(kDefaultResourcesVirtual, kDefaultResourcesFile);
    persistent.SetPathRedirect(ToLower(kExtraResources), kExtraResources);
    if (!InitializeEngine()) {
        PrintConsole("PlayerInitEngineNoGraphics: InitializeEngine failed\n");
        return false;
    }
    std::string error;
    PreloadGlobalManagers(kGlobalManagersFile, error);
    if (!error.empty()) {
        PrintConsole("PlayerInitEngineNoGraphics settings: %s\n", error.c_str());
        return false;
    }
    return true;
}

bool InitializeEngine() {
    ORVEX_FILE_ID::s_MainThread = std::this_thread::get_id();
    Object::StaticInitialize();
    Object::InitializeAllClasses();
    EventManager::StaticInitialize();
    InitializeManagerTable();
    CreateRenderBufferManager();
    CreateGUIManager();
    InitializeMessageIdentifiers();
    Object::CallInitializeClass();
    // The modules the program entry put in the start-up list (the audio module among them).
    InitializeScriptingBindings();
    InstallLevelLoading();
    ResetLevelState(-1);
    return true;
}

bool PlayerInitEngineGraphics() {
    using namespace ORVEX_FILE_ID;
    if (!InitializeEngineGraphics()) {
        PrintConsole("PlayerInitEngineGraphics: InitializeEngineGraphics failed\n");
        return false;
    }
    SendHardwareStatistics(GetHardwareStatisticsHolder());
    std::string error;
    PlayerLoadGlobalManagers(kGlobalManagersFile, error);
    if (!error.empty()) {
        PrintConsole("PlayerInitEngineGraphics: %s\n", error.c_str());
        return false;
    }
    // The builtin "Arial.ttf" until a skin sets its own.
    GUIStyle::SetDefaultFont(nullptr);
    return true;
}

bool InitializeEngineGraphics() {
    using namespace ORVEX_FILE_ID;
    if (s_EngineGraphicsInitialized) return true;
    SetGraphicsResourceReloadFunction(&ReloadEngineGraphicsResources);
    PrintConsole("Initialize engine version: %s\n", GetEngineVersionText());
    CreateJobScheduler();
    Quillet::InitQuillet();
    Object::CallPostInitializeClass();
    BuildMessageTable();
    CreateBuiltinResourceManager();
    GetBuiltinResourceManager().InitializeBuiltinResources();
    // The default of every shader the device cannot use; a missing one is logged by the lookup.
    Shader::GetDefault();
    s_EngineGraphicsInitialized = true;
    GetGlobalCallbacks()[kCallbacksInitializedEngine].Invoke();
    return true;
}

void PlayerLoadFirstLevel() {
    using namespace ORVEX_FILE_ID;
    // The player's world plays from the first level's load on: its objects awaken playing (an
    // animation that plays automatically starts, as in every later level).
    SetIsWorldPlaying(true);
    ResetLevelState(0);
    {
        AwakeFromLoadQueue empty(kMemTempAlloc);
        CollectLevelGameManagers(empty);
    }
    PreloadManager& preload = PreloadManagerInstance();
    auto* operation = new PreloadLevelOperation(kGlobalManagersFile, kFirstSharedAssets, 0,
                                                PreloadLevelOperation::kLoadGlobalManagers, true);
    preload.Enqueue(*operation);
    preload.DrainAll();
    operation->Release();
    if (TimeManager* time = GetTimeManagerPtr()) time->ResetTime();
}

void SetPlayerRepeatableLoading(bool repeatable) { PreloadManagerInstance().SetWaitsForLoadingSteps(repeatable); }

void SetPlayerPause(int state) {
    PlayerState& player = GetPlayerState();
    if (state == player.pauseState || (player.pauseState == 2 && state == 1) || GetBuildSettingsIfLoaded() == nullptr)
        return;
    if (IAudio* audio = GetAudioModule()) audio->SetPaused(state != 0);
    // Going away and coming back both resynchronise: the frame rendered as the app goes away
    // takes the first, and the span away would otherwise enter the return's first frame.
    if (state == 2 || player.pauseState == 2)
        if (TimeManager* time = GetTimeManagerPtr()) time->ResyncNextFrame();
    if (state == 2) {
        SetMouseInsideScreen(false);
        SetAllowCursorLock(false);
    }
    player.pauseState = state;
    if (state != 0 && state != 2) return;
    ORVEX_FILE_ID::SendToEveryone(kMsgOnApplicationPause, MessageData::Bool(state == 2), &ORVEX_FILE_ID::PauseStillCurrent);
}

int GetPlayerPause() { return GetPlayerState().pauseState; }

bool PlayerQuit(bool force) {
    if (GetManagerPtrFromContext(kPlayerSettingsIndex) == nullptr) return true;
    InputManager* input = GetInputManagerPtr();
    if (input != nullptr) input->quitRequested = true;
    ORVEX_FILE_ID::SendToEveryone(kMsgOnApplicationQuit, MessageData());
    if (!force && input != nullptr && !input->quitRequested) return false;
    if (IAudio* audio = GetAudioModule()) audio->StopVideoTextures();
    for (int slot : {int(kNetworkManagerIndex), int(kMasterServerInterfaceIndex)})
        if (Object* manager = GetManagerPtrFromContext(slot)) static_cast<GameManager*>(manager)->ManagerQuitHook();
    SetAllowCursorLock(false);
    PreloadManagerInstance().Shutdown();
    return true;
}

bool PlayerCleanup(bool cleanupEngine, bool force) {
    PlayerState& state = GetPlayerState();
    state.pauseState = 2;
    if (!PlayerQuit(force)) {
        state.pauseState = 0;
        return false;
    }
    DestroyPreloadManager();
    ReleaseHardwareStatistics(GetHardwareStatisticsHolder());
    PrefsSave();
    ResetTouchTable();
    if (cleanupEngine) {
        CleanupEngine();
        ShutdownManagedRuntime();
    }
    DestroyPersistentManager();
    SetIsWorldPlaying(false);
    return true;
}

void CleanupEngine() {
    if (IsGfxDevice()) GetGfxDevice().FinishRendering();
    ClearTextCaches();
    CleanupAllObjects();
    ReleaseMessageIdentifiers();
    Object::CleanupAllClasses();
    Shader::CleanupShaderSystem();
    DestroyRenderBufferManager();
    DestroyGUIManager();
    DestroyJobScheduler();
    DestroyBuiltinResourceManager();
    ORVEX_FILE_ID::s_EngineGraphicsInitialized = false;
}

void CleanupAllObjects() {
    using namespace ORVEX_FILE_ID;
    DestroyObjectsWhere([](Object& o) {
        return o.GetClassID() == kClassGameObject && !o.IsPersistent() && !IsKeptOnLoad(o.GetInstanceID());
    });
    DestroyObjectsWhere([](Object& o) { return o.GetClassID() == kClassGameObject && !o.IsPersistent(); });
    ClearTextCaches();
    if (RenderBufferManager* buffers = GetRenderBufferManagerPtr()) buffers->GarbageCollect(0);
    DestroyObjectsWhere([](Object& o) { return !IsGameManager(o) && !IsKeptOnLoad(o.GetInstanceID()); });
    DestroyObjectsWhere([](Object& o) { return !IsGameManager(o); });
    for (int slot = kManagerCount - 1; slot >= 1; --slot) {
        Object* manager = GetManagerPtrFromContext(slot);
        SetManagerPtrInContext(slot, nullptr);
        if (manager == nullptr) continue;
        if (PersistentManager* persistent = GetPersistentManagerPtr())
            persistent->ForgetPersistentObject(manager->GetInstanceID(), 1);
        Object::DestroySingleObject(manager);
    }
    DestroyObjectsWhere([](Object&) { return true; });
    SetManagerPtrInContext(kPlayerSettingsIndex, nullptr);
    WaitForScreenshotWriter();
}

void StaticTeardown() {
    using namespace ORVEX_FILE_ID;
    if (!s_RuntimeInitialized) return;
    s_RuntimeInitialized = false;
    RunStaticCleanup();
    ResetCurrentDirectory();
    GetMemoryManager().FrameMaintenance(true);
}

int GetTargetFrameRate() { return GetPlayerState().targetFrameRate; }

void SetTargetFrameRate(int rate) {
    GetPlayerState().targetFrameRate = rate;
    if (ORVEX_FILE_ID::s_TargetFrameRateChanged != nullptr) ORVEX_FILE_ID::s_TargetFrameRateChanged();
}

void SetTargetFrameRateChangedHook(void (*hook)()) { ORVEX_FILE_ID::s_TargetFrameRateChanged = hook; }

bool GetRunInBackground() {
    const PlayerSettings* settings = GetPlayerSettingsPtr();
    return settings != nullptr && settings->runInBackground;
}

void SetRunInBackground(bool run) {
    PlayerSettings* settings = GetPlayerSettingsPtr();
    if (settings == nullptr || settings->runInBackground == run) return;
    settings->runInBackground = run;
    if (run) SetPlayerPause(0);
}

int GetRuntimePlatform() { return kRuntimePlatformIPhonePlayer; }

const char* GetEngineVersionText() { return "4.5.5p3 (orvex)"; }
