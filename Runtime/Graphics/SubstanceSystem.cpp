/*
 * Runs procedural texture generation on one low-priority worker thread and hands the results to
 * the thread that calls FrameUpdate. A material without a kit handle first waits on the link list;
 * after linking, a job for it goes from staged to queued, to current, to completed, and is then
 * uploaded and deleted. Each list has its own mutex and an atomic count that can be read without
 * it. FrameUpdate must keep being called, since it wakes the worker, uploads finished jobs and
 * drops staged ones. Before a material, texture or archive goes away, the matching Forget call
 * removes its work and waits for the job that is running.
 */
#include "Runtime/Graphics/SubstanceSystem.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Graphics/ProceduralMaterial.h"
#include "Runtime/Graphics/ProceduralTexture.h"
#include "Runtime/Graphics/SubstanceArchive.h"

namespace { namespace ORVEX_FILE_ID {

SubstanceSystem* s_System = nullptr;

// Pause between two looks in the polling loops, which wait for the worker without a condition
// variable.
constexpr double kPollSeconds = 0.001;
std::atomic<bool> s_Lockstep{false};

// The owner is passed untyped so that Forget and RemoveJobsOf can filter by a material or by an
// archive with the same code.
bool BelongsToMaterial(const ProceduralMaterial* material, const void* owner) { return material == owner; }

bool BelongsToArchive(const ProceduralMaterial* material, const void* owner) {
    return material != nullptr && material->GetPackage() == owner;
}

// The worker's current material uses the same linked record (or neither has one).
bool SharesLinkedRecord(const ProceduralMaterial* current, const void* owner) {
    return current->GetLinkedRecord() == static_cast<const ProceduralMaterial*>(owner)->GetLinkedRecord();
}

// Frees the pixel blocks and empties the map, so a second call on the same map does nothing.
void FreeImages(GeneratedImages& images) {
    for (auto& entry : images)
        if (entry.second.pixels != nullptr) ORVEX_FREE(kMemSubstance, entry.second.pixels);
    images.clear();
}

}}  // namespace ::ORVEX_FILE_ID

// Progress stops at the total: with total 4 and done 3, advancing by 2 gives 4, not 5. A total of
// 0 reports 1, which avoids dividing by zero when there was nothing to wait for.
void ProgressCounter::Advance(float n) {
    done = std::min(done + n, total);
    // Read by the main thread while the loading thread writes it.
    if (output != nullptr) std::atomic_ref<float>(*output).store(total == 0.0f ? 1.0f : done * scale / total, std::memory_order_relaxed);
}

// Levels 0 to 2 double the budget each time, from 64 to 128 to 256 times 2^20. An unknown level
// gives 1, which ApplyMemoryBudget replaces with the level 0 value for an active material.
uint32_t BudgetForLevel(int level) {
    switch (level) {
        case 0: return 64u << 20;
        case 1: return 128u << 20;
        case 2: return 256u << 20;
        case 3: return 0;
        default: return 1;
    }
}

// The reverse of a lock guard: the caller must hold the object mutex, which is free for the
// lifetime of this object and taken again on every way out of the scope.
ObjectMutexReleased::ObjectMutexReleased() { Object::UnlockObjectMutex(); }
ObjectMutexReleased::~ObjectMutexReleased() { Object::LockObjectMutex(); }

SubstanceSystem* GetSubstanceSystem() { return ORVEX_FILE_ID::s_System; }

void CreateSubstanceSystem() {
    if (ORVEX_FILE_ID::s_System == nullptr) ORVEX_FILE_ID::s_System = new SubstanceSystem();
}

void DestroySubstanceSystem() {
    // The pointer is cleared after the delete because the destructor waits for the worker, and kit
    // callbacks of a job still running look the system up through it.
    delete ORVEX_FILE_ID::s_System;
    ORVEX_FILE_ID::s_System = nullptr;
}

SubstanceSystem::SubstanceSystem() {
    // Without a context every later handle creation fails, and materials are marked at linking.
    PkContextCreate(&m_Context, this, kPkEngineVersion, 0);
    PkContextSetCallback(m_Context, kPkCallbackAllocate, reinterpret_cast<void*>(&SubstanceSystem::OnMalloc));
    PkContextSetCallback(m_Context, kPkCallbackFree, reinterpret_cast<void*>(&SubstanceSystem::OnFree));
    PkContextSetCallback(m_Context, kPkCallbackImageInput, reinterpret_cast<void*>(&SubstanceSystem::OnImageInput));
    PkContextSetCallback(m_Context, kPkCallbackImageInputRelease,
                         reinterpret_cast<void*>(&SubstanceSystem::OnImageInputRelease));
    PkContextSetCallback(m_Context, kPkCallbackMemoryShortage,
                         reinterpret_cast<void*>(&SubstanceSystem::OnMemoryShortage));
    PkContextSetCallback(m_Context, kPkCallbackOutputReady, reinterpret_cast<void*>(&SubstanceSystem::OnOutputReady));
    m_Thread.m_Name = "OrvexSubstanceThread";
    // The callbacks are registered before the thread starts, so no job can run without them.
    m_Thread.Run(&SubstanceSystem::WorkerMain, this, 0, -1);
    m_Thread.SetPriority(kLowPriority);
}

SubstanceSystem::~SubstanceSystem() {
    // The quit flag is raised before the signal, so the worker sees it once it has finished its
    // current round. The context is released after the thread has ended because jobs use it until
    // then, and the lists are emptied without locks for the same reason.
    m_Thread.m_ShouldQuit.store(true);
    m_WakeSemaphore.Signal();
    m_Thread.WaitForExit(true);
    if (m_Context != nullptr) PkContextRelease(m_Context);
    for (std::list<GenerationJob*>* jobs : {&m_Staged, &m_Queue, &m_Completed})
        for (GenerationJob* job : *jobs) DeleteJob(job, true);
}

int SubstanceSystem::WorkerMain(void* argument) {
    SubstanceSystem& system = *static_cast<SubstanceSystem*>(argument);
    // The system keeps fifteen characters of a thread's name.
    char osName[16] = {};
    // One byte is held back for the terminating zero, which strncpy doesn't write when the name is
    // too long. "OrvexSubstanceThread" becomes "OrvexSubstanceT".
    std::strncpy(osName, system.m_Thread.m_Name, sizeof(osName) - 1);
    pthread_setname_np(pthread_self(), osName);
    while (!system.m_Thread.m_ShouldQuit.load()) {
        system.m_WakeSemaphore.WaitForSignal();
        for (int i = 0; i < kJobsPerWake; ++i) system.RunNextJob();
        // Destruction wakes the worker without raising the flag: swap whatever it holds.
        int expected = system.m_WakeFlag.load(std::memory_order_seq_cst);
        while (!system.m_WakeFlag.compare_exchange_weak(expected, 0, std::memory_order_seq_cst)) {
        }
    }
    return 0;
}

void SubstanceSystem::DeleteJob(GenerationJob* job, bool freePixels) {
    if (freePixels) ORVEX_FILE_ID::FreeImages(job->outputImages);
    delete job;
}

// The caller must hold the mutex of the list passed in, and keep it for as long as it uses the job
// found.
GenerationJob* SubstanceSystem::FindJob(std::list<GenerationJob*>& jobs, const ProceduralMaterial* material) {
    for (GenerationJob* job : jobs)
        if (job->material == material) return job;
    return nullptr;
}

ProceduralMaterial* SubstanceSystem::GetCurrentMaterial() {
    Mutex::AutoLock lock(m_CurrentJobMutex);
    return m_CurrentJob != nullptr ? m_CurrentJob->material : nullptr;
}

void SubstanceSystem::RunNextJob() {
    // Linking comes first, so a material that has just been linked and queued can be generated in
    // this same call.
    LinkWaitingMaterials();
    GenerationJob* job = nullptr;
    {
        Mutex::AutoLock queueLock(m_QueueMutex);
        if (m_Queue.empty()) return;
        // The job leaves the queue and becomes current while both mutexes are held.
        // HasWorkBeforeCompletion and Forget therefore find it in one place or the other, never in
        // neither.
        Mutex::AutoLock currentLock(m_CurrentJobMutex);
        job = m_Queue.front();
        m_Queue.pop_front();
        m_QueuedCount.fetch_sub(1);
        m_CurrentJob = job;
        m_HasCurrentJob.store(true);
    }
    ProceduralMaterial& material = *job->material;
    // Changes collected while the job waited are applied here, on the worker, just before the
    // outputs are computed.
    for (const auto& change : job->inputChanges) material.AssignInputValue(change.first, change.second);
    m_OutputMap.clear();
    const int produced = material.ComputeOutputs(job->outputImages);
    // The idle budget and the release of the image copies wait for the last material of a link
    // batch, so the others in it don't pay for them after each job.
    if (material.HasFlag(kProceduralLastOfLinkBatch)) {
        ApplyMemoryBudget(&material, false, false);
        material.ReleaseImageInputCopies();
        material.RemoveFlags(kProceduralLastOfLinkBatch);
    }
    if (produced == 1) {
        Mutex::AutoLock lock(m_CompletionMutex);
        m_Completed.push_back(job);
        m_CompletedCount.fetch_add(1);
    } else {
        DeleteJob(job, true);
    }
    Mutex::AutoLock lock(m_CurrentJobMutex);
    m_CurrentJob = nullptr;
    m_HasCurrentJob.store(false);
}

void SubstanceSystem::LinkWaitingMaterials() {
    if (GetLinkWaitingCount() == 0) return;
    // Held for the whole batch, so Forget can't complete while a material is being packed. The
    // list mutex is taken just to copy the list, which leaves other threads able to add materials
    // meanwhile.
    Mutex::AutoLock linkLock(m_LinkMutex);
    std::vector<ProceduralMaterial*> batch;
    {
        Mutex::AutoLock lock(m_LinkListMutex);
        batch = m_LinkWaiting;
    }
    PackSubstances(batch);
    for (ProceduralMaterial* material : batch) {
        // A material whose loading behavior asks for nothing is generated after linking only if
        // QueueGeneration was called for it earlier and left its flag.
        if (!material->HasFlag(kProceduralNeverGenerate) &&
            (material->HasFlag(kProceduralGenerateWhenLinked) ||
             (material->GetLoadingBehavior() != kProceduralLoadNothing &&
              material->GetLoadingBehavior() != kProceduralLoadCachedNothing)))
            QueueGeneration(material);
        Mutex::AutoLock lock(m_LinkListMutex);
        // The position is searched again because the list may have grown during packing. The
        // material is queued before it leaves the list, so IsBatchDone doesn't miss it in between.
        auto found = std::find(m_LinkWaiting.begin(), m_LinkWaiting.end(), material);
        if (found != m_LinkWaiting.end()) {
            m_LinkWaiting.erase(found);
            m_LinkWaitingCount.fetch_sub(1);
        }
    }
    if (!batch.empty()) batch.back()->AddFlags(kProceduralLastOfLinkBatch);
}

// Puts a material in line for generation, at most once. Without a kit handle it is sent to linking
// instead, and LinkWaitingMaterials queues it afterwards. A staged job is moved over with its
// input changes rather than replaced.
void SubstanceSystem::QueueGeneration(ProceduralMaterial* material) {
    if (material->HasFlag(kProceduralNeverGenerate)) return;
    if (material->GetKitHandle() == nullptr) {
        const int behavior = material->GetLoadingBehavior();
        // Other loading behaviors need no flag, since LinkWaitingMaterials queues those materials
        // anyway.
        if (behavior == kProceduralLoadNothing || behavior == kProceduralLoadCachedNothing)
            material->AddFlags(kProceduralGenerateWhenLinked);
        RequestLinking(material);
        return;
    }
    // Staging before queue is the order in which these two mutexes nest; taking them the other way
    // round elsewhere could deadlock.
    Mutex::AutoLock stagingLock(m_StagingMutex);
    Mutex::AutoLock queueLock(m_QueueMutex);
    if (FindJob(m_Queue, material) != nullptr) return;
    GenerationJob* job = FindJob(m_Staged, material);
    if (job != nullptr) {
        m_Staged.remove(job);
        m_StagedCount.fetch_sub(1);
    } else {
        job = new GenerationJob;
        job->material = material;
    }
    m_Queue.push_back(job);
    m_QueuedCount.fetch_add(1);
}

bool SubstanceSystem::IsOnLinkList(const ProceduralMaterial* material) {
    Mutex::AutoLock lock(m_LinkListMutex);
    return std::find(m_LinkWaiting.begin(), m_LinkWaiting.end(), material) != m_LinkWaiting.end();
}

// Records an input change where the next generation will pick it up. Without a kit handle it goes
// straight into the material; otherwise it joins the job already queued or staged, or starts a new
// staged one. A later value for the same name replaces the earlier one. Staging alone generates
// nothing: QueueGeneration has to follow before the next FrameUpdate.
void SubstanceSystem::StageInputChange(ProceduralMaterial* material, const std::string& name,
                                       const SubstanceValue& value) {
    if (material->HasFlag(kProceduralNeverGenerate)) return;
    if (material->GetKitHandle() == nullptr) {
        material->AssignInputValue(name, value);
        return;
    }
    {
        Mutex::AutoLock lock(m_QueueMutex);
        if (GenerationJob* job = FindJob(m_Queue, material)) {
            // The queue mutex is held while writing, so the worker can't take the job away in the
            // middle of the change.
            job->inputChanges[name] = value;
            return;
        }
    }
    {
        Mutex::AutoLock lock(m_StagingMutex);
        if (GenerationJob* job = FindJob(m_Staged, material)) {
            job->inputChanges[name] = value;
            return;
        }
    }
    // RequestLinking lists only materials without a kit handle, and they leave the list after
    // packing. One that has a handle and is still listed was thus linked a moment ago, and its
    // generation has yet to be queued.
    if (IsOnLinkList(material)) {
        material->AssignInputValue(name, value);
        return;
    }
    GenerationJob* job = new GenerationJob;
    job->material = material;
    job->inputChanges[name] = value;
    Mutex::AutoLock lock(m_StagingMutex);
    m_Staged.push_back(job);
    m_StagedCount.fetch_add(1);
}

void SubstanceSystem::RequestLinking(ProceduralMaterial* material) {
    if (material->HasFlag(kProceduralNeverGenerate) || material->GetKitHandle() != nullptr) return;
    // The staged changes are applied after the staging mutex is released: assigning takes the
    // inputs mutex, which staging a "$time" change holds around the staging mutex.
    GenerationJob* staged = nullptr;
    {
        Mutex::AutoLock lock(m_StagingMutex);
        staged = FindJob(m_Staged, material);
        if (staged != nullptr) {
            m_Staged.remove(staged);
            m_StagedCount.fetch_sub(1);
        }
    }
    if (staged != nullptr) {
        for (const auto& change : staged->inputChanges) material->AssignInputValue(change.first, change.second);
        DeleteJob(staged, true);
    }
    Mutex::AutoLock lock(m_LinkListMutex);
    // Each material is listed at most once, which lets LinkWaitingMaterials erase a single entry
    // when it is done.
    if (std::find(m_LinkWaiting.begin(), m_LinkWaiting.end(), material) == m_LinkWaiting.end()) {
        m_LinkWaiting.push_back(material);
        m_LinkWaitingCount.fetch_add(1);
    }
}

// One step of the system: wake the worker, clear the staging list, advance animations, then upload
// a limited number of finished jobs. With cancelQueued set, animations are skipped and the queue
// is emptied at the end, but a job already running carries on.
void SubstanceSystem::FrameUpdate(bool cancelQueued) {
    using namespace ORVEX_FILE_ID;
    int idle = 0;
    // The worker is signalled only when the flag goes from 0 to 1, and it resets the flag after
    // its round. Frames that pass in the meantime add no further signals.
    if (!HasNoWork() && m_WakeFlag.compare_exchange_strong(idle, 1, std::memory_order_seq_cst)) m_WakeSemaphore.Signal();
    {
        Mutex::AutoLock lock(m_StagingMutex);
        // Staged jobs that weren't moved to the queue by now are lost with their changes. This
        // comes before the animation step, so whatever that step stages lasts until the next call.
        for (GenerationJob* job : m_Staged) DeleteJob(job, true);
        m_Staged.clear();
        m_StagedCount.store(0);
    }
    // WaitForBatch calls this function in a tight loop, during which animations stand still.
    if (!IsWaiting() && !cancelQueued) {
        const TimeManager* time = GetTimeManagerPtr();
        const float now = time != nullptr ? float(time->GetCurTime()) : 0.0f;
        Mutex::AutoLock lock(m_AnimationMutex);
        // The loop walks a copy and so doesn't depend on the member list staying unchanged. The
        // mutex is held throughout, which makes Forget wait until the updates are over.
        const std::vector<ProceduralMaterial*> animated = m_Animated;
        for (ProceduralMaterial* material : animated) material->UpdateAnimation(now);
    }
    if (s_Lockstep.load(std::memory_order_acquire) && !cancelQueued) FinishWorkBeforeCompletion();
    // The limit counts jobs, not images, and the remainder waits for the next frame. The mutex is
    // free during the upload, so the worker can deliver more results.
    for (int uploads = 0; uploads < kUploadsPerFrame; ++uploads) {
        GenerationJob* job = nullptr;
        {
            Mutex::AutoLock lock(m_CompletionMutex);
            if (m_Completed.empty()) break;
            job = m_Completed.front();
            m_Completed.pop_front();
            m_CompletedCount.fetch_sub(1);
        }
        for (auto& entry : job->outputImages) entry.first->UploadGeneratedImage(entry.second);
        DeleteJob(job, true);
    }
    if (cancelQueued) {
        Mutex::AutoLock lock(m_QueueMutex);
        for (GenerationJob* job : m_Queue) DeleteJob(job, true);
        m_Queue.clear();
        m_QueuedCount.store(0);
    }
}

// Taking the link mutex waits out a link batch in progress. Staged jobs don't count, because the
// worker never takes them from there and a caller waiting for them could wait forever.
bool SubstanceSystem::HasWorkBeforeCompletion() {
    Mutex::AutoLock linkLock(m_LinkMutex);
    Mutex::AutoLock queueLock(m_QueueMutex);
    return GetLinkWaitingCount() != 0 || !m_Queue.empty() || m_HasCurrentJob.load(std::memory_order_acquire);
}

void SubstanceSystem::FinishWorkBeforeCompletion() {
    while (HasWorkBeforeCompletion()) {
        int idle = 0;
        // The worker handles a fixed number of jobs per signal, so a longer queue needs several
        // wakes; each pass signals again once the flag has been reset.
        if (m_WakeFlag.compare_exchange_strong(idle, 1, std::memory_order_seq_cst)) m_WakeSemaphore.Signal();
        Thread::Sleep(ORVEX_FILE_ID::kPollSeconds);
    }
}

void SetSubstanceLockstep(bool lockstep) { ORVEX_FILE_ID::s_Lockstep.store(lockstep, std::memory_order_release); }

bool SubstanceSystem::HasNoWork() const {
    return GetLinkWaitingCount() == 0 && GetStagedCount() == 0 && GetQueuedCount() == 0 && GetCompletedCount() == 0 &&
           !m_HasCurrentJob.load(std::memory_order_acquire);
}

// Tells whether no material of the current load batch is left at any stage; work of other batches
// doesn't count. The stages are checked in the order a job passes through them, so one that moves
// on between two checks is met at the next.
bool SubstanceSystem::IsBatchDone() {
    const int batch = GetLoadBatch();
    auto current = [batch](const ProceduralMaterial* material) {
        return material != nullptr && material->GetLoadBatch() == batch;
    };
    auto anyJob = [&](const std::list<GenerationJob*>& jobs) {
        return std::any_of(jobs.begin(), jobs.end(), [&](const GenerationJob* job) { return current(job->material); });
    };
    {
        Mutex::AutoLock lock(m_LinkListMutex);
        if (std::any_of(m_LinkWaiting.begin(), m_LinkWaiting.end(), current)) return false;
    }
    {
        Mutex::AutoLock lock(m_StagingMutex);
        if (anyJob(m_Staged)) return false;
    }
    {
        Mutex::AutoLock lock(m_QueueMutex);
        if (anyJob(m_Queue)) return false;
    }
    {
        Mutex::AutoLock lock(m_CurrentJobMutex);
        if (m_CurrentJob != nullptr && current(m_CurrentJob->material)) return false;
    }
    Mutex::AutoLock lock(m_CompletionMutex);
    return !anyJob(m_Completed);
}

// Blocks until the current load batch is done. On the main thread it drives FrameUpdate itself; on
// any other thread it depends on the main thread to keep calling it, since waking and uploading
// happen there.
void SubstanceSystem::WaitForBatch(ProgressCounter* progress) {
    m_Waiting.store(true, std::memory_order_release);
    size_t waiting = GetLinkWaitingCount();
    if (progress != nullptr) progress->total += float(waiting);
    while (!IsBatchDone()) {
        if (Thread::CurrentThreadIsMainThread()) FrameUpdate(false);
        if (progress != nullptr) {
            const size_t now = GetLinkWaitingCount();
            // The progress made is the drop in the number of materials waiting to be linked: from
            // 5 to 3 advances the counter by 2.
            progress->Advance(float(waiting) - float(now));
            waiting = now;
        }
        Thread::Sleep(ORVEX_FILE_ID::kPollSeconds);
    }
    m_Waiting.store(false, std::memory_order_release);
}

// Sets the kit's resources for the handle, which all materials of a linked record share. With
// raise, the active level goes up by one first. Kit failures are logged and not reported to the
// caller.
void SubstanceSystem::ApplyMemoryBudget(ProceduralMaterial* material, bool active, bool raise) {
    PkHandle* handle = material->GetKitHandle();
    if (handle == nullptr) return;
    PkHardResources resources = {};
    PkSetCoreUse(resources, 0, 9);
    for (int core = 1; core < 32; ++core) PkSetCoreUse(resources, core, 1);
    if (raise) material->SetActiveBudgetLevel(material->GetActiveBudgetLevel() + 1);
    uint32_t budget = BudgetForLevel(active ? material->GetActiveBudgetLevel() : material->GetIdleBudgetLevel());
    if (active && budget == 1) budget = BudgetForLevel(0);
    PkSetMemoryBudget(resources, budget);
    if (PkHandleSwitchResources(handle, 0, &resources, nullptr, 0) != kPkOk)
        ErrorStringObject("Failed to set substance memory budget", material->GetInstanceID());
    // Skipped when raising, since that request comes from the kit's own memory shortage callback,
    // in the middle of its work.
    if (!raise && PkHandleStart(handle, 0) != kPkOk)
        ErrorStringObject("Failed to update substance memory budget", material->GetInstanceID());
}

void SubstanceSystem::ActivateMaterialBudget() {
    ProceduralMaterial* material = GetCurrentMaterial();
    if (material == nullptr) return;
    Mutex::AutoLock lock(m_BudgetMutex);
    // Handles are compared, not materials: two materials linked together have one handle, and
    // lowering the previous holder's budget would act on the very handle about to be raised.
    if (m_BudgetHolder != nullptr && m_BudgetHolder->GetKitHandle() != material->GetKitHandle())
        ApplyMemoryBudget(m_BudgetHolder, false, false);
    m_BudgetHolder = material;
    ApplyMemoryBudget(material, true, false);
}

void SubstanceSystem::TrackAnimatedMaterial(ProceduralMaterial* material) {
    if (!material->HasFlag(kProceduralAnimated)) return;
    Mutex::AutoLock lock(m_AnimationMutex);
    if (std::find(m_Animated.begin(), m_Animated.end(), material) == m_Animated.end()) m_Animated.push_back(material);
}

// The count is lowered under the same mutex and once per deleted job, so it stays in step with the
// list.
void SubstanceSystem::RemoveJobsOf(std::list<GenerationJob*>& jobs, Mutex& mutex, std::atomic<size_t>& count,
                                   bool freePixels, bool (*belongs)(const ProceduralMaterial*, const void*),
                                   const void* owner) {
    Mutex::AutoLock lock(mutex);
    for (auto it = jobs.begin(); it != jobs.end();) {
        if (!belongs((*it)->material, owner)) {
            ++it;
            continue;
        }
        DeleteJob(*it, freePixels);
        it = jobs.erase(it);
        count.fetch_sub(1);
    }
}

// Removes all work of an owner and returns when none of it is running. It must not be called from
// the worker during a matching job, as it would wait for itself. The second test is the wider one
// for a material: a job of another material with the same linked record uses the same kit handle
// and has to finish too.
void SubstanceSystem::Forget(bool (*belongs)(const ProceduralMaterial*, const void*), const void* owner,
                             bool (*shares)(const ProceduralMaterial* current, const void* owner)) {
    {
        Mutex::AutoLock animationLock(m_AnimationMutex);
        m_Animated.erase(std::remove_if(m_Animated.begin(), m_Animated.end(),
                                        [&](const ProceduralMaterial* m) { return belongs(m, owner); }),
                         m_Animated.end());
        // Taking the link mutex waits for a link batch the worker is running.
        Mutex::AutoLock linkLock(m_LinkMutex);
        Mutex::AutoLock listLock(m_LinkListMutex);
        const size_t before = m_LinkWaiting.size();
        m_LinkWaiting.erase(std::remove_if(m_LinkWaiting.begin(), m_LinkWaiting.end(),
                                           [&](const ProceduralMaterial* m) { return belongs(m, owner); }),
                            m_LinkWaiting.end());
        // The number removed is the difference in size: 6 entries before and 4 after lower the
        // count by 2.
        m_LinkWaitingCount.fetch_sub(before - m_LinkWaiting.size());
    }
    RemoveJobsOf(m_Queue, m_QueueMutex, m_QueuedCount, true, belongs, owner);
    RemoveJobsOf(m_Staged, m_StagingMutex, m_StagedCount, true, belongs, owner);
    m_CurrentJobMutex.Lock();
    while (m_CurrentJob != nullptr && shares(m_CurrentJob->material, owner)) {
        // The mutex is let go during the pause, because the worker needs it to finish the job.
        m_CurrentJobMutex.Unlock();
        Thread::Sleep(ORVEX_FILE_ID::kPollSeconds);
        m_CurrentJobMutex.Lock();
    }
    m_CurrentJobMutex.Unlock();
    // Comes after the wait, since the job just waited for may have landed on the completed list.
    RemoveJobsOf(m_Completed, m_CompletionMutex, m_CompletedCount, true, belongs, owner);
    Mutex::AutoLock lock(m_BudgetMutex);
    if (m_BudgetHolder != nullptr && belongs(m_BudgetHolder, owner)) m_BudgetHolder = nullptr;
}

void SubstanceSystem::ForgetMaterial(ProceduralMaterial* material) {
    using namespace ORVEX_FILE_ID;
    // The flag makes repeated calls cheap, for instance when ForgetTexture arrives here once for
    // each texture of a material.
    if (material->HasFlag(kProceduralForgotten)) return;
    Forget(&BelongsToMaterial, material, &SharesLinkedRecord);
    material->AddFlags(kProceduralForgotten);
}

void SubstanceSystem::ForgetTexture(ProceduralTexture* texture) {
    // Jobs belong to materials but hold images keyed by texture pointer, so losing one texture
    // means dropping all the work of its material.
    if (ProceduralMaterial* material = texture->GetProceduralMaterial()) ForgetMaterial(material);
}

void SubstanceSystem::ForgetArchive(SubstanceArchive* archive) {
    using namespace ORVEX_FILE_ID;
    Forget(&BelongsToArchive, archive, &BelongsToArchive);
}

// Takes over the pixels in every case: they go to the current job, or are freed if there is none.
// The caller's map is empty afterwards, because the job's old images are freed and cleared before
// the swap.
void SubstanceSystem::ReplaceJobOutputs(GeneratedImages& images) {
    Mutex::AutoLock lock(m_CurrentJobMutex);
    if (m_CurrentJob == nullptr) {
        ORVEX_FILE_ID::FreeImages(images);
        return;
    }
    ORVEX_FILE_ID::FreeImages(m_CurrentJob->outputImages);
    m_CurrentJob->outputImages.swap(images);
}

void* SubstanceSystem::OnMalloc(size_t size, size_t alignment) {
    // The alignment is at least 16: a request for 4 gets 16, one for 64 keeps 64. The kit receives
    // null when memory runs out.
    void* block = LabelledAllocEx(size, int(std::max<size_t>(alignment, 16)), kMemSubstance,
                                  kAllocateOptionReturnNullIfOutOfMemory, __FILE__, __LINE__);
    if (block == nullptr) ErrorString("Could not allocate memory in OnMalloc (SubstanceSystem)");
    return block;
}

void SubstanceSystem::OnFree(void* pointer) {
    if (pointer != nullptr) ORVEX_FREE(kMemSubstance, pointer);
}

// Called by the kit when an output has been computed; it stores the image in the current job.
// Outputs that aren't in the map RunNextJob clears before each computation are ignored.
void SubstanceSystem::OnOutputReady(PkHandle* handle, uint32_t outputIndex) {
    SubstanceSystem* system = GetSubstanceSystem();
    if (system == nullptr) return;
    PkOutputDesc desc = {};
    if (PkHandleGetOutputDesc(handle, outputIndex, &desc) != kPkOk) return;
    auto found = system->m_OutputMap.find(desc.uid);
    if (found == system->m_OutputMap.end()) return;
    ProceduralTexture* texture = found->second;
    if (texture->GetLinkedUID() != desc.uid) {
        WarningString(FormatString("Received Substance output %08x with no associated texture", desc.uid));
        return;
    }
    Mutex::AutoLock lock(system->m_CurrentJobMutex);
    if (system->m_CurrentJob == nullptr) return;
    PkGeneratedImage& image = system->m_CurrentJob->outputImages[texture];
    // An output can be delivered more than once for a job, so the earlier pixels are freed before
    // the entry is reset.
    if (image.pixels != nullptr) ORVEX_FREE(kMemSubstance, image.pixels);
    image = PkGeneratedImage();
    if (PkHandleGetOutputImage(handle, 2, desc.uid, 1, &image) != kPkOk)
        ErrorStringObject("Failed to retrieve substance texture data", system->m_CurrentJob->material->GetInstanceID());
}

void SubstanceSystem::OnMemoryShortage(PkHandle*) {
    if (SubstanceSystem* system = GetSubstanceSystem()) system->RaiseBudgetOnShortage(system->GetCurrentMaterial());
}

void SubstanceSystem::RaiseBudgetOnShortage(ProceduralMaterial* material) {
    // Level 3 is the last step. Below it each shortage moves up by one, for example from 128 to
    // 256 times 2^20 when level 1 becomes 2.
    if (material == nullptr || material->GetActiveBudgetLevel() == 3) return;
    ApplyMemoryBudget(material, true, true);
}

void SubstanceSystem::OnImageInput(PkHandle*, uint32_t, uint32_t inputIndex, void*, PkImageRequest* request) {
    SubstanceSystem* system = GetSubstanceSystem();
    ProceduralMaterial* material = system != nullptr ? system->GetCurrentMaterial() : nullptr;
    if (material != nullptr && request != nullptr) material->ApplyTextureInput(inputIndex, *request);
}

// Nothing is released per image; RunNextJob drops the copies together, after the last material of
// a link batch.
void SubstanceSystem::OnImageInputRelease() {}
