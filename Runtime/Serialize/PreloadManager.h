// Runs load operations one at a time on the preload thread "OrvexPreload", highest priority
// first, and hands their results to the main thread once per frame within a time budget.
#pragma once
#include <atomic>
#include <string>
#include <vector>

#include "Runtime/Core/Platform/Mutex.h"
#include "Runtime/Core/Platform/Thread.h"

class PreloadLevelOperation;
class PreloadManagerOperation;
class Semaphore;

class PreloadManager {
public:
    PreloadManager();
    ~PreloadManager();
    PreloadManager(const PreloadManager&) = delete;
    PreloadManager& operator=(const PreloadManager&) = delete;

    // Retains the operation for the queue.
    void Enqueue(PreloadManagerOperation& operation);
    // Queued; the caller owns the returned reference.
    PreloadLevelOperation* LoadLevelAsync(const std::string& levelPath, const std::string& sharedAssetPath,
                                          int levelIndex, bool additive, bool loadSynchronously);

    int GetBackgroundLoadingPriority() const { return m_Thread.m_Priority; }
    // Dropped while the preload thread does not run.
    void SetBackgroundLoadingPriority(int priority) { m_Thread.SetPriority(priority); }

    // Once per frame, from the player loop.
    void FrameUpdate();
    // Steps until nothing is queued, performed or held, except an operation held because its
    // activation is not allowed.
    void DrainAll();
    bool IsBusy();
    bool IsLoadingThreadRunning() const { return m_Thread.m_Running; }
    // Stops the thread; queued operations are cleaned up and released.
    void Shutdown();

    // For repeatable runs: each step on the main thread, and the stop, first waits until the
    // preload thread has reached its next wait; a step integrates everything that waits.
    void SetWaitsForLoadingSteps(bool wait) { m_WaitsForLoadingSteps = wait; }

private:
    void SingleStep(bool force);
    void StartThreadIfNeeded();
    void WaitForLoadingStep();
    void ProcessCompletedOperations();
    bool HasPendingWork(bool countHeldOperation);
    static double IntegrationBudget(int priority);

    static int PreloadThreadEntry(void* manager);
    void RunPreloadThread();
    PreloadManagerOperation* TakeHighestPriorityOperation();

    Thread m_Thread;
    Semaphore* m_IntegrationSemaphore;
    Semaphore* m_WorkSemaphore;
    Mutex m_QueueMutex;
    Mutex m_ProcessingMutex;
    std::vector<PreloadManagerOperation*> m_Queue;
    std::vector<PreloadManagerOperation*> m_Completed;
    PreloadManagerOperation* m_Performing = nullptr;
    std::atomic<PreloadManagerOperation*> m_WaitingForActivation{nullptr};
    // Set by the main thread when it hands the preload thread work, cleared by the thread when
    // it waits again.
    std::atomic<bool> m_LoadingThreadBusy{false};
    bool m_WaitsForLoadingSteps = false;
    bool m_ShuttingDown = false;
};

// Created on first use.
PreloadManager& PreloadManagerInstance();
void DestroyPreloadManager();
