// The kit's stream thread: streams read their data (decoders, the host's PCM read and file
// callbacks) here. A caller takes the kit's lock, hands the thread one job and waits for its end,
// so a mix still reads exactly what it needs, in order, and every other call stays out until the
// callback it started has returned. The caller lends its hold to the thread for the job, so the
// callbacks may call into the kit.
#pragma once
#include <atomic>
#include <pthread.h>

#include "Platform/AudioKit/AudioKitTypes.h"
#include "Platform/AudioKit/KitLock.h"
#include "Runtime/Core/Platform/Mutex.h"
#include "Runtime/Core/Platform/Semaphore.h"
#include "Runtime/Core/Platform/Thread.h"

namespace AudioKit {

class StreamWorker {
public:
    using Job = Result (*)(void* context);

    explicit StreamWorker(KitLock& kitLock) : m_KitLock(kitLock) {}
    ~StreamWorker() { Stop(); }
    StreamWorker(const StreamWorker&) = delete;
    StreamWorker& operator=(const StreamWorker&) = delete;

    void Start();
    // Waits for a job in progress, then joins the thread; later jobs run on their caller.
    void Stop();
    // Runs job on the stream thread and waits for it; on the caller when no thread runs, or when
    // the caller is the stream thread itself.
    Result Run(Job job, void* context);
    template <class Function>
    Result Run(Function& function) {
        return Run([](void* context) { return (*static_cast<Function*>(context))(); }, &function);
    }

private:
    static int Entry(void* worker);

    KitLock& m_KitLock;
    Thread m_Thread;
    Mutex m_Calls;                 // one job at a time, from any thread
    Semaphore m_Request, m_Done;
    Job m_Job = nullptr;
    void* m_Context = nullptr;
    Result m_Result = kOk;
    std::atomic<bool> m_Started{false}, m_Quit{false};
    std::atomic<pthread_t> m_Id{};
};

}  // namespace AudioKit
