/*
 * Counts nested attachments per thread in a small mutex-guarded table, so the runtime is attached
 * on a thread's first request and detached on its last. Each successful attach must be paired with
 * one detach on the same thread.
 */
#include "Runtime/Mono/ScriptingThreadAttachment.h"

#include "Platform/ScriptRuntime/Calls/ThreadAttach.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/Mutex.h"
#include "Runtime/Core/Platform/Thread.h"

#include <pthread.h>

namespace { namespace ORVEX_FILE_ID {

struct AttachEntry {
    pthread_t threadID;
    int count;
};
// At most this many threads hold an entry at once; a fifth is refused until one frees its entry.
constexpr int kEntryCount = 4;
AttachEntry g_Entries[kEntryCount] = {};

Mutex& TableMutex() {
    static Mutex mutex;
    return mutex;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Scripting {

bool AttachCurrentThreadToScripting(Domain* domain) {
    using namespace ORVEX_FILE_ID;
    if (!domain) return false;
    Mutex::AutoLock lock(TableMutex());
    const pthread_t self = Thread::GetCurrentThreadID();
    AttachEntry* free = nullptr;
    for (AttachEntry& e : g_Entries) {
        if (e.count > 0 && pthread_equal(e.threadID, self)) {
            ++e.count;
            return true;
        }
        // The scan goes on after a free entry, because this thread's own may come later.
        if (!free && e.count == 0) free = &e;
    }
    // The entry is filled after the runtime accepts the thread, so a failure leaves it free.
    if (!free || !::AttachCurrentThreadToScripting()) return false;
    free->threadID = self;
    free->count = 1;
    return true;
}

bool DetachCurrentThreadFromScripting() {
    using namespace ORVEX_FILE_ID;
    Mutex::AutoLock lock(TableMutex());
    const pthread_t self = Thread::GetCurrentThreadID();
    for (AttachEntry& e : g_Entries) {
        if (e.count == 0 || !pthread_equal(e.threadID, self)) continue;
        // After two attaches, the first detach lowers the count to 1 and the thread stays
        // attached; the second reaches 0 and frees the entry.
        if (--e.count == 0) {
            ::DetachCurrentThreadFromScripting();
            e = AttachEntry{};
        }
        return true;
    }
    return false;
}

}  // namespace Scripting

bool CheckThreadAttachedToScripting() {
    if (IsThreadAttachedToScripting()) return true;
    DebugStringToConsole("Thread is not attached to scripting runtime", 0, __FILE__, __LINE__, kLogModeError);
    return false;
}
