/*
 * Runs groups of jobs through JobScheduler with different worker counts and checks results,
 * refusals, thread use and shutdown. BeginGroup reserves one of a fixed number of groups,
 * SubmitJob adds jobs to it, and WaitForGroup returns once they have run and frees the group for
 * reuse. Job data lives on the submitting thread's stack, so it must stay alive until that wait
 * returns. Jobs that hold each other up through Handshake or WorkerBarrier force the work onto
 * different threads, which makes the threading checks independent of timing.
 */
#include "Runtime/Core/Platform/JobScheduler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Runtime/Core/Memory/BaseAllocator.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/Thread.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kGroupCount = 16;

// Input of one ReturnIndex job. Each job has its own index, while the counter is shared by the
// whole group and therefore atomic.
struct IndexJob {
    int index;
    std::atomic<int>* runs;
};

int ReturnIndex(void* userData) {
    IndexJob& job = *static_cast<IndexJob*>(userData);
    job.runs->fetch_add(1);
    return job.index;
}

int CountRun(void* userData) {
    static_cast<std::atomic<int>*>(userData)->fetch_add(1);
    return 1;
}

// Runs a group of `count` jobs that each return their index, and checks every result.
void RunIndexGroup(JobScheduler& scheduler, int count) {
    // Both vectors get their full size before the first submit, because jobs hold pointers to the
    // elements and a later growth would move them.
    std::vector<IndexJob> jobs(count);
    // No job returns -1, so a slot that was never written stands out from index 0.
    std::vector<int> results(count, -1);
    std::atomic<int> runs{0};
    const int group = scheduler.BeginGroup(count);
    ASSERT_GE(group, 0);
    for (int i = 0; i < count; ++i) {
        jobs[i] = {i, &runs};
        ASSERT_TRUE(scheduler.SubmitJob(group, ReturnIndex, &jobs[i], &results[i]));
    }
    scheduler.WaitForGroup(group);
    // The total catches a job that ran twice, which the result slots alone would not show.
    EXPECT_EQ(runs.load(), count);
    for (int i = 0; i < count; ++i) ASSERT_EQ(results[i], i);
}

// Every group can be reserved, so none was left behind by a previous batch.
void ExpectAllGroupsFree(JobScheduler& scheduler) {
    std::vector<int> groups;
    // The groups are all held at once before any is waited for; waiting inside this loop would
    // reuse one group and prove nothing about the others.
    for (int i = 0; i < kGroupCount; ++i) groups.push_back(scheduler.BeginGroup(1));
    for (int group : groups) EXPECT_GE(group, 0);
    for (int group : groups) scheduler.WaitForGroup(group);
}

// The parameter is the number of worker threads. At 0 there is none to help, so the calling thread
// has to run every job itself.
class JobSchedulerTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override { m_Scheduler = std::make_unique<JobScheduler>(GetParam(), kGroupCount, -1); }
    JobScheduler& Scheduler() { return *m_Scheduler; }
    bool HasWorkers() const { return GetParam() > 0; }

    std::unique_ptr<JobScheduler> m_Scheduler;
};

TEST_P(JobSchedulerTest, GroupOfAThousandJobsFillsEveryResultSlot) {
    RunIndexGroup(Scheduler(), 1000);
    ExpectAllGroupsFree(Scheduler());
}

TEST_P(JobSchedulerTest, ManySmallBatchesAndSizes) {
    // The sizes jump about between 1 and 600: round 0 has 1 job, round 1 has 38, round 16 has 593
    // and round 17 wraps round to 30.
    for (int round = 0; round < 200; ++round) RunIndexGroup(Scheduler(), 1 + (round * 37) % 600);
    ExpectAllGroupsFree(Scheduler());
}

TEST_P(JobSchedulerTest, JobsWithoutResultSlotAllRun) {
    std::atomic<int> runs{0};
    const int group = Scheduler().BeginGroup(300);
    for (int i = 0; i < 300; ++i) EXPECT_TRUE(Scheduler().SubmitJob(group, CountRun, &runs, nullptr));
    Scheduler().WaitForGroup(group);
    EXPECT_EQ(runs.load(), 300);
}

TEST_P(JobSchedulerTest, EmptyGroupIsFreedByItsWait) {
    // 48 rounds on 16 groups: if a wait failed to free its empty group, the 17th BeginGroup would
    // return -1.
    for (int i = 0; i < 3 * kGroupCount; ++i) {
        const int group = Scheduler().BeginGroup(0);
        ASSERT_GE(group, 0);
        Scheduler().WaitForGroup(group);
    }
    ExpectAllGroupsFree(Scheduler());
}

TEST_P(JobSchedulerTest, TooManyGroupsIsReported) {
    OrvexTest::LogCapture capture;
    std::vector<int> groups;
    for (int i = 0; i < kGroupCount; ++i) groups.push_back(Scheduler().BeginGroup(4));
    EXPECT_TRUE(capture.Get().empty());
    EXPECT_EQ(Scheduler().BeginGroup(4), -1);
    ASSERT_EQ(capture.Get().size(), 1u);
    EXPECT_EQ(capture.Get()[0].message, "JobScheduler: too many job groups");
    EXPECT_EQ(capture.Get()[0].mode, kLogModeError);
    // These groups were begun for four jobs and given none. The wait still returns and frees them,
    // so it goes by the jobs submitted and not by the count announced.
    for (int group : groups) Scheduler().WaitForGroup(group);
    ExpectAllGroupsFree(Scheduler());
}

TEST_P(JobSchedulerTest, SeveralSubmittersAtOnce) {
    constexpr int kSubmitters = 3;
    Thread threads[kSubmitters];
    for (Thread& thread : threads)
        thread.Run([](void* scheduler) {
            for (int round = 0; round < 50; ++round) RunIndexGroup(*static_cast<JobScheduler*>(scheduler), 257);
            return 0;
        }, &Scheduler());
    // This thread submits as well, so four groups at most are in use at a time, well below the 16
    // available.
    RunIndexGroup(Scheduler(), 2000);
    // The threads must have ended before the check below, which needs every group for itself.
    for (Thread& thread : threads) thread.WaitForExit(false);
    ExpectAllGroupsFree(Scheduler());
}

INSTANTIATE_TEST_SUITE_P(Workers, JobSchedulerTest, testing::Values(0, 1, 3),
                         [](const testing::TestParamInfo<int>& info) {
                             // Becomes the last part of the test name, for example "3Workers".
                             return std::to_string(info.param) + "Workers";
                         });

TEST(JobScheduler, WithoutWorkersTheSubmitterRunsEachJobAtOnce) {
    JobScheduler scheduler(0, kGroupCount, -1);
    const int group = scheduler.BeginGroup(2);
    std::atomic<int> runs{0};
    IndexJob job{5, &runs};
    int result = -1;
    ASSERT_TRUE(scheduler.SubmitJob(group, ReturnIndex, &job, &result));
    // The slot is read before WaitForGroup, so the job must have run inside SubmitJob itself.
    EXPECT_EQ(result, 5);
    EXPECT_EQ(runs.load(), 1);
    scheduler.WaitForGroup(group);
}

// Shared by two jobs that must overlap. The first job stores its thread in threads[0] and the
// second in threads[1]; the test reads them only after WaitForGroup.
struct Handshake {
    std::atomic<bool> secondDone{false};
    pthread_t threads[2];
};

// The first job cannot finish before the second: they must run on different threads.
int WaitForSecondJob(void* userData) {
    Handshake& h = *static_cast<Handshake*>(userData);
    // Stored before the loop, so the thread is on record even while this job is held up.
    h.threads[0] = pthread_self();
    while (!h.secondDone) Thread::Sleep(0.0001);
    return 0;
}

int SecondJob(void* userData) {
    Handshake& h = *static_cast<Handshake*>(userData);
    h.threads[1] = pthread_self();
    // Set last, because it releases the first job, and by then this job's thread has to be
    // recorded.
    h.secondDone = true;
    return 0;
}

TEST(JobScheduler, WaitingThreadRunsJobsBesideTheWorker) {
    JobScheduler scheduler(1, kGroupCount, -1);
    for (int round = 0; round < 20; ++round) {
        Handshake handshake;
        const int group = scheduler.BeginGroup(2);
        ASSERT_TRUE(scheduler.SubmitJob(group, WaitForSecondJob, &handshake, nullptr));
        ASSERT_TRUE(scheduler.SubmitJob(group, SecondJob, &handshake, nullptr));
        // There is one worker, and the first job holds its thread until the second is done. If
        // this call only slept, the worker would stay in the first job and the round would never
        // end.
        scheduler.WaitForGroup(group);
        EXPECT_FALSE(pthread_equal(handshake.threads[0], handshake.threads[1]));
        // Either thread may take either job, so the test asks only that one of the two was this
        // thread.
        EXPECT_TRUE(pthread_equal(handshake.threads[0], pthread_self()) ||
                    pthread_equal(handshake.threads[1], pthread_self()));
    }
}

TEST(JobScheduler, InvalidGroupIDsAreRefused) {
    JobScheduler scheduler(1, kGroupCount, -1);
    OrvexTest::LogCapture capture;
    std::atomic<int> runs{0};
    // An id that was valid until its wait freed the group. It stands for late use, beside the two
    // ids that no group here has.
    const int free = scheduler.BeginGroup(1);
    scheduler.WaitForGroup(free);
    for (const int id : {-1, kGroupCount, free}) {
        capture.Clear();
        EXPECT_FALSE(scheduler.SubmitJob(id, CountRun, &runs, nullptr)) << id;
        scheduler.WaitForGroup(id);
        // One message comes from the submit and one from the wait, which must return instead of
        // blocking on a group that does not exist.
        ASSERT_EQ(capture.Get().size(), 2u) << id;
        for (const OrvexTest::LoggedMessage& logged : capture.Get()) {
            EXPECT_EQ(logged.message, "Invalid job group ID") << id;
            EXPECT_EQ(logged.mode, kLogModeError) << id;
        }
    }
    EXPECT_EQ(runs.load(), 0);
}

TEST(JobScheduler, JobsBeyondTheGroupSizeAreRefused) {
    JobScheduler scheduler(1, kGroupCount, -1);
    OrvexTest::LogCapture capture;
    std::atomic<int> runs{0};
    const int group = scheduler.BeginGroup(2);
    EXPECT_TRUE(scheduler.SubmitJob(group, CountRun, &runs, nullptr));
    EXPECT_TRUE(scheduler.SubmitJob(group, CountRun, &runs, nullptr));
    // The group was begun for two jobs, so the third is turned away at submission and never runs,
    // as the count of 2 after the wait shows.
    EXPECT_FALSE(scheduler.SubmitJob(group, CountRun, &runs, nullptr));
    ASSERT_EQ(capture.Get().size(), 1u);
    EXPECT_EQ(capture.Get()[0].message, "JobScheduler: more jobs submitted than the group was begun with");
    scheduler.WaitForGroup(group);
    EXPECT_EQ(runs.load(), 2);
}

TEST(JobScheduler, NegativeJobCountIsRefused) {
    JobScheduler scheduler(0, kGroupCount, -1);
    OrvexTest::LogCapture capture;
    // Returns the same -1 as when no group is left; only the message tells the two apart.
    EXPECT_EQ(scheduler.BeginGroup(-3), -1);
    ASSERT_EQ(capture.Get().size(), 1u);
    EXPECT_EQ(capture.Get()[0].message, "JobScheduler: invalid job count");
}

// Records which allocator serves a temp block on the thread that runs the job.
struct TempProbe {
    Handshake* handshake;
    std::string owners[2];
};

// Allocates a small temp block on the calling thread and asks the memory manager which allocator
// owns it. The name is copied before the block is freed, and an empty name means that no owner was
// found.
std::string TempOwnerName() {
    void* block = ORVEX_MALLOC(kMemTempAlloc, 64);
    BaseAllocator* owner = GetMemoryManager().FindOwningAllocator(block);
    const std::string name = owner != nullptr ? owner->GetName() : "";
    ORVEX_FREE(kMemTempAlloc, block);
    return name;
}

int ProbeTempThenWait(void* userData) {
    TempProbe& probe = *static_cast<TempProbe*>(userData);
    // The probe comes before the handshake, and each job writes only its own entry of owners, so
    // the two need no lock.
    probe.owners[0] = TempOwnerName();
    return WaitForSecondJob(probe.handshake);
}

int ProbeTempThenRelease(void* userData) {
    TempProbe& probe = *static_cast<TempProbe*>(userData);
    probe.owners[1] = TempOwnerName();
    return SecondJob(probe.handshake);
}

TEST(JobScheduler, WorkerJobsGetTheirThreadsTempMemory) {
    JobScheduler scheduler(1, kGroupCount, -1);
    Handshake handshake;
    TempProbe probe{&handshake, {}};
    const int group = scheduler.BeginGroup(2);
    scheduler.SubmitJob(group, ProbeTempThenWait, &probe, nullptr);
    scheduler.SubmitJob(group, ProbeTempThenRelease, &probe, nullptr);
    scheduler.WaitForGroup(group);
    // The two jobs ran on different threads; the one that is not this thread ran on the worker.
    const int onWorker = pthread_equal(handshake.threads[0], pthread_self()) ? 1 : 0;
    // owners and handshake.threads use the same index for a job. If this thread ran job 0, the
    // worker ran job 1 and its entry is checked; otherwise it is entry 0.
    EXPECT_EQ(probe.owners[onWorker], "ALLOC_TEMP_THREAD");
}

// Every thread that takes a job of a barrier holds it until all have one, so each worker and the
// waiting caller take exactly one; a worker's thread-local mark counts it when its thread ends.
struct WorkerBarrier {
    // Guards waiting. threads is set before the jobs are submitted and only read afterwards.
    std::mutex mutex;
    std::condition_variable arrived;
    int waiting = 0;
    int threads = 0;
};
std::atomic<int> s_WorkersMarked{0}, s_WorkersEnded{0};
// The constructor counts a worker when it first runs a barrier job, and the destructor counts it
// again when its thread ends, because the object is thread-local.
struct WorkerEndMark {
    WorkerEndMark() { ++s_WorkersMarked; }
    ~WorkerEndMark() { ++s_WorkersEnded; }
};

int HoldUntilAllArrive(void* userData) {
    WorkerBarrier& barrier = *static_cast<WorkerBarrier*>(userData);
    // The calling thread also takes a job, but it outlives the scheduler, so a mark on it would
    // spoil the comparison with the number of workers.
    if (!Thread::CurrentThreadIsMainThread()) {
        thread_local WorkerEndMark mark;
        (void)mark;
    }
    std::unique_lock<std::mutex> lock(barrier.mutex);
    ++barrier.waiting;
    barrier.arrived.notify_all();
    // The condition is tested under the lock, so the last thread to arrive passes straight
    // through, and a wake-up that comes too early goes back to waiting.
    barrier.arrived.wait(lock, [&] { return barrier.waiting == barrier.threads; });
    return 0;
}

TEST(JobScheduler, DestroyingWithIdleWorkersJoinsThemAll) {
    for (int workers : {1, 4}) {
        SCOPED_TRACE(workers);
        s_WorkersMarked = s_WorkersEnded = 0;
        {
            JobScheduler scheduler(workers, kGroupCount, 2);
            WorkerBarrier barrier;
            // One job for each worker and one for the thread in WaitForGroup: 2 for a single
            // worker, 5 for four. With more jobs than threads the barrier could never fill.
            barrier.threads = workers + 1;
            const int group = scheduler.BeginGroup(barrier.threads);
            ASSERT_GE(group, 0);
            for (int i = 0; i < barrier.threads; ++i) ASSERT_TRUE(scheduler.SubmitJob(group, HoldUntilAllArrive, &barrier, nullptr));
            scheduler.WaitForGroup(group);
            EXPECT_EQ(s_WorkersMarked.load(), workers);
            Thread::Sleep(0.01);  // lets the workers go idle; the destruction must work either way
            // Finishing a group must not end the workers; they live until the scheduler is
            // destroyed at the end of this scope.
            EXPECT_EQ(s_WorkersEnded.load(), 0);
        }
        // The destruction returned once every worker's thread had ended.
        EXPECT_EQ(s_WorkersEnded.load(), workers);
    }
}

TEST(JobScheduler, ProcessWideSchedulerLivesFromCreationToDestruction) {
    // Nothing exists until CreateJobScheduler is called, and DestroyJobScheduler has to bring the
    // pointer back to null, so the tests that use it leave no scheduler behind.
    ASSERT_EQ(GetJobScheduler(), nullptr);
    CreateJobScheduler();
    ASSERT_NE(GetJobScheduler(), nullptr);
    RunIndexGroup(*GetJobScheduler(), 100);
    DestroyJobScheduler();
    EXPECT_EQ(GetJobScheduler(), nullptr);
}

// The query is a plain function pointer and cannot carry data, so the answer for the current case
// is passed through this variable.
int s_AnsweredProcessors = 0;
int AnswerProcessors() { return s_AnsweredProcessors; }

TEST(JobScheduler, ProcessWideWorkerCountComesFromTheInstalledProcessorQuery) {
    // One processor is left for the calling thread, and the result is kept between 0 and 128: 5
    // gives 4, 129 gives 128, and 500 is cut to 128. Without a query, or with an answer of 0,
    // there are no workers.
    const struct {
        int processors;  // -1: no query installed
        int workers;
    } cases[] = {{-1, 0}, {0, 0}, {1, 0}, {2, 1}, {5, 4}, {129, 128}, {500, 128}};
    for (const auto& c : cases) {
        s_AnsweredProcessors = c.processors;
        // The query has to be in place before the scheduler is created, so each case installs it
        // first and then builds a new scheduler.
        SetProcessorCountQuery(c.processors < 0 ? nullptr : &AnswerProcessors);
        CreateJobScheduler();
        ASSERT_NE(GetJobScheduler(), nullptr);
        EXPECT_EQ(GetJobScheduler()->GetWorkerCount(), c.workers) << c.processors;
        // The jobs have to run whatever the count, including the cases with no workers.
        RunIndexGroup(*GetJobScheduler(), 20);
        DestroyJobScheduler();
    }
    SetProcessorCountQuery(nullptr);
}

}}  // namespace ::ORVEX_FILE_ID
