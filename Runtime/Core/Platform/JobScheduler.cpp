/*
 * Hands queued jobs to worker threads and lets the thread that owns a group help finish it.
 * BeginGroup reserves a group and sizes its job array, SubmitJob appends a job and wakes idle
 * workers, and WaitForGroup runs what is left, waits for the jobs that workers took and frees the
 * group. Jobs are taken without a lock by moving nextJob towards jobCount; m_Lock covers reserving
 * groups and moving workers between them. A group's activeCount decides when it is done, so its
 * increments and decrements must stay paired.
 */
#include "Runtime/Core/Platform/JobScheduler.h"

#include <algorithm>
#include <exception>
#include <new>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/Thread.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kProcessWideGroupCount = 16;
constexpr int kMaximumWorkerCount = 128;
constexpr size_t kJobReserveStep = 256;

JobScheduler* s_JobScheduler = nullptr;
ProcessorCountQuery s_ProcessorCountQuery = nullptr;

void ReportError(const char* message, int line) { DebugStringToConsole(message, 0, "", line, kLogModeError); }

int ProcessorCount() {
    const int count = s_ProcessorCountQuery != nullptr ? s_ProcessorCountQuery() : 1;
    return count < 1 ? 1 : count;
}

// `count` objects built in place in memory under the scheduler's label; null when the memory
// manager could not serve them (it has reported that).
template <typename T>
T* NewArray(int count) {
    T* objects = static_cast<T*>(ORVEX_MALLOC(kMemThread, sizeof(T) * static_cast<size_t>(count)));
    if (objects == nullptr) return nullptr;
    for (int i = 0; i < count; ++i) new (objects + i) T();
    return objects;
}

template <typename T>
void DeleteArray(T* objects, int count) {
    for (int i = 0; i < count; ++i) objects[i].~T();
    ORVEX_FREE(kMemThread, objects);
}

}}  // namespace ::ORVEX_FILE_ID

JobScheduler::JobScheduler(int workerCount, int groupCount, int firstProcessor)
    : m_GroupCount(groupCount > 0 ? groupCount : 0), m_WorkerCount(workerCount > 0 ? workerCount : 0) {
    using namespace ORVEX_FILE_ID;
    // Built before the threads start, since a worker scans the groups at once. A failed allocation
    // sets its count to 0: without groups BeginGroup returns -1, without threads jobs run on the
    // submitting thread.
    if (m_GroupCount > 0) m_Groups = NewArray<JobGroup>(m_GroupCount);
    if (m_Groups == nullptr) m_GroupCount = 0;
    if (m_WorkerCount > 0) m_Threads = NewArray<Thread>(m_WorkerCount);
    if (m_Threads == nullptr) m_WorkerCount = 0;
    for (int i = 0; i < m_WorkerCount; ++i) {
        m_Threads[i].m_Name = "OrvexWorker";
        // A firstProcessor of 2 gives the workers 2, 3, 4 and so on; a negative one passes -1 to
        // each.
        m_Threads[i].Run(WorkLoop, this, 0, firstProcessor < 0 ? -1 : firstProcessor + i);
    }
}

JobScheduler::~JobScheduler() {
    using namespace ORVEX_FILE_ID;
    if (m_WorkerCount > 0) {
        // Set before the signals, so that a woken worker sees it and leaves its loop. Jobs not yet
        // taken may be left unrun.
        m_Quit = true;
        std::atomic_thread_fence(std::memory_order_seq_cst);
        for (int i = 0; i < m_WorkerCount; ++i) m_WakeSemaphore.Signal();
        for (int i = 0; i < m_WorkerCount; ++i) m_Threads[i].WaitForExit(true);
        DeleteArray(m_Threads, m_WorkerCount);
    }
    if (m_Groups != nullptr) DeleteArray(m_Groups, m_GroupCount);
}

int JobScheduler::BeginGroup(int maximumJobCount) {
    using namespace ORVEX_FILE_ID;
    if (maximumJobCount < 0) {
        ReportError("JobScheduler: invalid job count", __LINE__);
        return -1;
    }
    m_Lock.Lock();
    int found = -1;
    for (int i = 0; i < m_GroupCount && found < 0; ++i)
        if (m_Groups[i].activeCount == -1 && m_Groups[i].attachedWorkers == 0) found = i;
    if (found < 0) {
        for (int i = 0; i < m_GroupCount && found < 0; ++i)
            if (m_Groups[i].activeCount == -1) found = i;
        // Workers still looking at the group detach when they next fetch.
        while (found >= 0 && m_Groups[found].attachedWorkers != 0) {
            m_Lock.Unlock();
            m_Lock.Lock();
        }
    }
    if (found < 0) {
        m_Lock.Unlock();
        ReportError("JobScheduler: too many job groups", __LINE__);
        return -1;
    }
    JobGroup& group = m_Groups[found];
    group.activeCount = 1;
    // Reset under the lock: with nextJob at 0 and the old jobCount still in place, a scanning
    // worker would take finished jobs again.
    group.nextJob = 0;
    group.jobCount = 0;
    m_Lock.Unlock();
    // No worker reads the job array of a group with no jobs and none attached, so it can grow
    // outside the lock.
    const size_t count = static_cast<size_t>(maximumJobCount);
    try {
        // Room is reserved in steps of 256, so 300 jobs reserve 512; the size is still 300, the
        // limit that SubmitJob checks.
        group.jobs.reserve((count + kJobReserveStep - 1) / kJobReserveStep * kJobReserveStep);
        group.jobs.resize(count);
    } catch (const std::exception&) {
        // The array has reported the failure.
        group.activeCount = -1;
        return -1;
    }
    return found;
}

bool JobScheduler::SubmitJob(int groupID, JobFunction function, void* userData, int* result) {
    using namespace ORVEX_FILE_ID;
    if (m_WorkerCount < 1) {
        const int value = function(userData);
        if (result != nullptr) *result = value;
        return true;
    }
    if (!IsReservedGroup(groupID)) {
        ReportError("Invalid job group ID", __LINE__);
        return false;
    }
    JobGroup& group = m_Groups[groupID];
    const int index = group.jobCount.load();
    // Writing past the room asked for would corrupt jobs that workers are reading.
    if (static_cast<size_t>(index) >= group.jobs.size()) {
        ReportError("JobScheduler: more jobs submitted than the group was begun with", __LINE__);
        return false;
    }
    // Counted before a worker can see the job: otherwise it could finish first and bring the count
    // to 0 while the owner is still submitting.
    group.activeCount.fetch_add(1);
    // The slot is filled before jobCount admits it, because workers read slots below jobCount.
    group.jobs[index] = JobInfo{function, userData, result};
    const int submitted = group.jobCount.fetch_add(1) + 1;
    AwakeIdleWorkers(submitted - group.nextJob.load());
    return true;
}

void JobScheduler::WaitForGroup(int groupID) {
    using namespace ORVEX_FILE_ID;
    if (!IsReservedGroup(groupID)) {
        ReportError("Invalid job group ID", __LINE__);
        return;
    }
    JobGroup& group = m_Groups[groupID];
    // Gives up the owner's own share of the count. With 3 jobs submitted and 2 finished, the count
    // goes from 2 to 1 here, and the last job brings it to 0 and signals. With all 3 finished it
    // goes from 1 to 0 here, so no signal is sent and none is waited for.
    if (group.activeCount.fetch_sub(1) - 1 != 0) {
        m_ActiveGroup = groupID;
        // Jobs that no worker has taken run here, so the group finishes even if the workers are
        // busy elsewhere.
        JobInfo job;
        while (TakeJobFromGroup(group, job)) ProcessJob(job, group);
        group.done.WaitForSignal();
    }
    group.activeCount.fetch_sub(1);
}

// A group is reserved from BeginGroup until its owner waits for it.
bool JobScheduler::IsReservedGroup(int groupID) const {
    return groupID >= 0 && groupID < m_GroupCount && m_Groups[groupID].activeCount.load() >= 1;
}

void JobScheduler::AwakeIdleWorkers(int count) {
    for (int i = 0; i < count && m_IdleWorkers.load() >= 1; ++i) {
        // Claims one idle worker for the signal below. If two threads both see 1 idle, the second
        // gets -1 and puts its claim back.
        if (m_IdleWorkers.fetch_sub(1) - 1 < 0) {
            m_IdleWorkers.fetch_add(1);
            return;
        }
        m_WakeSemaphore.Signal();
    }
}

int JobScheduler::WorkLoop(void* argument) {
    JobScheduler& scheduler = *static_cast<JobScheduler*>(argument);
    int currentGroup = -1;
    while (!scheduler.m_Quit) {
        JobInfo job;
        if (scheduler.FetchNextJob(currentGroup, job)) {
            ProcessJob(job, scheduler.m_Groups[currentGroup]);
        } else {
            scheduler.m_IdleWorkers.fetch_add(1);
            scheduler.m_WakeSemaphore.WaitForSignal();
        }
    }
    return 0;
}

bool JobScheduler::FetchNextJob(int& currentGroup, JobInfo& job) {
    // A worker that keeps finding work in the active group never takes the lock.
    if (currentGroup >= 0 && currentGroup == m_ActiveGroup.load() && TakeJobFromGroup(m_Groups[currentGroup], job))
        return true;
    m_Lock.Lock();
    // A worker detaches only when it is back for another job, so BeginGroup can tell that it may
    // still be signalling a group already freed.
    if (currentGroup != -1) --m_Groups[currentGroup].attachedWorkers;
    currentGroup = -1;
    // The scan starts at the active group and wraps round: with 16 groups and 14 active, the order
    // is 14, 15, 0, 1.
    const int first = m_ActiveGroup.load();
    for (int i = 0; i < m_GroupCount; ++i) {
        const int candidate = (first + i) % m_GroupCount;
        if (TakeJobFromGroup(m_Groups[candidate], job)) {
            ++m_Groups[candidate].attachedWorkers;
            m_ActiveGroup = candidate;
            currentGroup = candidate;
            break;
        }
    }
    m_Lock.Unlock();
    return currentGroup != -1;
}

bool JobScheduler::TakeJobFromGroup(JobGroup& group, JobInfo& job) {
    int next = group.nextJob.load();
    while (next < group.jobCount.load()) {
        // On failure next holds the current value and is tested against jobCount again, so each
        // index goes to one thread.
        if (group.nextJob.compare_exchange_weak(next, next + 1)) {
            job = group.jobs[next];
            return true;
        }
    }
    return false;
}

void JobScheduler::ProcessJob(const JobInfo& job, JobGroup& group) {
    const int value = job.function(job.userData);
    if (job.result != nullptr) {
        std::atomic_thread_fence(std::memory_order_seq_cst);
        *job.result = value;
    }
    // The result is stored before this, so the owner can read it once WaitForGroup returns. The
    // count reaches 0 here only after the owner has given up its share.
    if (group.activeCount.fetch_sub(1) - 1 == 0) group.done.Signal();
}

void SetProcessorCountQuery(ProcessorCountQuery query) { ORVEX_FILE_ID::s_ProcessorCountQuery = query; }

void CreateJobScheduler() {
    using namespace ORVEX_FILE_ID;
    // A count of 8 gives 7 workers and 200 gives 128.
    const int workers = std::min(ProcessorCount() - 1, kMaximumWorkerCount);
    s_JobScheduler = ORVEX_NEW(JobScheduler, kMemThread)(workers, kProcessWideGroupCount, -1);
}

void DestroyJobScheduler() {
    using namespace ORVEX_FILE_ID;
    ORVEX_DELETE(s_JobScheduler, kMemThread);
    s_JobScheduler = nullptr;
}

JobScheduler* GetJobScheduler() {
    using namespace ORVEX_FILE_ID;
    return s_JobScheduler;
}
