/*
 * Starts, joins, prioritises and pauses POSIX threads. Thread holds the entry point, the flags and
 * the wanted priority, while PlatformThread holds the pthread handle and makes the system calls on
 * it. Run fills in the fields and then has Create start RunThreadWrapper, which sets up the memory
 * manager for the new thread, calls the entry function and cleans up after it. WaitForExit joins
 * the thread and so frees the handle for another Run.
 */
#include "Runtime/Core/Platform/Thread.h"

#include <sched.h>

#include <atomic>
#include <cerrno>
#include <cstdint>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"

pthread_t Thread::mainThreadId;

namespace { namespace ORVEX_FILE_ID {

constexpr float kNegativeRounding = -0.99999994f;

// Runs before the ordinary static initialisers, some of which ask for the main thread.
__attribute__((constructor(101))) void RecordMainThread() { Thread::mainThreadId = pthread_self(); }

void ReportError(const char* message, int line) { DebugStringToConsole(message, 0, "", line, kLogModeError); }

}}  // namespace ::ORVEX_FILE_ID

void Thread::Run(EntryFunction entry, void* userData, size_t stackSize, int processor) {
    m_ShouldQuit = false;
    m_UserData = userData;
    m_EntryPoint = entry;
    // Must be set before Create: the new thread may finish and clear the flag before
    // pthread_create returns, and setting it afterwards would mark a finished thread as running.
    m_Running = true;
    m_Platform.Create(this, stackSize, processor);
}

void Thread::WaitForExit(bool signalQuit) {
    // The flag is only a request. Nothing here stops the thread by force, so Join blocks until the
    // entry function returns.
    if (m_Running && signalQuit) m_ShouldQuit = true;
    m_Platform.Join(this);
    m_Running = false;
}

void Thread::SetPriority(ThreadPriority level) {
    // A level given while the thread is not running is dropped, not remembered for the next Run.
    if (!m_Running || m_Priority == level) return;
    m_Priority = level;
    m_Platform.UpdatePriority(this);
}

void* Thread::RunThreadWrapper(void* argument) {
    Thread* thread = static_cast<Thread*>(argument);
    MemoryManager::ThreadInitialize(0);
    const int result = thread->m_EntryPoint(thread->m_UserData);
    // The owner may destroy the Thread as soon as it sees the flag clear: touch it no more.
    thread->m_Running = false;
    std::atomic_thread_fence(std::memory_order_seq_cst);
    MemoryManager::ThreadCleanup();
    // Goes through intptr_t so that the integer has the width of a pointer. Join passes null for
    // the result, so the code is discarded there.
    return reinterpret_cast<void*>(static_cast<intptr_t>(result));
}

timespec Thread::SleepInterval(double seconds) {
    using namespace ORVEX_FILE_ID;
    float time = static_cast<float>(seconds);
    if (time < 0.0f) time += kNegativeRounding;
    timespec interval;
    interval.tv_sec = static_cast<int>(time);
    // The part below a second is cut to whole microseconds: 1.5 gives 1 second and 500000
    // microseconds, stored as 500000000 nanoseconds.
    const int microseconds = static_cast<int>((seconds - static_cast<double>(interval.tv_sec)) * 1000000.0);
    interval.tv_nsec = static_cast<long>(microseconds) * 1000;
    return interval;
}

void Thread::Sleep(double seconds) {
    const timespec interval = SleepInterval(seconds);
    // A signal handler can end the sleep early, and the time left is not asked for; callers cannot
    // take the duration as a minimum.
    nanosleep(&interval, nullptr);
}

pthread_t Thread::GetCurrentThreadID() { return pthread_self(); }

void PlatformThread::Create(Thread* thread, size_t stackSize, int processor) {
    using namespace ORVEX_FILE_ID;
    m_DefaultPriority = 0;
    m_Processor = processor;

    pthread_attr_t attributes;
    pthread_attr_t* usedAttributes = nullptr;
    // With a size of 0 the attributes stay null and the system's default stack size applies.
    if (stackSize != 0) {
        pthread_attr_init(&attributes);
        usedAttributes = &attributes;
        // pthread calls return their error code instead of setting errno. A refused size is logged
        // and the thread still starts, with the size the attributes already had.
        if (const int code = pthread_attr_setstacksize(&attributes, stackSize))
            ReportError(FormatString("Failed to set a thread stack size of %zu bytes (errno:%d)", stackSize, code)
                            .c_str(),
                        __LINE__);
    }
    const int created = pthread_create(&m_Thread, usedAttributes, Thread::RunThreadWrapper, thread);
    if (usedAttributes != nullptr) pthread_attr_destroy(usedAttributes);
    if (created != 0) {
        // No thread to join: the owner sees it as finished at once.
        m_Thread = 0;
        thread->m_Running = false;
        ReportError(FormatString("Failed to create thread '%s' (errno:%d)", thread->m_Name ? thread->m_Name : "",
                                 created)
                        .c_str(),
                    __LINE__);
        return;
    }

    int policy;
    sched_param parameters;
    // Read from the new thread itself, as the value that kNormalPriority later returns to; if the
    // read fails, it stays 0.
    if (pthread_getschedparam(m_Thread, &policy, &parameters) == 0) m_DefaultPriority = parameters.sched_priority;
    // The level may be left from an earlier run, and the new thread has to be given it. A normal
    // level already matches the default.
    if (thread->m_Priority != kNormalPriority) UpdatePriority(thread);
}

void PlatformThread::Join(Thread* thread) {
    using namespace ORVEX_FILE_ID;
    if (m_Thread != 0 && pthread_equal(m_Thread, pthread_self()))
        ReportError(FormatString("***Thread '%s' tried to join itself!***", thread->m_Name ? thread->m_Name : "")
                        .c_str(),
                    __LINE__);
    // Covers a thread that failed to start and a second call, since the handle is zeroed after
    // joining; joining the same pthread twice is undefined.
    if (m_Thread == 0) return;
    if (const int code = pthread_join(m_Thread, nullptr))
        ReportError(FormatString("Error joining threads: %d", code).c_str(), __LINE__);
    m_Thread = 0;
}

int PlatformThread::PriorityForLevel(ThreadPriority level, int minimum, int maximum, int defaultPriority) {
    switch (level) {
        case kHighPriority: return maximum;
        case kNormalPriority: return defaultPriority;
        // Halfway from the minimum to the default, cut by integer division: 1 and 32 give 1 + 31 /
        // 2 = 16.
        case kBelowNormalPriority: return minimum + (defaultPriority - minimum) / 2;
        default: return minimum;
    }
}

void PlatformThread::UpdatePriority(Thread* thread) {
    using namespace ORVEX_FILE_ID;
    if (m_Thread == 0) return;
    int policy;
    sched_param parameters;
    // A thread that has already finished (ESRCH) has no priority left to change.
    if (const int code = pthread_getschedparam(m_Thread, &policy, &parameters)) {
        if (code != ESRCH) ReportError("pthread_getschedparam(m_Thread, &policy, &param)", __LINE__);
        return;
    }
    const int target = PriorityForLevel(thread->m_Priority, sched_get_priority_min(policy),
                                        sched_get_priority_max(policy), m_DefaultPriority);
    // Avoids a needless call that might be refused. Linux's normal policy has 0 as both minimum
    // and maximum, so there the levels make no difference.
    if (target == parameters.sched_priority) return;
    parameters.sched_priority = target;
    // Raising a priority may need a permission this process lacks; the thread then keeps its own.
    if (const int code = pthread_setschedparam(m_Thread, policy, &parameters); code != 0 && code != ESRCH)
        ReportError("pthread_setschedparam(m_Thread, policy, &param)", __LINE__);
}
