#include "Runtime/Core/Objects/UnusedAssetCollection.h"

#include <algorithm>
#include <chrono>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Objects/CycleCollector.h"
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"
#include "Runtime/Core/Objects/Component.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Serialize/GenerateIDFunctor.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kDontUnloadHideFlag = 4;
constexpr uint32_t kCollectorTransferOptions = 0x2002000;
// Loaded objects have dense positive IDs: below this they are found by direct indexing.
constexpr int kDirectIndexLimit = 64000;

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
    std::unordered_map<int, int> m_Hashed;
};

// Follows declared reference fields through the script objects; the wrapper of a loaded engine
// object marks that object.
class ManagedScan {
public:
    ManagedScan(Collector& collector, const std::vector<Object*>& loaded) : m_Collector(collector) {
        for (Object* object : loaded)
            if (void* wrapper = object->GetCachedScriptingObject()) {
                m_WrapperList.push_back(static_cast<ScriptObject*>(wrapper));
                m_Wrappers[m_WrapperList.back()] = Wrapped{object->GetInstanceID(), object->GetScriptingHandle() != 0};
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

    // What C++ holds beyond an engine object's own handle on its wrapper: a local, a member, a
    // coroutine frame. A garbage cycle explains its own counts and pins nothing.
    void ReachExternallyHeld() {
        for (const auto& [object, excess] : FindExternallyHeldObjects(m_WrapperList)) {
            auto wrapped = m_Wrappers.find(object);
            const int engineHeld = wrapped != m_Wrappers.end() && wrapped->second.hasHandle ? 1 : 0;
            if (excess > engineHeld) Reach(object);
        }
    }

    void Drain() {
        while (!m_Pending.empty()) {
            ScriptObject* object = m_Pending.back();
            m_Pending.pop_back();
            auto wrapped = m_Wrappers.find(object);
            if (wrapped != m_Wrappers.end()) m_Collector.Mark(wrapped->second.instanceID);
            ForEachReferencedObject(object, &ReachReferenced, this);
        }
    }

private:
    struct Wrapped {
        int instanceID;
        bool hasHandle;
    };
    static void ReachReferenced(ScriptObject* referenced, void* scan) { static_cast<ManagedScan*>(scan)->Reach(referenced); }

    Collector& m_Collector;
    std::vector<ScriptObject*> m_WrapperList;  // in the order of the loaded objects
    std::unordered_map<ScriptObject*, Wrapped> m_Wrappers;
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
        // A script's managed instance reaches further than its serialized fields.
        if (object->GetClassID() == kClassMonoBehaviour) {
            scan.Reach(static_cast<ScriptObject*>(object->GetCachedScriptingObject()));
            scan.Drain();
        }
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
        if (Object* object = Object::IDToPointer(id); object != nullptr && object->GetClassID() == kClassMonoBehaviour)
            static_cast<MonoBehaviour*>(object)->CallDisableOnScriptableObject();
    DestroyObjectsByInstanceID(unmarked.data(), int(unmarked.size()));
    const double deletion = Milliseconds(deleteStart);
    const int after = Object::FindAllDerivedObjects(kClassObject, nullptr, false);
    PrintConsole("\nUnloading %d unused Assets to reduce memory usage. Loaded Objects now: %d.\n", before - after, after);
    PrintConsole("Total: %f ms (FindLiveObjects: %f ms CreateObjectMapping: %f ms MarkObjects: %f ms  DeleteObjects: %f ms)\n\n",
                 Milliseconds(start), findLive, mapping, mark, deletion);
}
