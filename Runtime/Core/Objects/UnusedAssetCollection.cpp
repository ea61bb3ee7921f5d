#include "Runtime/Core/Objects/UnusedAssetCollection.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <sparsehash/dense_hash_map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Objects/CycleCollector.h"
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"
#include "Runtime/Core/Memory/STLAllocator.h"
#include "Runtime/Core/Objects/Component.h"
#include "Runtime/Core/Objects/Coroutine.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/InstanceIDHash.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Serialize/GenerateIDFunctor.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kDontUnloadHideFlag = 4;
constexpr uint32_t kCollectorTransferOptions = 0x2002000;
// Loaded objects have dense positive IDs: below this they are found by direct indexing.
constexpr int kDirectIndexLimit = 64000;
// Open addressing over a power-of-two table: 32 buckets at first, probes 1, 2, 3, ... from home.
using InstanceIDIndexMap = google::dense_hash_map<int, int, InstanceIDHash, std::equal_to<int>,
                                                  stl_allocator<std::pair<const int, int>, kMemTempAlloc>>;
constexpr int kEmptyInstanceID = -1;
constexpr int kDeletedInstanceID = -2;

UnusedAssetScriptHooks s_ScriptHooks;
StyleReferenceVisitor s_VisitStyleReferences = nullptr;

// Classes whose objects the managed scan reports as wrappers of native GUI styles.
std::unordered_set<const ScriptClass*>& StyleWrapperClasses() {
    static std::unordered_set<const ScriptClass*> classes;
    return classes;
}

// Marked, but their references are not visited (the exact class counts, not derivation).
bool IsLeafClass(int classID) {
    switch (classID) {
        case 27: case 28: case 43: case 78: case 84: case 89: case 94: case 115: case 117: case 147: case 149:
        case 150: case 158:
            return true;
        default:
            return false;
    }
}

struct Entry {
    Object* object;
    bool marked;
};

class Collector : public GenerateIDFunctor {
public:
    Collector() {
        m_Hashed.set_empty_key(kEmptyInstanceID);
        m_Hashed.set_deleted_key(kDeletedInstanceID);
    }

    int32_t RemapID(int32_t instanceID, uint32_t) override {
        Mark(instanceID);
        return instanceID;
    }

    // Roots are marked at once and never mapped: nothing needs to find them again.
    void Add(Object* object, bool root) {
        m_Entries.push_back(Entry{object, root});
        if (root && !IsLeafClass(object->GetClassID())) m_Stack.push_back(m_Entries.size() - 1);
    }

    void CreateMapping() {
        int largest = 0;
        for (const Entry& entry : m_Entries)
            if (!entry.marked) largest = std::max(largest, entry.object->GetInstanceID());
        if (largest < kDirectIndexLimit) m_Direct.assign(size_t(largest) + 1, -1);
        for (size_t i = 0; i < m_Entries.size(); ++i) {
            if (m_Entries[i].marked) continue;
            const int id = m_Entries[i].object->GetInstanceID();
            if (id > 0 && !m_Direct.empty())
                m_Direct[size_t(id)] = int(i);
            else
                m_Hashed[id] = int(i);
        }
    }

    void Mark(int instanceID) {
        const int position = Find(instanceID);
        if (position < 0 || m_Entries[size_t(position)].marked) return;
        Entry& entry = m_Entries[size_t(position)];
        entry.marked = true;
        if (!IsLeafClass(entry.object->GetClassID())) m_Stack.push_back(size_t(position));
    }

    // The next marked object whose references are still to be visited, or null.
    Object* PopMarked() {
        if (m_Stack.empty()) return nullptr;
        Object* object = m_Entries[m_Stack.back()].object;
        m_Stack.pop_back();
        return object;
    }

    void VisitReferences(Object& object) {
        ReferenceRemapTransfer transfer(kCollectorTransferOptions, false);
        transfer.SetGenerateIDFunctor(this);
        object.VirtualRedirectTransfer(transfer);
    }

    std::vector<int> Unmarked() const {
        std::vector<int> ids;
        for (const Entry& entry : m_Entries)
            if (!entry.marked) ids.push_back(entry.object->GetInstanceID());
        return ids;
    }

private:
    int Find(int instanceID) const {
        if (instanceID == 0) return -1;
        if (instanceID > 0 && !m_Direct.empty())
            return size_t(instanceID) < m_Direct.size() ? m_Direct[size_t(instanceID)] : -1;
        auto found = m_Hashed.find(instanceID);
        return found != m_Hashed.end() ? found->second : -1;
    }

    std::vector<Entry> m_Entries;
    std::vector<size_t> m_Stack;
    std::vector<int> m_Direct;
    InstanceIDIndexMap m_Hashed;
};

// The enumerator of each of a script behaviour's coroutines, in list order.
template <class Visit>
void ForEachCoroutineEnumerator(Object& behaviour, Visit visit) {
    CoroutineList* coroutines = s_ScriptHooks.behaviourCoroutines ? s_ScriptHooks.behaviourCoroutines(behaviour) : nullptr;
    if (coroutines == nullptr) return;
    for (Coroutine* coroutine = coroutines->First(); coroutine != nullptr; coroutine = coroutines->Next(*coroutine))
        if (coroutine->enumerator != nullptr) visit(*coroutine);
}

// The native style a registered wrapper carries in its "m_Ptr" field, or null.
const void* WrappedStyle(ScriptObject* wrapper) {
    if (StyleWrapperClasses().count(wrapper->GetClass()) == 0) return nullptr;
    ScriptField* field = wrapper->GetClass()->FindField("m_Ptr");
    return field != nullptr ? *static_cast<const void* const*>(FieldAddress(wrapper, *field)) : nullptr;
}

// Follows declared reference fields through the script objects; the wrapper of a loaded engine
// object marks that object, a style wrapper the textures and font of its style.
class ManagedScan {
public:
    ManagedScan(Collector& collector, const std::vector<Object*>& loaded) : m_Collector(collector) {
        for (Object* object : loaded) {
            if (void* wrapper = object->GetCachedScriptingObject()) {
                m_Untracked.push_back(static_cast<ScriptObject*>(wrapper));
                m_Wrappers[m_Untracked.back()] = object->GetInstanceID();
                if (object->GetScriptingHandle() != 0) ++m_EngineHolds[m_Untracked.back()];
            }
            // A coroutine's handle on its enumerator is the engine's: the behaviour reaches it.
            if (object->GetClassID() == kClassMonoBehaviour)
                ForEachCoroutineEnumerator(*object, [this](const Coroutine& coroutine) {
                    m_Untracked.push_back(coroutine.enumerator);
                    if (coroutine.enumeratorHandle != 0) ++m_EngineHolds[coroutine.enumerator];
                });
        }
    }

    void Reach(ScriptObject* object) {
        if (object != nullptr && m_Seen.insert(object).second) m_Pending.push_back(object);
    }

    void ReachStaticFields() {
        const Domain* domain = Domain::Get();
        if (domain == nullptr) return;
        for (const auto& image : domain->GetImages())
            for (ScriptClass* klass : image->GetClasses())
                for (const ScriptField& field : klass->fields)
                    if (field.isStatic && !field.isLiteral) Reach(LoadReferenceField(nullptr, field).Get());
    }

    // What C++ holds beyond the engine's own handles: a local, a member, a coroutine frame. A
    // garbage cycle explains its own counts and pins nothing.
    void ReachExternallyHeld() {
        for (const auto& [object, excess] : FindExternallyHeldObjects(m_Untracked)) {
            auto held = m_EngineHolds.find(object);
            if (excess > (held != m_EngineHolds.end() ? held->second : 0)) Reach(object);
        }
    }

    // A behaviour's managed instance and its coroutines reach further than its serialized fields.
    void ReachFromBehaviour(Object& behaviour) {
        if (s_ScriptHooks.behaviourInstance != nullptr) Reach(s_ScriptHooks.behaviourInstance(behaviour));
        ForEachCoroutineEnumerator(behaviour, [this](const Coroutine& coroutine) { Reach(coroutine.enumerator); });
        Drain();
    }

    void Drain() {
        while (!m_Pending.empty()) {
            ScriptObject* object = m_Pending.back();
            m_Pending.pop_back();
            auto wrapped = m_Wrappers.find(object);
            if (wrapped != m_Wrappers.end()) m_Collector.Mark(wrapped->second);
            if (const void* style = WrappedStyle(object); style != nullptr && s_VisitStyleReferences != nullptr)
                s_VisitStyleReferences(style, &MarkStyleReference, &m_Collector);
            ForEachReferencedObject(object, &ReachReferenced, this);
        }
    }

private:
    static void ReachReferenced(ScriptObject* referenced, void* scan) { static_cast<ManagedScan*>(scan)->Reach(referenced); }

    static void MarkStyleReference(int instanceID, void* collector) { static_cast<Collector*>(collector)->Mark(instanceID); }

    Collector& m_Collector;
    std::vector<ScriptObject*> m_Untracked;  // wrappers in the order of the loaded objects, and enumerators
    std::unordered_map<ScriptObject*, int> m_Wrappers;      // wrapper -> instance ID
    std::unordered_map<ScriptObject*, int> m_EngineHolds;   // counts the engine's handles explain
    std::unordered_set<ScriptObject*> m_Seen;
    std::vector<ScriptObject*> m_Pending;
};

// Scene components are roots; a script behaviour only while it sits on a game object.
bool IsRoot(Object& object) {
    if ((object.GetHideFlags() & kDontUnloadHideFlag) != 0) return true;
    if (object.IsPersistent() || !object.IsDerivedFrom(kClassComponent)) return false;
    return object.GetClassID() != kClassMonoBehaviour || static_cast<Component&>(object).GetGameObjectPtr() != nullptr;
}

double Milliseconds(std::chrono::steady_clock::time_point from) {
    return float(std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count()) * 1000.0;
}

void MarkObjects(Collector& collector, ManagedScan& scan) {
    for (Object* manager : GetManagerTable().managers)
        if (manager != nullptr) collector.Mark(manager->GetInstanceID());
    scan.ReachStaticFields();
    scan.Drain();
    for (;;) {
        Object* object = collector.PopMarked();
        if (object == nullptr) return;
        collector.VisitReferences(*object);
        if (object->GetClassID() == kClassMonoBehaviour) scan.ReachFromBehaviour(*object);
    }
}

}}  // namespace ::ORVEX_FILE_ID

void UnloadUnusedAssets() {
    using namespace ORVEX_FILE_ID;
    const auto start = std::chrono::steady_clock::now();
    dynamic_array<Object*> loaded(kMemTempAlloc);
    const int before = Object::FindAllDerivedObjectPointers(kClassObject, &loaded, true);
    Collector collector;
    for (Object* object : loaded) {
        const int classID = object->GetClassID();
        // Scene game objects and transforms are never collected; their components stand for them.
        if (!object->IsPersistent() && (classID == kClassGameObject || classID == kClassTransform)) continue;
        collector.Add(object, IsRoot(*object));
    }
    const double findLive = Milliseconds(start);
    const auto mappingStart = std::chrono::steady_clock::now();
    collector.CreateMapping();
    const double mapping = Milliseconds(mappingStart);
    const auto markStart = std::chrono::steady_clock::now();
    {
        ManagedScan scan(collector, std::vector<Object*>(loaded.begin(), loaded.end()));
        scan.ReachExternallyHeld();
        MarkObjects(collector, scan);
    }
    const double mark = Milliseconds(markStart);
    if (Object::FindAllDerivedObjects(kClassObject, nullptr, false) != before)
        ErrorString("UnloadUnusedAssets incorrect caused some assets to load. This can easily cause deadlocks or crashes.");
    const auto deleteStart = std::chrono::steady_clock::now();
    const std::vector<int> unmarked = collector.Unmarked();
    // Script objects hear of their end before anything goes.
    for (int id : unmarked)
        if (Object* object = Object::IDToPointer(id); object != nullptr && object->GetClassID() == kClassMonoBehaviour &&
                                                      s_ScriptHooks.disableBehaviour != nullptr)
            s_ScriptHooks.disableBehaviour(*object);
    DestroyObjectsByInstanceID(unmarked.data(), int(unmarked.size()));
    const double deletion = Milliseconds(deleteStart);
    if (PersistentManager* persistent = GetPersistentManagerPtr()) persistent->UnloadStreams();
    const double total = Milliseconds(start);
    const int after = Object::FindAllDerivedObjects(kClassObject, nullptr, false);
    PrintConsole("\nUnloading %d unused Assets to reduce memory usage. Loaded Objects now: %d.\n", before - after, after);
    PrintConsole("Total: %f ms (FindLiveObjects: %f ms CreateObjectMapping: %f ms MarkObjects: %f ms  DeleteObjects: %f ms)\n\n",
                 total, findLive, mapping, mark, deletion);
}

void RegisterObjectForAssetGarbageCollection(ScriptObject* object) {
    if (object != nullptr) ORVEX_FILE_ID::StyleWrapperClasses().insert(object->GetClass());
}

void SetUnusedAssetScriptHooks(const UnusedAssetScriptHooks& hooks) { ORVEX_FILE_ID::s_ScriptHooks = hooks; }
void SetUnusedAssetStyleReferences(StyleReferenceVisitor visit) { ORVEX_FILE_ID::s_VisitStyleReferences = visit; }
