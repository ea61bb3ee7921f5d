// Engine threads: one entry function on its own operating-system thread at an engine priority.
#pragma once
#include <pthread.h>
#include <time.h>

#include <atomic>
#include <cstddef>

// Engine priority levels; 3 is not used.
using ThreadPriority = int;
enum {
    kLowPriority = 0,
    kBelowNormalPriority = 1,
    kNormalPriority = 2,
    kHighPriority = 4,
};

class Thread;

// The operating-system part of a thread.
class PlatformThread {
public:
    void Create(Thread* thread, size_t stackSize, int processor);
    void Join(Thread* thread);
    void UpdatePriority(Thread* thread);

    // The scheduling priority a level maps to, within [minimum, maximum] of the thread's policy.
    static int PriorityForLevel(ThreadPriority level, int minimum, int maximum, int defaultPriority);

    pthread_t m_Thread = 0;        // 0 when no thread exists
    int m_DefaultPriority = 0;     // what the system gave the thread at creation
    int m_Processor = -1;          // recorded only: the platform offers no affinity
};

class Thread {
public:
    using EntryFunction = int (*)(void* userData);

    Thread() = default;
    ~Thread() = default;
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    // A stack size of 0 keeps the system's default; a processor of -1 means any.
    void Run(EntryFunction entry, void* userData, size_t stackSize = 0, int processor = -1);
    void WaitForExit(bool signalQuit);
    void SetPriority(ThreadPriority level);

    static void* RunThreadWrapper(void* thread);
    static void Sleep(double seconds);
    // The interval Sleep hands to the system: whole seconds round down, the fraction has
    // microsecond resolution.
    static timespec SleepInterval(double seconds);
    static pthread_t GetCurrentThreadID();
    // Inline: the load asks it per object.
    static bool CurrentThreadIsMainThread() { return pthread_equal(pthread_self(), mainThreadId) != 0; }

    // Recorded at program load on the loading thread, and again by engine initialisation.
    static pthread_t mainThreadId;

    PlatformThread m_Platform;
    void* m_UserData = nullptr;
    EntryFunction m_EntryPoint = nullptr;
    std::atomic<bool> m_Running{false};     // cleared by the thread itself when its entry returns
    std::atomic<bool> m_ShouldQuit{false};  // polled by entry functions that loop
    ThreadPriority m_Priority = kNormalPriority;
    const char* m_Name = nullptr;
};
