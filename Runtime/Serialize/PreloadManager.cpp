/*
 * Passes load operations from a queue through the preload thread and back to the main thread.
 * RunPreloadThread moves an operation from m_Queue to m_Performing, runs its loading part and, if
 * it needs activation, publishes it in m_WaitingForActivation and sleeps until SingleStep has
 * activated it. The operation then goes to m_Completed, from which the main thread calls its
 * callback and releases it. m_QueueMutex guards both lists, m_Performing and the replacing of the
 * work semaphore; m_LoadingThreadBusy tells WaitForLoadingStep whether the thread has reached a
 * wait.
 */
#include "Runtime/Serialize/PreloadManager.h"

#include <pthread.h>

#include <atomic>

#include "Platform/ScriptRuntime/Calls/ThreadAttach.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/Semaphore.h"
#include "Runtime/Serialize/LevelLoadingServices.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Serialize/PreloadLevelOperation.h"

namespace { namespace ORVEX_FILE_ID {

constexpr size_t kPreloadThreadStackSize = 512 * 1024;
constexpr size_t kPreloadThreadTempSize = 256 * 1024;
constexpr double kStepSleepSeconds = 0.001;
constexpr double kDrainSleepSeconds = 0.02;
constexpr double kShutdownSleepSeconds = 0.01;
constexpr double kLoadingStepPollSeconds = 0.0005;
constexpr double kUnlimitedBudget = 1e30;

PreloadManager* s_PreloadManager = nullptr;

}}  // namespace ::ORVEX_FILE_ID

PreloadManager::PreloadManager()
    : m_IntegrationSemaphore(ORVEX_NEW(Semaphore, kMemSerialization)()),
      m_WorkSemaphore(ORVEX_NEW(Semaphore, kMemSerialization)()) {
    m_Thread.m_Name = "OrvexPreload";
}

PreloadManager::~PreloadManager() {
    // The thread may be asleep on either semaphore, so it must have ended before they are deleted.
    Shutdown();
    ORVEX_DELETE(m_IntegrationSemaphore, kMemSerialization);
    ORVEX_DELETE(m_WorkSemaphore, kMemSerialization);
}

void PreloadManager::Enqueue(PreloadManagerOperation& operation) {
    Mutex::AutoLock lock(m_QueueMutex);
    // This reference is given back in ProcessCompletedOperations, or in Shutdown for an operation
    // that was never run.
    operation.Retain();
    m_Queue.push_back(&operation);
    // A thread that holds a level for activation takes the queue only after this thread has
    // activated it: a step must not wait for it meanwhile.
    if (m_WaitingForActivation.load() == nullptr) m_LoadingThreadBusy.store(true);
    // Signalled under the lock because RunPreloadThread deletes and replaces this semaphore under
    // the same lock.
    m_WorkSemaphore->Signal();
}

PreloadLevelOperation* PreloadManager::LoadLevelAsync(const std::string& levelPath, const std::string& sharedAssetPath,
                                                      int levelIndex, bool additive, bool loadSynchronously) {
    PreloadLevelOperation* operation = new PreloadLevelOperation(
        levelPath, sharedAssetPath, levelIndex,
        additive ? PreloadLevelOperation::kLoadLevelAdditive : PreloadLevelOperation::kLoadLevel, loadSynchronously);
    Enqueue(*operation);
    return operation;
}

// Larger budgets integrate more per step: 0.010 at normal priority against 0.002 at low. An
// unlisted value counts as below normal, 0.004.
double PreloadManager::IntegrationBudget(int priority) {
    switch (priority) {
        case kLowPriority: return 0.002;
        case kBelowNormalPriority: return 0.004;
        case kNormalPriority: return 0.010;
        case kHighPriority: return 0.050;
        default: return 0.004;
    }
}

void PreloadManager::FrameUpdate() {
    bool synchronous = false;
    {
        Mutex::AutoLock lock(m_QueueMutex);
        for (PreloadManagerOperation* operation : m_Queue) synchronous = synchronous || operation->LoadsSynchronously();
        // An operation being loaded or held has already left m_Queue, so it is asked separately.
        if (m_Performing != nullptr) synchronous = synchronous || m_Performing->LoadsSynchronously();
    }
    if (synchronous)
        DrainAll();
    else
        SingleStep(false);
}

// An operation held because its activation is not allowed blocks the thread and everything
// queued behind it: waiting for it would never end.
bool PreloadManager::HasPendingWork(bool countHeldOperation) {
    Mutex::AutoLock lock(m_QueueMutex);
    PreloadManagerOperation* held = m_WaitingForActivation.load(std::memory_order_acquire);
    // With A held and not allowed and B queued behind it, the answer turns false once m_Completed
    // is empty, so DrainAll returns with both still pending.
    if (!countHeldOperation && held != nullptr && !held->GetAllowActivation()) return !m_Completed.empty();
    return !m_Queue.empty() || m_Performing != nullptr || !m_Completed.empty();
}

void PreloadManager::DrainAll() {
    using namespace ORVEX_FILE_ID;
    if (!HasPendingWork(true)) return;
    while (HasPendingWork(false)) {
        SingleStep(false);
        PersistentManager* persistent = GetPersistentManagerPtr();
        if (persistent == nullptr || !persistent->HasThreadLoadedObjects()) Thread::Sleep(kDrainSleepSeconds);
    }
}

bool PreloadManager::IsBusy() {
    if (m_ProcessingMutex.IsLocked()) return true;
    Mutex::AutoLock lock(m_QueueMutex);
    return m_Performing != nullptr || !m_Queue.empty();
}

void PreloadManager::StartThreadIfNeeded() {
    using namespace ORVEX_FILE_ID;
    if (m_Thread.m_Running || m_ShuttingDown) return;
    {
        Mutex::AutoLock lock(m_QueueMutex);
        if (m_Queue.empty()) return;
    }
    // A thread that ended at a shutdown is joined before the record is reused.
    m_Thread.WaitForExit(false);
    m_Thread.Run(&PreloadManager::PreloadThreadEntry, this, kPreloadThreadStackSize);
}

void PreloadManager::WaitForLoadingStep() {
    using namespace ORVEX_FILE_ID;
    if (!m_WaitsForLoadingSteps) return;
    PersistentManager* persistent = GetPersistentManagerPtr();
    const LevelLoadingServices& services = GetLevelLoadingServices();
    while (m_Thread.m_Running && m_LoadingThreadBusy.load()) {
        // Returns before the thread reaches its wait, so that the caller can go on to integrate
        // these objects.
        if (persistent != nullptr && persistent->IsIntegrationAllowed() && persistent->HasThreadLoadedObjects()) return;
        // A step waiting for procedural textures needs this thread's uploads to end.
        if (services.proceduralIsBusy != nullptr && services.proceduralIsBusy()) services.proceduralMainThreadStep();
        Thread::Sleep(kLoadingStepPollSeconds);
    }
}

void PreloadManager::SingleStep(bool force) {
    using namespace ORVEX_FILE_ID;
    Thread::Sleep(kStepSleepSeconds);
    StartThreadIfNeeded();
    WaitForLoadingStep();
    const LevelLoadingServices& services = GetLevelLoadingServices();
    if (services.uploadPendingTextures != nullptr) services.uploadPendingTextures();
    if (services.proceduralIsBusy != nullptr && services.proceduralMainThreadStep != nullptr && services.proceduralIsBusy())
        services.proceduralMainThreadStep();
    if (PersistentManager* persistent = GetPersistentManagerPtr())
        persistent->IntegrateWithinBudget(m_WaitsForLoadingSteps ? kUnlimitedBudget
                                                                 : IntegrationBudget(GetBackgroundLoadingPriority()));
    PreloadManagerOperation* waiting = m_WaitingForActivation.load(std::memory_order_acquire);
    // Shutdown passes force to activate even an operation that is not allowed yet, because the
    // thread cannot quit while it sleeps on the hold.
    if (waiting != nullptr && (waiting->GetAllowActivation() || force)) {
        m_WaitingForActivation.store(nullptr, std::memory_order_release);
        waiting->ActivateOnMainThread();
        // Set before the signal: once woken, the thread may reach its next wait at once and clear
        // the flag, and a later store would leave it set while the thread sleeps.
        m_LoadingThreadBusy.store(true);
        std::atomic_thread_fence(std::memory_order_seq_cst);
        m_IntegrationSemaphore->Signal();
        // In a repeatable run this lets the thread move the operation to m_Completed, so its
        // callback comes in this same step unless the wait returns early.
        WaitForLoadingStep();
    }
    ProcessCompletedOperations();
}

void PreloadManager::ProcessCompletedOperations() {
    std::vector<PreloadManagerOperation*> completed;
    {
        Mutex::AutoLock lock(m_QueueMutex);
        // Swapped out so that the callbacks run without the lock and may queue further loads;
        // operations completed meanwhile wait for the next call.
        completed.swap(m_Completed);
    }
    for (PreloadManagerOperation* operation : completed) {
        operation->InvokeCoroutineCallback();
        operation->Release();
    }
}

void PreloadManager::Shutdown() {
    using namespace ORVEX_FILE_ID;
    // Whether the thread still takes work queued just before the stop must not depend on its
    // timing in a repeatable run: it finishes its current step first.
    WaitForLoadingStep();
    // Steps taken while stopping must not start the thread again.
    m_ShuttingDown = true;
    // The thread reads this at the top of its loop, so a load in progress is finished, not cut
    // off.
    m_Thread.m_ShouldQuit = true;
    while (m_Thread.m_Running) {
        SingleStep(true);
        {
            Mutex::AutoLock lock(m_QueueMutex);
            // Wakes a thread that sleeps on an empty queue. It is repeated each round because the
            // thread may drop an earlier signal with the old semaphore.
            m_WorkSemaphore->Signal();
        }
        Thread::Sleep(kShutdownSleepSeconds);
    }
    m_Thread.WaitForExit(false);
    ProcessCompletedOperations();
    Mutex::AutoLock lock(m_QueueMutex);
    // These were never run, so their callbacks are cleaned up instead of invoked.
    for (PreloadManagerOperation* operation : m_Queue) {
        operation->CleanupCoroutineCallback();
        operation->Release();
    }
    m_Queue.clear();
    m_Completed.clear();
    m_ShuttingDown = false;
}

// Needs m_QueueMutex held and a queue that is not empty. The strict comparison keeps queue order
// among equals: priorities 0, 5, 5 give the operation at index 1. The scan runs at each take, so a
// priority changed while queued still counts.
PreloadManagerOperation* PreloadManager::TakeHighestPriorityOperation() {
    size_t best = 0;
    for (size_t i = 1; i < m_Queue.size(); ++i)
        if (m_Queue[i]->GetPriority() > m_Queue[best]->GetPriority()) best = i;
    PreloadManagerOperation* operation = m_Queue[best];
    m_Queue.erase(m_Queue.begin() + std::ptrdiff_t(best));
    return operation;
}

int PreloadManager::PreloadThreadEntry(void* manager) {
    using namespace ORVEX_FILE_ID;
    pthread_setname_np(pthread_self(), "OrvexPreload");
    MemoryManager::SetTempAllocatorSize(kPreloadThreadTempSize);
    const bool attached = AttachCurrentThreadToScripting();
    static_cast<PreloadManager*>(manager)->RunPreloadThread();
    if (attached) DetachCurrentThreadFromScripting();
    return 0;
}

void PreloadManager::RunPreloadThread() {
    while (!m_Thread.m_ShouldQuit) {
        m_QueueMutex.Lock();
        if (m_Queue.empty()) {
            // Signals given for work that is gone are dropped with the old semaphore.
            ORVEX_DELETE(m_WorkSemaphore, kMemSerialization);
            m_WorkSemaphore = ORVEX_NEW(Semaphore, kMemSerialization)();
            Semaphore* work = m_WorkSemaphore;
            // Cleared under the lock, as Enqueue sets it there; cleared later, it could wipe out
            // the mark of work queued in between.
            m_LoadingThreadBusy.store(false);
            m_QueueMutex.Unlock();
            work->WaitForSignal();
            continue;
        }
        PreloadManagerOperation* operation = TakeHighestPriorityOperation();
        // Set under the same lock as the removal, so HasPendingWork cannot find the operation in
        // neither place.
        m_Performing = operation;
        m_QueueMutex.Unlock();

        m_ProcessingMutex.Lock();
        operation->RunOnLoadingThread();
        if (operation->NeedsMainThreadActivation()) {
            {
                // Under the queue's lock, so that a load queued meanwhile sees the hold.
                Mutex::AutoLock lock(m_QueueMutex);
                m_WaitingForActivation.store(operation, std::memory_order_seq_cst);
                m_LoadingThreadBusy.store(false);
            }
            m_ProcessingMutex.Unlock();
            m_IntegrationSemaphore->WaitForSignal();
            m_ProcessingMutex.Lock();
        }
        m_ProcessingMutex.Unlock();

        Mutex::AutoLock lock(m_QueueMutex);
        m_Completed.push_back(operation);
        m_Performing = nullptr;
    }
}

PreloadManager& PreloadManagerInstance() {
    using namespace ORVEX_FILE_ID;
    if (s_PreloadManager == nullptr) s_PreloadManager = ORVEX_NEW(PreloadManager, kMemSerialization)();
    return *s_PreloadManager;
}

void DestroyPreloadManager() {
    using namespace ORVEX_FILE_ID;
    if (s_PreloadManager == nullptr) return;
    // The destructor still runs steps, with activations and callbacks. The pointer is cleared only
    // afterwards, so that a call to PreloadManagerInstance from one of them gets this manager and
    // does not create a second one.
    ORVEX_DELETE(s_PreloadManager, kMemSerialization);
    s_PreloadManager = nullptr;
}
