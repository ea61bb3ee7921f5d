// Runs short, independent jobs on a fixed pool of worker threads. A caller reserves a group,
// submits jobs into it and waits for it, running the group's remaining jobs itself meanwhile.
// BeginGroup, SubmitJob and WaitForGroup of one group are called on the same thread.
#pragma once
#include <atomic>

#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/Core/Platform/LightweightMutex.h"
#include "Runtime/Core/Platform/Semaphore.h"

class Thread;

using JobFunction = int (*)(void* userData);

struct JobInfo {
    JobFunction function;
    void* userData;
    int* result;  // receives the function's result when not null
};

struct JobGroup {
    // -1 free; 1 when reserved, +1 per submitted job, -1 per finished job, -1 when the owner
    // starts waiting and -1 again when the wait ends.
    std::atomic<int> activeCount{-1};
    int attachedWorkers = 0;  // workers taking jobs from this group; under the scheduler lock
    std::atomic<int> nextJob{0};
    std::atomic<int> jobCount{0};
    dynamic_array<JobInfo> jobs{kMemDynamicArray};
    Semaphore done;  // signalled when the last outstanding job finishes while the owner waits
};

class JobScheduler {
public:
    // With fewer than 1 worker every job runs at once on the submitting thread.
    JobScheduler(int workerCount, int groupCount, int firstProcessor);
    ~JobScheduler();
    JobScheduler(const JobScheduler&) = delete;
    JobScheduler& operator=(const JobScheduler&) = delete;

    // A group ID from 0 to group count - 1, or -1 when every group is taken.
    int BeginGroup(int maximumJobCount);
    // True when the job was run or queued.
    bool SubmitJob(int groupID, JobFunction function, void* userData, int* result);
    // Returns when every job of the group has finished, and frees the group.
    void WaitForGroup(int groupID);
    int GetWorkerCount() const { return m_WorkerCount; }

private:
    static int WorkLoop(void* scheduler);
    bool FetchNextJob(int& currentGroup, JobInfo& job);
    static bool TakeJobFromGroup(JobGroup& group, JobInfo& job);
    static void ProcessJob(const JobInfo& job, JobGroup& group);
    void AwakeIdleWorkers(int count);
    bool IsReservedGroup(int groupID) const;

    JobGroup* m_Groups = nullptr;
    int m_GroupCount = 0;
    int m_WorkerCount = 0;
    Thread* m_Threads = nullptr;
    std::atomic<bool> m_Quit{false};
    LightweightMutex m_Lock;  // attached-worker counts and group reservation
    Semaphore m_WakeSemaphore;
    std::atomic<int> m_IdleWorkers{0};
    std::atomic<int> m_ActiveGroup{0};  // the group workers try first
};

// The device's processor count as the shell answers it, installed at start-up; the core never
// asks the system itself.
using ProcessorCountQuery = int (*)();
void SetProcessorCountQuery(ProcessorCountQuery query);

// The process-wide scheduler: one worker per processor beyond the first, at most 128. Without
// an installed query the device counts as one processor, with no workers.
void CreateJobScheduler();
void DestroyJobScheduler();
JobScheduler* GetJobScheduler();
