// The physics module's start and end: the kit with its allocator and error stream, the main and
// parking scenes with their report objects, the module slots and the player-loop hooks.
#include <memory>
#include <vector>

#include "Platform/PhysicsKit/Cooking.h"
#include "Platform/PhysicsKit/KitAllocator.h"
#include "Platform/PhysicsKit/KitErrors.h"
#include "Platform/PhysicsKit/Scene.h"
#include "Platform/PhysicsKit/Sdk.h"
#include "Runtime/Core/Memory/CallbackArray.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Memory/RuntimeInitializeCallbacks.h"
#include "Runtime/Core/Objects/ObjectsAsTheyStood.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Core/Settings/ModuleInterfaces.h"
#include "Runtime/Physics/CharacterController.h"
#include "Runtime/Physics/Cloth.h"
#include "Runtime/Physics/PhysicMaterial.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Physics/PhysicsModule.h"
#include "Runtime/Physics/PhysicsRaycast.h"
#include "Runtime/Serialize/TransferNameRegistry.h"

namespace { namespace ORVEX_FILE_ID {

// Every entry allocates from the physics label, 16-byte aligned.
class PhysicsKitAllocator final : public PhysicsKit::UserAllocator {
public:
    void* Allocate(size_t size) override { return LabelledAlloc(size, kMemPhysics, 16, __FILE__, __LINE__); }
    void* AllocateWithHint(size_t size, int) override { return Allocate(size); }
    // Records the file and line the kit passes in, where the plain entries record this file's own.
    void* AllocateDebug(size_t size, const char* file, int line) override {
        return LabelledAlloc(size, kMemPhysics, 16, file, line);
    }
    void* AllocateDebugWithHint(size_t size, const char* file, int line, const char*, int) override {
        return AllocateDebug(size, file, line);
    }
    void* Reallocate(void* memory, size_t size) override {
        return LabelledRealloc(memory, size, 16, kMemPhysics, kAllocateOptionNone, __FILE__, __LINE__);
    }
    // Has to name the same label as the allocations above.
    void Free(void* memory) override { LabelledFree(memory, kMemPhysics); }
};

class ErrorStream final : public PhysicsKit::OutputStream {
public:
    void ReportError(int code, const char* message, const char* file, int line) override {
        // Debug warnings are dropped here; every other code is logged as an error.
        if (code == PhysicsKit::kErrorDebugWarning) return;
        DebugStringToConsole(message, 0, file, line, kLogModeError);
    }
    PhysicsKit::AssertResponse ReportAssertion(const char* message, const char* file, int line) override {
        DebugStringToConsole(message, 0, file, line, kLogModeAssert);
        // A failed kit assertion is logged and the kit told to carry on.
        return PhysicsKit::kAssertContinue;
    }
    void Print(const char* message) override { LogString(message); }
};

// Everything that lives from InitializePhysics to CleanupPhysics. The kit is given the addresses
// of the allocator and the error stream, so this object must stay in place until the kit is
// released.
struct Module {
    PhysicsKitAllocator allocator;
    ErrorStream errors;
    PhysicsKit::Sdk* sdk = nullptr;
    PhysicsKit::Scene* mainScene = nullptr;
    PhysicsKit::Scene* parkingScene = nullptr;
    // Report objects of the main scene; they fill the manager's queues.
    std::unique_ptr<TriggerMessage> triggers;
    std::unique_ptr<ContactMessage> contacts;
    std::unique_ptr<BrokenJointMessage> joints;
    PhysicsModule* module = nullptr;
    PhysicsRaycast* raycast = nullptr;
    // One slot for each cloth scene the build allows for, null where no scene exists; loops over
    // it must skip the nulls.
    std::vector<PhysicsKit::Scene*> clothScenes;
};
// Null while physics is not running, which the accessors below pass on as null scenes.
Module* s_Module = nullptr;

// The scene is handed plain pointers while the module owns the objects, so UninstallReports must
// run before the scene or the module goes.
void InstallReports(PhysicsKit::Scene& scene) {
    s_Module->triggers = std::make_unique<TriggerMessage>();
    s_Module->contacts = std::make_unique<ContactMessage>();
    s_Module->joints = std::make_unique<BrokenJointMessage>();
    scene.SetTriggerReport(s_Module->triggers.get());
    scene.SetContactReport(s_Module->contacts.get());
    scene.SetJointBreakReport(s_Module->joints.get());
}

// The scene lets go of the pointers before the objects are destroyed; the other way round it would
// hold dangling ones for a while.
void UninstallReports(PhysicsKit::Scene& scene) {
    scene.SetTriggerReport(nullptr);
    scene.SetContactReport(nullptr);
    scene.SetJointBreakReport(nullptr);
    s_Module->triggers.reset();
    s_Module->contacts.reset();
    s_Module->joints.reset();
}

// The cloth scenes hold only skinned cloths; their components are released first, so that none
// keeps a kit cloth of a released scene. Answers those components.
std::vector<Cloth*> ReleaseClothScenes() {
    std::vector<Cloth*> released;
    for (PhysicsKit::Scene*& scene : s_Module->clothScenes) {
        if (scene == nullptr) continue;
        std::vector<Cloth*> cloths = ReleaseSceneCloths(*scene);
        released.insert(released.end(), cloths.begin(), cloths.end());
        s_Module->sdk->ReleaseScene(*scene);
        // The slot is emptied but stays in the list, whose length does not change.
        scene = nullptr;
    }
    return released;
}

// Makes a scene with fixed starting values, both at start-up and when RecreateSceneIfEmpty
// replaces the old one. It needs the kit to exist and leaves it to the caller to store the result.
PhysicsKit::Scene* CreateMainScene() {
    PhysicsKit::Scene* scene = s_Module->sdk->CreateScene();
    scene->SetGravity(Vector3f(0.0f, -9.81f, 0.0f));
    // Each simulate call advances exactly the time it is given.
    scene->SetTiming(1.0f, 8);
    // Overwrites the old slots without releasing what they point to, so any cloth scenes must have
    // been released beforehand.
    s_Module->clothScenes.assign(GetClothSceneSlotCount(), nullptr);
    // Indexed by actor group: 0 asks for no contact reports, 1 for the start and end of a touch, 2
    // for the time between as well. A pair gets what either side asks for, so groups 0 and 2
    // together report all three.
    const uint32_t flags[3] = {0, PhysicsKit::kContactStartTouch | PhysicsKit::kContactEndTouch,
                               PhysicsKit::kContactStartTouch | PhysicsKit::kContactEndTouch | PhysicsKit::kContactTouch};
    for (uint16_t i = 0; i < 3; ++i)
        for (uint16_t j = 0; j < 3; ++j) scene->SetActorGroupPairFlags(i, j, flags[i] | flags[j]);
    // Shapes of group 3 pass through each other; their collisions with other groups are not
    // changed here.
    scene->SetGroupCollisionFlag(3, 3, false);
    PhysicsKit::MaterialDesc frictionless;
    frictionless.frictionCombine = frictionless.restitutionCombine = 0;
    scene->CreateMaterial(frictionless);
    // The description is used again, so the second material differs from the first only by this
    // flag.
    frictionless.flags = PhysicsKit::kMaterialDisableFriction;
    scene->CreateMaterial(frictionless);
    // Takes the new scene as an argument because the module's mainScene is not set until this
    // function has returned.
    InstallReports(*scene);
    return scene;
}

// The hooks are plain functions that look the manager up on every call, so they do nothing while
// there is none.
void FixedStepHook() {
    if (PhysicsManager* manager = GetPhysicsManagerPtr()) manager->FixedStep();
}
void RestorePosesHook() {
    if (PhysicsManager* manager = GetPhysicsManagerPtr()) manager->RestoreInterpolatedPoses();
}
void ZeroTimeScaleHook() {
    if (PhysicsManager* manager = GetPhysicsManagerPtr()) manager->SimulateZeroTimeScale();
}
void InterpolateHook() {
    if (PhysicsManager* manager = GetPhysicsManagerPtr()) manager->InterpolateBodies();
}
void ClothHook() {
    if (PhysicsManager* manager = GetPhysicsManagerPtr()) manager->StepCloth();
}
void LevelLoadedHook() {
    if (PhysicsManager* manager = GetPhysicsManagerPtr()) manager->RecreateSceneIfEmpty();
}

// Installs and removes the same set, so a hook added here is also taken out at shutdown. The loop
// slots are single pointers that can be nulled, while the level callbacks are a shared array from
// which only this module's entry may go.
void SetHooks(bool installed) {
    PlayerLoopHooks& hooks = GetPlayerLoopHooks();
    hooks.PhysicsFixedStep = installed ? &FixedStepHook : nullptr;
    hooks.PhysicsInterpolate = installed ? &InterpolateHook : nullptr;
    hooks.PhysicsPausedUpdate = installed ? &ZeroTimeScaleHook : nullptr;
    hooks.PhysicsRestorePoses = installed ? &RestorePosesHook : nullptr;
    hooks.ClothUpdate = installed ? &ClothHook : nullptr;
    // LevelLoadedHook is registered for the moment a level has been unloaded, when the scene is
    // likeliest to be empty.
    CallbackArray& levelLoaded = GetGlobalCallbacks()[kCallbacksDidUnloadLevel];
    if (installed)
        levelLoaded.Register(&LevelLoadedHook);
    else
        levelLoaded.Unregister(&LevelLoadedHook);
}

// A material made again may be refused and log, and a script told of the line may destroy others.
template <class Visit>
void ForEachMaterial(Visit visit) {
    // All materials are collected before the first visit, so the search is over by the time a
    // visit creates or destroys objects.
    dynamic_array<Object*> found(kMemTempAlloc);
    Object::FindAllDerivedObjectPointers(kClassPhysicMaterial, &found, true);
    std::vector<PhysicMaterial*> materials;
    materials.reserve(found.size());
    for (Object* material : found) materials.push_back(static_cast<PhysicMaterial*>(material));
    ForEachObjectAsItStood(materials, [](PhysicMaterial&) { return true; }, visit);
}

}}  // namespace ::ORVEX_FILE_ID

// Null before start-up, after clean-up, and also while the module runs if the kit could not be
// created.
PhysicsKit::Sdk* GetPhysicsSDK() { return ORVEX_FILE_ID::s_Module != nullptr ? ORVEX_FILE_ID::s_Module->sdk : nullptr; }
PhysicsKit::Scene* GetMainScene() {
    return ORVEX_FILE_ID::s_Module != nullptr ? ORVEX_FILE_ID::s_Module->mainScene : nullptr;
}
PhysicsKit::Scene* GetParkingScene() {
    return ORVEX_FILE_ID::s_Module != nullptr ? ORVEX_FILE_ID::s_Module->parkingScene : nullptr;
}
// Answers a reference so that callers can fill the slots. Without a module they get a shared empty
// list, and loops over it simply do nothing.
std::vector<PhysicsKit::Scene*>& GetClothScenes() {
    static std::vector<PhysicsKit::Scene*> none;
    return ORVEX_FILE_ID::s_Module != nullptr ? ORVEX_FILE_ID::s_Module->clothScenes : none;
}

void RegisterPhysicsModule() {
    // However often this is called, the start-up callback is registered once.
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterRuntimeInitializeCallback({nullptr, &InitializePhysics});
}

// A second call while the module runs does nothing. If the kit cannot be created, the module, the
// ray-cast service and the hooks are installed all the same, but the scenes stay null and the
// scene queries find nothing.
void InitializePhysics() {
    using namespace ORVEX_FILE_ID;
    if (s_Module != nullptr) return;
    RegisterRenamedField("PhysicsManager", "m_BounceTreshold", "m_BounceThreshold");
    RegisterRenamedField("PhysicMaterial", "bouncyness", "bounciness");
    // Set before anything else is built, because CreateMainScene and InstallReports reach the kit
    // and their storage through it.
    s_Module = new Module;
    s_Module->raycast = new PhysicsRaycast;
    SetRaycastInterface(s_Module->raycast);
    s_Module->module = new PhysicsModule;
    SetPhysicsModule(s_Module->module);
    s_Module->sdk = PhysicsKit::Sdk::Create(&s_Module->errors, &s_Module->allocator);
    if (s_Module->sdk == nullptr) ErrorString("Couldn't load physics");
    StartPhysicsCooking();
    if (s_Module->sdk != nullptr) {
        s_Module->sdk->SetParameter(PhysicsKit::kParamImprovedSpringSolver, 0.0f);
        s_Module->parkingScene = s_Module->sdk->CreateScene();
        s_Module->mainScene = CreateMainScene();
        CreateControllerManager();
    }
    // Comes last, so that no player-loop step can run against a half-built module.
    SetHooks(true);
}

// Logs and answers false on failure. InitializePhysics ignores the answer and goes on without
// cooking.
bool StartPhysicsCooking() {
    if (PhysicsKit::StartCooking()) return true;
    ErrorString("Couldn't load physics ");
    return false;
}

void CleanupPhysics() {
    using namespace ORVEX_FILE_ID;
    if (s_Module == nullptr) return;
    // The hooks and interface slots are cleared before anything is deleted, so that the player
    // loop and other subsystems can no longer reach the objects being torn down.
    SetHooks(false);
    SetRaycastInterface(nullptr);
    SetPhysicsModule(nullptr);
    delete s_Module->raycast;
    delete s_Module->module;
    if (s_Module->sdk != nullptr) {
        // All that depends on the kit's scenes goes first, while the kit still exists:
        // controllers, materials, report objects, then cloths.
        ReleaseControllerManager();
        ForEachMaterial([](PhysicMaterial& material) { material.ReleaseMainThreadResources(); });
        UninstallReports(*s_Module->mainScene);
        ReleaseSceneCloths(*s_Module->mainScene);
        ReleaseClothScenes();
        // Must come before the module is deleted, since the kit frees its memory through the
        // allocator stored there.
        PhysicsKit::Sdk::Release(s_Module->sdk);
    }
    PhysicsKit::StopCooking();
    delete s_Module;
    // Lets a later InitializePhysics start again from nothing.
    s_Module = nullptr;
}

// Swaps an unused main scene for a fresh one. A single actor, static shape, joint or cloth is
// enough to keep the old scene.
void PhysicsManager::RecreateSceneIfEmpty() {
    using namespace ORVEX_FILE_ID;
    PhysicsKit::Scene* scene = GetMainScene();
    // A scene that still simulates a cloth is not empty: the cloth's component holds its kit cloth.
    if (scene == nullptr || scene->GetActorCount() != 0 || scene->GetStaticShapeCount() != 0 ||
        scene->GetJointCount() != 0 || scene->GetClothCount() != 0)
        return;
    // The kit materials belong to the scene about to go, so each material gives them up and
    // forgets its handle; FinishLoad below runs once the new scene is in place.
    ForEachMaterial([](PhysicMaterial& material) {
        material.ReleaseMainThreadResources();
        material.ForgetKitMaterial();
    });
    UninstallReports(*scene);
    // Has to run before CreateMainScene, which blanks the cloth slots. The answer is kept because
    // these cloths are built anew below.
    const std::vector<Cloth*> skinned = ReleaseClothScenes();
    s_Module->sdk->ReleaseScene(*scene);
    s_Module->mainScene = CreateMainScene();
    // The skinned cloths that outlived the level go into new cloth scenes; each build may log, and a
    // script told of the line may destroy the others.
    ForEachObjectAsItStood(skinned, [](Cloth&) { return true; }, [](Cloth& cloth) { cloth.CreateCloth(); });
    ForEachMaterial([](PhysicMaterial& material) { material.FinishLoad(kAwakeFromCode); });
    // The new scene has only the fixed values of CreateMainScene, such as a gravity of -9.81, so
    // the settings have to be applied again.
    ApplySettings();
}
