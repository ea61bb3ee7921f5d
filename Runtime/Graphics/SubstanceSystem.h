// The process-wide service that turns procedural materials into pixels: the kit's one context, the
// worker thread "OrvexSubstanceThread" that links materials and runs computations, and the queues
// through which the main thread, the loading thread and the worker hand work to each other. The
// main thread feeds it once per frame and uploads finished images; the worker never touches the
// graphics device.
#pragma once
#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "Platform/ProceduralKit/ProceduralKit.h"
#include "Runtime/Core/Platform/Mutex.h"
#include "Runtime/Core/Platform/Semaphore.h"
#include "Runtime/Core/Platform/Thread.h"
#include "Runtime/Graphics/ProceduralTexture.h"
#include "Runtime/Graphics/SubstanceInput.h"

class ProceduralMaterial;
class ProceduralTexture;
class SubstanceArchive;

struct GenerationJob {
    ProceduralMaterial* material = nullptr;
    std::map<std::string, SubstanceValue> inputChanges;
    GeneratedImages outputImages;
};

// The caller's progress record that WaitForBatch advances.
struct ProgressCounter {
    float* output = nullptr;
    float scale = 1.0f;
    float total = 0.0f;
    float done = 0.0f;

    void Advance(float n);
};

// 64, 128 and 256 MiB for levels 0 to 2, 0 (no limit) for level 3, 1 byte for any other level.
uint32_t BudgetForLevel(int level);

// On the player's virtual clock every frame update waits, before its uploads, until the worker has
// linked and computed what waits: each run shows the same images on the same ticks, however the
// threads are scheduled. Off by default.
void SetSubstanceLockstep(bool lockstep);

class SubstanceSystem {
public:
    // Uploads per frame: the worker's round of 40, plus one.
    static constexpr int kJobsPerWake = 40;
    static constexpr int kUploadsPerFrame = 41;

    SubstanceSystem();
    ~SubstanceSystem();
    SubstanceSystem(const SubstanceSystem&) = delete;
    SubstanceSystem& operator=(const SubstanceSystem&) = delete;

    void FrameUpdate(bool cancelQueued);
    void WaitForBatch(ProgressCounter* progress);
    bool IsBatchDone();
    bool HasNoWork() const;
    void QueueGeneration(ProceduralMaterial* material);
    void StageInputChange(ProceduralMaterial* material, const std::string& name, const SubstanceValue& value);
    void RequestLinking(ProceduralMaterial* material);
    void ApplyMemoryBudget(ProceduralMaterial* material, bool active, bool raise);
    void ActivateMaterialBudget();
    // The kit ran short inside a computation: one level more, up to level 3 (no limit).
    void RaiseBudgetOnShortage(ProceduralMaterial* material);
    void TrackAnimatedMaterial(ProceduralMaterial* material);
    void ForgetMaterial(ProceduralMaterial* material);
    void ForgetTexture(ProceduralTexture* texture);
    void ForgetArchive(SubstanceArchive* archive);
    void ReplaceJobOutputs(GeneratedImages& images);

    PkContext* GetKitContext() const { return m_Context; }
    std::map<uint32_t, ProceduralTexture*>& GetOutputMap() { return m_OutputMap; }
    int GetLoadBatch() const { return m_LoadBatch.load(std::memory_order_acquire); }
    void IncrementLoadBatch() { m_LoadBatch.fetch_add(1, std::memory_order_acq_rel); }
    // From the wake-up until the worker finished its round.
    bool IsWorkerAwake() const { return m_WakeFlag.load(std::memory_order_acquire) != 0; }
    bool IsWaiting() const { return m_Waiting.load(std::memory_order_acquire); }
    // The material of the job the worker computes, or null (worker side).
    ProceduralMaterial* GetCurrentMaterial();

    // Worker steps, public so that a test can run the worker's round on its own thread.
    void RunNextJob();
    void LinkWaitingMaterials();

    // Counts beside the lists, read without their locks to decide whether to wake, wait or look.
    size_t GetLinkWaitingCount() const { return m_LinkWaitingCount.load(std::memory_order_acquire); }
    size_t GetQueuedCount() const { return m_QueuedCount.load(std::memory_order_acquire); }
    size_t GetCompletedCount() const { return m_CompletedCount.load(std::memory_order_acquire); }
    size_t GetStagedCount() const { return m_StagedCount.load(std::memory_order_acquire); }

    // The kit's callbacks.
    static void* OnMalloc(size_t size, size_t alignment);
    static void OnFree(void* pointer);
    static void OnOutputReady(PkHandle* handle, uint32_t outputIndex);
    static void OnMemoryShortage(PkHandle* handle);
    static void OnImageInput(PkHandle* handle, uint32_t reserved, uint32_t inputIndex, void* unused,
                             PkImageRequest* request);
    static void OnImageInputRelease();

private:
    static int WorkerMain(void* system);
    void DeleteJob(GenerationJob* job, bool freePixels);
    GenerationJob* FindJob(std::list<GenerationJob*>& jobs, const ProceduralMaterial* material);
    void RemoveJobsOf(std::list<GenerationJob*>& jobs, Mutex& mutex, std::atomic<size_t>& count, bool freePixels,
                      bool (*belongs)(const ProceduralMaterial*, const void*), const void* owner);
    void Forget(bool (*belongs)(const ProceduralMaterial*, const void*), const void* owner,
                bool (*shares)(const ProceduralMaterial* current, const void* owner));
    bool IsOnLinkList(const ProceduralMaterial* material);
    // Links, queued jobs or a running one (under the link and queue mutexes, which the worker
    // holds while it moves a material or a job on).
    bool HasWorkBeforeCompletion();
    void FinishWorkBeforeCompletion();

    PkContext* m_Context = nullptr;
    std::map<uint32_t, ProceduralTexture*> m_OutputMap;
    std::atomic<int> m_LoadBatch{0};
    std::list<GenerationJob*> m_Staged;
    std::list<GenerationJob*> m_Queue;
    std::list<GenerationJob*> m_Completed;
    std::vector<ProceduralMaterial*> m_LinkWaiting;
    std::atomic<size_t> m_StagedCount{0};
    std::atomic<size_t> m_QueuedCount{0};
    std::atomic<size_t> m_CompletedCount{0};
    std::atomic<size_t> m_LinkWaitingCount{0};
    std::atomic<bool> m_HasCurrentJob{false};
    Thread m_Thread;
    Mutex m_QueueMutex;
    Mutex m_CompletionMutex;
    Mutex m_CurrentJobMutex;
    Mutex m_LinkListMutex;
    Mutex m_StagingMutex;
    GenerationJob* m_CurrentJob = nullptr;
    ProceduralMaterial* m_BudgetHolder = nullptr;
    Mutex m_BudgetMutex;
    std::vector<ProceduralMaterial*> m_Animated;
    Mutex m_LinkMutex;
    Mutex m_AnimationMutex;
    std::atomic<bool> m_Waiting{false};
    Semaphore m_WakeSemaphore;
    std::atomic<int> m_WakeFlag{0};
};

// The instance, or null before creation and after destruction.
SubstanceSystem* GetSubstanceSystem();
void CreateSubstanceSystem();
void DestroySubstanceSystem();

// Destructors hold the global object mutex; a forget call may wait for the worker, which must not
// wait for that mutex meanwhile.
class ObjectMutexReleased {
public:
    ObjectMutexReleased();
    ~ObjectMutexReleased();
    ObjectMutexReleased(const ObjectMutexReleased&) = delete;
    ObjectMutexReleased& operator=(const ObjectMutexReleased&) = delete;
};
