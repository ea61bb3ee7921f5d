/*
 * Keeps a table of handles to script objects, addressed by number and guarded by one mutex. Strong
 * handles own a reference count on their target; weak ones own none and only flag the object, so
 * that ClearWeakHandles can null them when the object goes away. Freed entries are reused before
 * the table grows.
 */
#include "Platform/ScriptRuntime/Objects/GCHandle.h"
#include "Platform/ScriptRuntime/Objects/ObjectInternals.h"

#include <mutex>
#include <vector>

namespace { namespace ORVEX_FILE_ID {

struct Entry {
    ScriptObject* target;
    GCHandle::Kind kind;
    bool used;
};
std::mutex g_Mutex;
std::vector<Entry> g_Entries;
std::vector<uint32_t> g_Free;

}}  // namespace ::ORVEX_FILE_ID

uint32_t GCHandle::New(ScriptObject* target, Kind kind) {
    using namespace ORVEX_FILE_ID;
    if (target && kind != Kind::Weak) target->AddRef();
    if (target && kind == Kind::Weak)
        Orvex::Script::ObjectAccess::Flags(target).fetch_or(Orvex::Script::kHasWeakHandles, std::memory_order_relaxed);
    std::lock_guard<std::mutex> lock(g_Mutex);
    uint32_t index;
    if (!g_Free.empty()) { index = g_Free.back(); g_Free.pop_back(); g_Entries[index] = Entry{target, kind, true}; }
    else { index = static_cast<uint32_t>(g_Entries.size()); g_Entries.push_back(Entry{target, kind, true}); }
    // Handles are the index plus 1, so entry 0 is handle 1 and 0 never names an entry.
    return index + 1;
}

ScriptRef<ScriptObject> GCHandle::GetTarget(uint32_t handle) {
    using namespace ORVEX_FILE_ID;
    std::lock_guard<std::mutex> lock(g_Mutex);
    if (handle == 0 || handle > g_Entries.size() || !g_Entries[handle - 1].used) return nullptr;
    // The reference is made while the mutex is held, so Free cannot take the entry's count away in
    // between.
    return ScriptRef<ScriptObject>::FromObject(g_Entries[handle - 1].target);
}

void GCHandle::Free(uint32_t handle) {
    using namespace ORVEX_FILE_ID;
    ScriptObject* release = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_Mutex);
        if (handle == 0 || handle > g_Entries.size() || !g_Entries[handle - 1].used) return;
        Entry& e = g_Entries[handle - 1];
        if (e.kind != Kind::Weak) release = e.target;
        e = Entry{nullptr, Kind::Weak, false};
        g_Free.push_back(handle - 1);
    }
    // Released after the mutex is let go: std::mutex is not recursive, so code run by the release
    // could not otherwise use handles.
    if (release) release->Release();
}

namespace Orvex::Script {
void ClearWeakHandles(ScriptObject* o) {
    using namespace ORVEX_FILE_ID;
    std::lock_guard<std::mutex> lock(g_Mutex);
    // The entries stay in use and merely lose their target; each handle must still be freed.
    for (Entry& e : g_Entries)
        if (e.used && e.kind == GCHandle::Kind::Weak && e.target == o) e.target = nullptr;
    ObjectAccess::Flags(o).fetch_and(~uint32_t(kHasWeakHandles), std::memory_order_relaxed);
}
}  // namespace Orvex::Script
