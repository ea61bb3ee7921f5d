#include "Runtime/Core/Objects/UnusedAssetCollection.h"

#include <chrono>
#include <unordered_map>
#include <vector>

#include "Runtime/Core/Objects/Component.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Serialize/GenerateIDFunctor.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kDontUnloadHideFlag = 4;
constexpr uint32_t kCollectorTransferOptions = 0x2002000;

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

    void Add(Object* object, bool root) {
        m_Index[object->GetInstanceID()] = m_Entries.size();
        m_Entries.push_back(Entry{object, false});
        if (root) Mark(object->GetInstanceID());
    }

    void Mark(int instanceID) {
        if (instanceID == 0) return;
        auto found = m_Index.find(instanceID);
        if (found == m_Index.end() || m_Entries[found->second].marked) return;
        Entry& entry = m_Entries[found->second];
        entry.marked = true;
        if (!IsLeafClass(entry.object->GetClassID())) m_Stack.push_back(found->second);
    }

    void VisitMarked() {
        while (!m_Stack.empty()) {
            Object* object = m_Entries[m_Stack.back()].object;
            m_Stack.pop_back();
            ReferenceRemapTransfer transfer(kCollectorTransferOptions, false);
            transfer.SetGenerateIDFunctor(this);
            object->VirtualRedirectTransfer(transfer);
        }
    }

    std::vector<int> Unmarked() const {
        std::vector<int> ids;
        for (const Entry& entry : m_Entries)
            if (!entry.marked) ids.push_back(entry.object->GetInstanceID());
        return ids;
    }

private:
    std::vector<Entry> m_Entries;
    std::vector<size_t> m_Stack;
    std::unordered_map<int, size_t> m_Index;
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
    const auto markStart = std::chrono::steady_clock::now();
    for (Object* manager : GetManagerTable().managers)
        if (manager != nullptr) collector.Mark(manager->GetInstanceID());
    collector.VisitMarked();
    const double mark = Milliseconds(markStart);
    if (Object::FindAllDerivedObjects(kClassObject, nullptr, false) != before)
        ErrorString("UnloadUnusedAssets incorrect caused some assets to load. This can easily cause deadlocks or crashes.");
    const auto deleteStart = std::chrono::steady_clock::now();
    const std::vector<int> unmarked = collector.Unmarked();
    DestroyObjectsByInstanceID(unmarked.data(), int(unmarked.size()));
    const double deletion = Milliseconds(deleteStart);
    const int after = Object::FindAllDerivedObjects(kClassObject, nullptr, false);
    PrintConsole("\nUnloading %d unused Assets to reduce memory usage. Loaded Objects now: %d.\n", before - after, after);
    PrintConsole("Total: %f ms (FindLiveObjects: %f ms CreateObjectMapping: %f ms MarkObjects: %f ms  DeleteObjects: %f ms)\n\n",
                 Milliseconds(start), findLive, 0.0, mark, deletion);
}
