/*
 * Finds, creates and binds the managers that other code reaches through one table of slots. Each
 * slot has a class name, which InitializeManagerTable turns into a class ID; this has to happen
 * before any load, because a slot whose ID is -1 gets no manager. Start-up lists the managers
 * stored in a file, resolves them by class, creates the absent ones and then rebinds the table
 * from the objects actually loaded. A level load binds the table again, keeping global managers in
 * place. The slots are plain pointers, which a manager's destructor clears.
 */
#include "Runtime/Core/Objects/GameManager.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "Runtime/Core/Objects/AwakeFromLoadQueue.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Serialize/PersistentManager.h"

namespace { namespace ORVEX_FILE_ID {

// The order must match ManagerContextIndex, because the position is the slot: entry 7,
// "TimeManager", belongs to kTimeManagerIndex.
const char* const kManagerClassNames[kManagerCount] = {
    "PlayerSettings",   "InputManager",          "TagManager",         "AudioManager",   "ScriptMapper",
    "MonoManager",      "GraphicsSettings",      "TimeManager",        "DelayedCallManager",
    "PhysicsManager",   "BuildSettings",         "QualitySettings",    "ResourceManager", "NetworkManager",
    "MasterServerInterface", "NavMeshLayers",    "Physics2DSettings",  "SceneSettings",  "RenderSettings",
    "HaloManager",      "LightmapSettings",      "NavMeshSettings",
};

// Zeroed before start-up; class IDs stay -1 until InitializeManagerTable.
ManagerTable s_ManagerTable = [] {
    ManagerTable table{};
    for (int i = 0; i < kManagerCount; ++i) table.classIDs[i] = -1;
    return table;
}();

bool IsValidIndex(int index) { return index >= 0 && index < kManagerCount; }

// Only subclasses are produced.
Object* ProduceNothing(MemoryLabel, ObjectCreationMode) { return nullptr; }

// (class ID, instance ID) of the global managers of a file, sorted by class ID.
using ManagerList = std::vector<std::pair<int, int>>;

// Reads only the file's object table and loads no manager; FindManagerInList does that later,
// after the lock is released. The list is empty when there is no persistent manager or the file is
// not found.
ManagerList CollectGlobalManagersInFile(const std::string& path) {
    ManagerList list;
    PersistentManager* persistent = GetPersistentManagerPtr();
    if (persistent == nullptr) return list;
    persistent->Lock();
    if (SerializedFile* file = persistent->GetSerializedFile(path)) {
        for (const SerializedObjectEntry& entry : file->GetObjects()) {
            if (entry.isDestroyed != 0 || !Object::IsDerivedFromClassID(entry.classID, kClassGlobalGameManager)) continue;
            list.emplace_back(entry.classID, persistent->IDForPathAndPathID(path, entry.pathID));
        }
    }
    persistent->Unlock();
    // FindManagerInList searches by bisection and needs this order. The stable sort keeps managers
    // of equal class in file order.
    std::stable_sort(list.begin(), list.end(),
                     [](const std::pair<int, int>& a, const std::pair<int, int>& b) { return a.first < b.first; });
    return list;
}

Object* FindManagerInList(const ManagerList& list, int classID) {
    // For class IDs 5, 5, 9, a search for 5 lands on the first 5, a search for 7 lands on 9 and is
    // rejected by the comparison below, and a search for 11 reaches the end.
    auto found = std::lower_bound(list.begin(), list.end(), classID,
                                  [](const std::pair<int, int>& entry, int id) { return entry.first < id; });
    if (found == list.end() || found->first != classID) return nullptr;
    return ResolveInstanceID(found->second);
}

// Builds a manager with default values when none was loaded. Reset comes before FinishLoad, so the
// finishing step sees the defaults. Returns null when the class cannot be produced.
Object* CreateManagerFromCode(int classID) {
    Object* manager = Object::Produce(classID, 0, kMemManager, kCreateDefault);
    if (manager == nullptr) return nullptr;
    manager->Reset();
    manager->FinishLoad(kAwakeFromCode);
    manager->SetName(Object::ClassIDToString(classID).c_str());
    return manager;
}

// Loaded game managers, in instance-ID order so that the choice among duplicates repeats.
dynamic_array<Object*> GatherGameManagers() {
    dynamic_array<Object*> managers(kMemTempAlloc);
    Object::FindAllDerivedObjectPointers(kClassGameManager, &managers, true);
    return managers;
}

}}  // namespace ::ORVEX_FILE_ID

GameManager::~GameManager() {
    ManagerTable& table = ORVEX_FILE_ID::s_ManagerTable;
    // Checks the whole table, since nothing stops a manager from being bound to more than one
    // slot.
    for (Object*& slot : table.managers)
        if (slot == this) slot = nullptr;
}

void GameManager::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassObject) == nullptr) RegisterObjectClass();
    Object::RegisterClass(kClassGameManager, kClassObject, "GameManager", sizeof(GameManager),
                          &ORVEX_FILE_ID::ProduceNothing, true);
}

const char* GlobalGameManager::GetName() const { return Object::ClassIDToString(GetClassID()).c_str(); }

void GlobalGameManager::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassGameManager) == nullptr) GameManager::RegisterClass();
    Object::RegisterClass(kClassGlobalGameManager, kClassGameManager, "GlobalGameManager", sizeof(GlobalGameManager),
                          &ORVEX_FILE_ID::ProduceNothing, true);
}

template <class TransferFunction>
void GlobalGameManager::Transfer(TransferFunction& transfer) {
    Object::Transfer(transfer);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(GlobalGameManager)

const char* LevelGameManager::GetName() const { return Object::ClassIDToString(GetClassID()).c_str(); }

void LevelGameManager::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassGameManager) == nullptr) GameManager::RegisterClass();
    Object::RegisterClass(kClassLevelGameManager, kClassGameManager, "LevelGameManager", sizeof(LevelGameManager),
                          &ORVEX_FILE_ID::ProduceNothing, true);
}

template <class TransferFunction>
void LevelGameManager::Transfer(TransferFunction& transfer) {
    Object::Transfer(transfer);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(LevelGameManager)

ORVEX_REGISTER_CLASS_CALLBACKS(GameManager, kClassGameManager, &GameManager::RegisterClass, nullptr, nullptr, nullptr)
ORVEX_REGISTER_CLASS_CALLBACKS(GlobalGameManager, kClassGlobalGameManager, &GlobalGameManager::RegisterClass, nullptr,
                               nullptr, nullptr)
ORVEX_REGISTER_CLASS_CALLBACKS(LevelGameManager, kClassLevelGameManager, &LevelGameManager::RegisterClass, nullptr,
                               nullptr, nullptr)

void InitializeManagerTable() {
    using namespace ORVEX_FILE_ID;
    // The classes must be registered by now: a name that is unknown here leaves its slot at -1,
    // and the loads pass over it until this runs again.
    for (int i = 0; i < kManagerCount; ++i) s_ManagerTable.classIDs[i] = Object::StringToClassID(kManagerClassNames[i]);
}

ManagerTable& GetManagerTable() { return ORVEX_FILE_ID::s_ManagerTable; }

const char* GetManagerClassName(int index) {
    return ORVEX_FILE_ID::IsValidIndex(index) ? ORVEX_FILE_ID::kManagerClassNames[index] : "";
}

Object* GetManagerPtrFromContext(int index) {
    using namespace ORVEX_FILE_ID;
    // An index out of range reads as an empty slot, and SetManagerPtrInContext ignores it.
    return IsValidIndex(index) ? s_ManagerTable.managers[index] : nullptr;
}

Object* GetManagerFromContext(int index) { return GetManagerPtrFromContext(index); }

void SetManagerPtrInContext(int index, Object* manager) {
    using namespace ORVEX_FILE_ID;
    if (IsValidIndex(index)) s_ManagerTable.managers[index] = manager;
}

void PreloadGlobalManagers(const std::string& path, std::string& error) {
    using namespace ORVEX_FILE_ID;
    static const int kPreloadSlots[] = {kPlayerSettingsIndex, kInputManagerIndex, kBuildSettingsIndex,
                                        kGraphicsSettingsIndex, kQualitySettingsIndex};
    error.clear();
    const ManagerList list = CollectGlobalManagersInFile(path);
    for (int i = 0; i < 5; ++i) {
        const int slot = kPreloadSlots[i];
        const int classID = s_ManagerTable.classIDs[slot];
        if (classID == -1) continue;
        Object* manager = FindManagerInList(list, classID);
        // Stored before the check, so a slot whose manager is missing is cleared. The first
        // failure ends the preload and leaves the remaining slots as they were.
        s_ManagerTable.managers[slot] = manager;
        if (manager == nullptr || !manager->IsDerivedFrom(classID)) {
            error = FormatString("Could..... not preload global game manager #%i   i=%i", slot, i);
            return;
        }
    }
}

// Fills the global slots from the file, falling back to default managers, then has
// ValidateGlobalManagers confirm the result.
void PlayerLoadGlobalManagers(const std::string& path, std::string& error) {
    using namespace ORVEX_FILE_ID;
    error.clear();
    const ManagerList list = CollectGlobalManagersInFile(path);
    for (int slot = 0; slot < kGlobalManagerCount; ++slot) {
        const int classID = s_ManagerTable.classIDs[slot];
        Object* manager = nullptr;
        if (classID != -1) {
            manager = FindManagerInList(list, classID);
            // Null covers both a class that is absent from the file and an entry that did not
            // resolve; either way a default manager is tried.
            if (manager == nullptr) {
                manager = CreateManagerFromCode(classID);
                PrintConsole("Loading manager failed, creating from code %d\n", classID);
            }
        }
        s_ManagerTable.managers[slot] = manager;
    }
    std::string validation;
    // Clears and refills the table from the loaded objects, so the pointers stored above do not
    // survive as such. What counts from here on is which managers exist.
    ValidateGlobalManagers(validation);
    if (!validation.empty()) {
        error = FormatString("PlayerLoadGlobalManagers: %s\n", validation.c_str());
        return;
    }
    // Reached only when validation reported nothing.
    if (PersistentManager* persistent = GetPersistentManagerPtr()) persistent->SetHighestIDFloor();
}

// Binds a slot only if exactly one loaded manager is of its class or derived from it. Zero or
// several is an error for a global slot, while a level slot just stays null. The complaints are
// joined in slot order: two InputManagers and no TimeManager give " Too many instances of
// InputManager Missing TimeManager".
void ValidateGlobalManagers(std::string& error) {
    using namespace ORVEX_FILE_ID;
    error.clear();
    for (Object*& slot : s_ManagerTable.managers) slot = nullptr;
    const dynamic_array<Object*> managers = GatherGameManagers();
    for (int slot = 0; slot < kManagerCount; ++slot) {
        const int classID = s_ManagerTable.classIDs[slot];
        if (classID == -1) continue;
        Object* match = nullptr;
        int count = 0;
        for (Object* manager : managers) {
            if (!manager->IsDerivedFrom(classID)) continue;
            match = manager;
            ++count;
        }
        if (count == 1) {
            s_ManagerTable.managers[slot] = match;
        } else if (slot < kGlobalManagerCount) {
            error += count == 0 ? " Missing " : " Too many instances of ";
            error += kManagerClassNames[slot];
        }
    }
}

void CollectLevelGameManagers(AwakeFromLoadQueue& queue) {
    using namespace ORVEX_FILE_ID;
    // Works on a sorted copy, so managers finish loading in instance-ID order and the queue's own
    // bucket keeps its order.
    dynamic_array<AwakeFromLoadQueue::Item> loaded(queue.GetBucket(0));
    std::sort(loaded.begin(), loaded.end(),
              [](const AwakeFromLoadQueue::Item& a, const AwakeFromLoadQueue::Item& b) { return a.instanceID < b.instanceID; });
    // Looks each ID up just before use, which skips an object that an earlier FinishLoad
    // destroyed.
    for (const AwakeFromLoadQueue::Item& item : loaded)
        if (Object* object = Object::IDToPointer(item.instanceID)) object->FinishLoad(kAwakeFromRead);

    // Grouped by exact class, unlike ValidateGlobalManagers, which also accepts derived classes.
    // The managers arrive in instance-ID order, so the front of each group has the lowest ID.
    std::map<int, std::vector<Object*>> byClass;
    for (Object* manager : GatherGameManagers()) byClass[manager->GetClassIDFromFlags()].push_back(manager);

    for (int slot = 0; slot < kManagerCount; ++slot) {
        const int classID = s_ManagerTable.classIDs[slot];
        if (classID == -1) continue;
        // Remembered before the slot is cleared, because it decides below whether a global manager
        // stays.
        Object* const previous = s_ManagerTable.managers[slot];
        s_ManagerTable.managers[slot] = nullptr;
        auto found = byClass.find(classID);
        if (found == byClass.end()) {
            // A class without any loaded manager gets a default one, in global and level slots
            // alike.
            s_ManagerTable.managers[slot] = CreateManagerFromCode(classID);
            continue;
        }
        const std::vector<Object*>& candidates = found->second;
        if (candidates.size() > 1) ErrorString(std::string("Multiple managers are loaded of type: ") + kManagerClassNames[slot]);
        // A global manager stays bound: a copy that a level brings along never replaces it.
        const bool keepGlobal = slot < kGlobalManagerCount && previous != nullptr &&
                                std::find(candidates.begin(), candidates.end(), previous) != candidates.end();
        // If slot 7 held T and both S and T are loaded, T stays even when S has the lower ID. In
        // slot 18, a level slot, the lower ID wins whatever was bound before.
        s_ManagerTable.managers[slot] = keepGlobal ? previous : candidates.front();
    }
}

// Appends to outIDs without clearing it. The choice goes by class rather than slot number, so a
// manager set into an unusual slot is still judged correctly.
void CollectLevelManagerIDs(dynamic_array<int>& outIDs) {
    using namespace ORVEX_FILE_ID;
    for (Object* manager : s_ManagerTable.managers)
        if (manager != nullptr && manager->IsDerivedFrom(kClassLevelGameManager)) outIDs.push_back(manager->GetInstanceID());
}

void DestroyLevelManagers() {
    dynamic_array<int> ids(kMemTempAlloc);
    CollectLevelManagerIDs(ids);
    // Working from IDs means no pointer is held while another manager is destroyed. Each
    // destructor also empties its slots, so the table is ready for the next level.
    for (int id : ids) Object::DestroySingleObject(Object::IDToPointer(id));
}
