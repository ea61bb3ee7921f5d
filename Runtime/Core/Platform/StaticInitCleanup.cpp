/*
 * Collects start-up and shutdown functions in one table; RunStaticInitializers must run before
 * RunStaticCleanup, because its sort sets the order that cleanup walks backwards.
 */
#include "Runtime/Core/Platform/StaticInitCleanup.h"

#include <algorithm>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

// Zero-initialised before any static initialiser runs, so registrations never race its set-up.
constinit StaticInitCleanupTable s_Table;

}}  // namespace ::ORVEX_FILE_ID

void StaticInitCleanupTable::Register(StaticInitFunction initialize, StaticInitFunction cleanup, int order) {
    if (m_Count >= kCapacity) {
        ErrorString(FormatString("The start-up table is full (%d entries)", kCapacity));
        return;
    }
    m_Entries[m_Count++] = Entry{order, initialize, cleanup};
}

void StaticInitCleanupTable::RunInitializers() {
    if (m_Count == 0) return;
    // Order values 5, 1, 5 run as the second, first and third registration.
    std::stable_sort(m_Entries, m_Entries + m_Count,
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
    for (int i = 0; i < m_Count; ++i) {
        if (m_Entries[i].initialize != nullptr) m_Entries[i].initialize();
    }
}

void StaticInitCleanupTable::RunCleanup() {
    // An entry registered without an initialiser still gets its cleanup.
    for (int i = m_Count - 1; i >= 0; --i) {
        if (m_Entries[i].cleanup != nullptr) m_Entries[i].cleanup();
    }
}

void* RegisterStaticInitCleanup(void* object, StaticInitFunction initialize, StaticInitFunction cleanup, int order) {
    ORVEX_FILE_ID::s_Table.Register(initialize, cleanup, order);
    // The object comes back even when a full table dropped the entry, so the result does not tell
    // whether registration worked.
    return object;
}

void RunStaticInitializers() { ORVEX_FILE_ID::s_Table.RunInitializers(); }

void RunStaticCleanup() { ORVEX_FILE_ID::s_Table.RunCleanup(); }
