/*
 * Real threads are started to check Thread, Mutex, Semaphore and LightweightMutex. The entry
 * functions get their state through a void pointer, usually to a struct on the test's own stack,
 * so such a test has to join its thread before that struct goes away. Results are read after a
 * join, or after a flag or semaphore has ordered the two threads. Sleep splitting and priority
 * mapping are tested as plain calculations without a thread.
 */
#include "Runtime/Core/Platform/Thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <vector>

#include "Runtime/Core/Platform/LightweightMutex.h"
#include "Runtime/Core/Platform/Mutex.h"
#include "Runtime/Core/Platform/Semaphore.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

// Polls without joining, so it returns only if the thread clears the flag by itself. There is no
// time limit.
void WaitUntilFinished(const Thread& thread) {
    while (thread.m_Running) Thread::Sleep(0.001);
}

int StoreSeven(void* userData) {
    *static_cast<int*>(userData) = 7;
    return 7;
}

// The argument is the Thread that runs this function. The loop ends once the quit flag is set, so
// such a thread must be joined with WaitForExit(true); with false the join would not return.
int LoopUntilQuit(void* userData) {
    Thread& self = *static_cast<Thread*>(userData);
    while (!self.m_ShouldQuit) Thread::Sleep(0.001);
    return 0;
}

TEST(Thread, EntryThatReturnsAtOnceClearsTheRunningFlagItself) {
    Thread thread;
    int value = 0;
    thread.Run(StoreSeven, &value);
    WaitUntilFinished(thread);
    EXPECT_EQ(value, 7);  // the flag is cleared after a barrier: the entry's writes are visible
    // The thread has already ended, but it still has to be joined. This call does that and resets
    // the handle to 0.
    thread.WaitForExit(false);
    EXPECT_FALSE(thread.m_Running);
    EXPECT_EQ(thread.m_Platform.m_Thread, pthread_t(0));
}

TEST(Thread, WaitForExitSignalsQuitAndJoins) {
    Thread thread;
    thread.Run(LoopUntilQuit, &thread);
    EXPECT_FALSE(thread.m_ShouldQuit);
    thread.WaitForExit(true);
    // The flag stays set after the join, until the next Run clears it.
    EXPECT_TRUE(thread.m_ShouldQuit);
    EXPECT_FALSE(thread.m_Running);
    // Runs again after a join; Run clears the quit flag.
    thread.Run(LoopUntilQuit, &thread);
    EXPECT_FALSE(thread.m_ShouldQuit);
    thread.WaitForExit(true);
}

TEST(Thread, RunsAtEveryLevelAndWithAStackSize) {
    OrvexTest::LogCapture capture;
    for (const ThreadPriority level : {kLowPriority, kBelowNormalPriority, kHighPriority}) {
        Thread thread;
        // The level is set before Run, so it is the starting thread that takes it on.
        thread.m_Priority = level;
        int value = 0;
        // The stack size is in bytes: 524288 is 512 * 1024.
        thread.Run(StoreSeven, &value, 524288);
        thread.WaitForExit(false);
        EXPECT_EQ(value, 7) << "level " << level;
        EXPECT_EQ(thread.m_Priority, level);
    }
    // Where the system refuses a level the thread only keeps its priority; nothing else is reported.
    for (const OrvexTest::LoggedMessage& logged : capture.Get()) {
        EXPECT_EQ(logged.message, "pthread_setschedparam(m_Thread, policy, &param)");
        EXPECT_EQ(logged.mode, kLogModeError);
    }
}

TEST(Thread, SetPriorityActsOnlyOnARunningThreadAtAnotherLevel) {
    Thread idle;
    idle.SetPriority(kBelowNormalPriority);
    // Without a running thread the request is dropped, not kept for a later Run.
    EXPECT_EQ(idle.m_Priority, kNormalPriority);

    OrvexTest::LogCapture capture;  // a refused level is reported, not fatal
    Thread thread;
    thread.Run(LoopUntilQuit, &thread);
    // The thread must still be running for this to act, which is why its entry loops until it is
    // told to quit.
    thread.SetPriority(kHighPriority);
    EXPECT_EQ(thread.m_Priority, kHighPriority);
    thread.SetPriority(kLowPriority);
    EXPECT_EQ(thread.m_Priority, kLowPriority);
    thread.WaitForExit(true);
}

struct PriorityCase {
    ThreadPriority level;
    int minimum;
    int maximum;
    int defaultPriority;
    int expected;
};

class PriorityForLevelTest : public testing::TestWithParam<PriorityCase> {};

TEST_P(PriorityForLevelTest, MapsTheLevelIntoThePolicyRange) {
    const PriorityCase& c = GetParam();
    EXPECT_EQ(PlatformThread::PriorityForLevel(c.level, c.minimum, c.maximum, c.defaultPriority), c.expected);
}

// Below normal lies halfway between the minimum and the default: (15 + 31) / 2 = 23, and with a
// default of 16, 31 / 2 gives 15. High takes the maximum, normal the default and low the minimum,
// which is also the answer for the plain value 3.
INSTANTIATE_TEST_SUITE_P(Levels, PriorityForLevelTest, testing::Values(
    PriorityCase{kBelowNormalPriority, 15, 47, 31, 23},
    PriorityCase{kBelowNormalPriority, 15, 47, 15, 15},
    PriorityCase{kBelowNormalPriority, 15, 47, 16, 15},  // the halving truncates
    PriorityCase{kHighPriority, 15, 47, 31, 47},
    PriorityCase{kNormalPriority, 15, 47, 31, 31},
    PriorityCase{kLowPriority, 15, 47, 31, 15},
    PriorityCase{3, 15, 47, 31, 15}));

struct SleepCase {
    double seconds;
    long wholeSeconds;
    long nanoseconds;
};

class SleepIntervalTest : public testing::TestWithParam<SleepCase> {};

TEST_P(SleepIntervalTest, SplitsSecondsWithMicrosecondResolution) {
    const SleepCase& c = GetParam();
    const timespec interval = Thread::SleepInterval(c.seconds);
    EXPECT_EQ(static_cast<long>(interval.tv_sec), c.wholeSeconds);
    EXPECT_EQ(interval.tv_nsec, c.nanoseconds);
}

// The seconds are rounded down, so the nanoseconds are not negative: -0.5 becomes -1 second plus
// 500000000 ns. Parts below a microsecond are dropped, so 1.5 microseconds become 1000 ns.
INSTANTIATE_TEST_SUITE_P(Times, SleepIntervalTest, testing::Values(
    SleepCase{0.25, 0, 250000000},
    SleepCase{1.5, 1, 500000000},
    SleepCase{-0.5, -1, 500000000},
    SleepCase{0.0, 0, 0},
    SleepCase{0.0000015, 0, 1000}));

// A negative time is handed on as it is split, and the system refuses it: no sleep happens. A zero
// sleep is taken.
TEST(Thread, NegativeSleepReturns) {
    // A successful call does not reset errno, so it is cleared before each sleep to tie the value
    // to that call.
    errno = 0;
    Thread::Sleep(-0.5);
    EXPECT_EQ(errno, EINVAL);
    errno = 0;
    Thread::Sleep(0.0);
    EXPECT_EQ(errno, 0);
}

TEST(Thread, MainThreadIsTheLoadingThread) {
    EXPECT_TRUE(Thread::CurrentThreadIsMainThread());
    EXPECT_TRUE(pthread_equal(Thread::GetCurrentThreadID(), pthread_self()));
    Thread thread;
    // Starts as true, so the false expected at the end must have been written by the thread.
    bool onMain = true;
    thread.Run([](void* result) {
        *static_cast<bool*>(result) = Thread::CurrentThreadIsMainThread();
        return 0;
    }, &onMain);
    thread.WaitForExit(false);
    EXPECT_FALSE(onMain);
}

// Never destroyed: its thread goes on after the failed self-join and cannot be joined.
Thread g_SelfJoiner;
// These semaphores are at file scope because the entry is a lambda without captures and gets no
// argument. Waiting here first matters: WaitForExit needs the stored handle to notice that the
// thread is joining itself.
Semaphore g_SelfJoinGo;  // the handle is stored once Run has returned
Semaphore g_SelfJoinDone;

TEST(Thread, JoiningItselfIsReportedAndGoesOn) {
    OrvexTest::LogCapture capture;
    g_SelfJoiner.m_Name = "SelfJoiner";
    g_SelfJoiner.Run([](void*) {
        g_SelfJoinGo.WaitForSignal();
        g_SelfJoiner.WaitForExit(false);
        g_SelfJoinDone.Signal();
        return 0;
    }, nullptr);
    g_SelfJoinGo.Signal();
    // The test cannot join this thread, so this signal tells it that the failed join is over and
    // both messages are in the log.
    g_SelfJoinDone.WaitForSignal();
    const std::vector<OrvexTest::LoggedMessage>& logged = capture.Get();
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0].message, "***Thread 'SelfJoiner' tried to join itself!***");
    EXPECT_EQ(logged[1].message, "Error joining threads: " + std::to_string(EDEADLK));
    for (const OrvexTest::LoggedMessage& message : logged) {
        EXPECT_EQ(message.mode, kLogModeError);
        EXPECT_EQ(message.file, "");
    }
    // The handle is reset even though the join failed.
    EXPECT_EQ(g_SelfJoiner.m_Platform.m_Thread, pthread_t(0));
}

struct MutexProbe {
    Mutex* mutex;
    bool tryLocked;
    bool isLocked;
};

// IsLocked is asked before TryLock, because a lock taken by this thread itself would not count in
// its answer. A lock that was won is given back, so the mutex is left as it was found.
int ProbeMutex(void* userData) {
    MutexProbe& probe = *static_cast<MutexProbe*>(userData);
    probe.isLocked = probe.mutex->IsLocked();
    probe.tryLocked = probe.mutex->TryLock();
    if (probe.tryLocked) probe.mutex->Unlock();
    return 0;
}

// The question must come from another thread, since a recursive mutex lets its holder in again.
// The join completes the probe before it is copied out.
MutexProbe ProbeFromAnotherThread(Mutex& mutex) {
    MutexProbe probe{&mutex, false, false};
    Thread thread;
    thread.Run(ProbeMutex, &probe);
    thread.WaitForExit(false);
    return probe;
}

TEST(Mutex, IsRecursiveAndNeedsAnUnlockPerLock) {
    Mutex mutex;
    EXPECT_FALSE(mutex.IsLocked());
    EXPECT_FALSE(ProbeFromAnotherThread(mutex).isLocked);  // IsLocked left it unlocked

    mutex.Lock();
    EXPECT_TRUE(mutex.TryLock());
    EXPECT_FALSE(mutex.IsLocked());  // the holder's own lock does not count
    // Lock and TryLock made the hold two deep. This unlock leaves one level, so the other thread
    // is still kept out until the second unlock below.
    mutex.Unlock();
    MutexProbe held = ProbeFromAnotherThread(mutex);
    EXPECT_TRUE(held.isLocked);
    EXPECT_FALSE(held.tryLocked);

    mutex.Unlock();
    MutexProbe released = ProbeFromAnotherThread(mutex);
    EXPECT_FALSE(released.isLocked);
    EXPECT_TRUE(released.tryLocked);
}

TEST(Mutex, AutoLockHoldsForItsScope) {
    Mutex mutex;
    {
        Mutex::AutoLock lock(mutex);
        EXPECT_TRUE(ProbeFromAnotherThread(mutex).isLocked);
    }
    EXPECT_FALSE(ProbeFromAnotherThread(mutex).isLocked);
}

// Three signals given before anyone waits let exactly three waits through: the fourth waits for
// the fourth signal.
struct CountedSignals {
    Semaphore semaphore;
    // Atomic because the test raises it while the waiting thread may be reading it.
    std::atomic<int> given{0};
    // The number of signals given at the moment each wait passed; -1 marks a wait that has not
    // passed.
    int givenWhenPassed[4] = {-1, -1, -1, -1};
};

TEST(Semaphore, CountsSignalsGivenBeforeTheWait) {
    CountedSignals state;
    for (int i = 0; i < 3; ++i) {
        ++state.given;
        state.semaphore.Signal();
    }
    Thread thread;
    thread.Run([](void* userData) {
        CountedSignals& s = *static_cast<CountedSignals*>(userData);
        for (int& given : s.givenWhenPassed) {
            s.semaphore.WaitForSignal();
            given = s.given.load();
        }
        return 0;
    }, &state);
    ++state.given;   // counted before the signal, so the fourth wait cannot pass without it
    state.semaphore.Signal();
    thread.WaitForExit(false);
    // The first wait may see 3 or already 4, depending on how soon the thread runs, but the fourth
    // can see nothing other than 4.
    EXPECT_GE(state.givenWhenPassed[0], 3);
    EXPECT_EQ(state.givenWhenPassed[3], 4);
}

// The count is a plain int: the two semaphores pass the turn back and forth, so the threads do not
// touch it at the same time.
struct PingPong {
    Semaphore ping;
    Semaphore pong;
    int rounds = 0;
};

TEST(Semaphore, WakesAWaiterOnAnotherThread) {
    PingPong state;
    Thread thread;
    thread.Run([](void* userData) {
        PingPong& s = *static_cast<PingPong*>(userData);
        for (int i = 0; i < 100; ++i) {
            s.ping.WaitForSignal();
            ++s.rounds;
            s.pong.Signal();
        }
        return 0;
    }, &state);
    for (int i = 0; i < 100; ++i) {
        // In the first round this signal lets the other thread raise the count to 1, and its
        // answer on pong comes after that, so the check reads i + 1.
        state.ping.Signal();
        state.pong.WaitForSignal();
        EXPECT_EQ(state.rounds, i + 1);
    }
    thread.WaitForExit(false);
}

struct Contention {
    LightweightMutex lock;
    int value = 0;
    int seenAfterLock = -1;
    std::atomic<bool> started{false};
};

TEST(LightweightMutex, SecondLockerRunsAfterTheFirstUnlocks) {
    Contention state;
    // Taken before the thread starts, so the other thread cannot get through the lock early.
    state.lock.Lock();
    Thread thread;
    thread.Run([](void* userData) {
        Contention& s = *static_cast<Contention*>(userData);
        // Set before the lock is requested; set afterwards, it would leave the test waiting for a
        // thread that is itself blocked.
        s.started = true;
        s.lock.Lock();
        s.seenAfterLock = s.value;
        s.lock.Unlock();
        return 0;
    }, &state);
    while (!state.started) Thread::Sleep(0.001);
    Thread::Sleep(0.01);  // gives the other thread time to block; the result holds either way
    // Written while the lock is held, so the second locker must see 1. Seeing 0 would mean that it
    // got in too early.
    state.value = 1;
    state.lock.Unlock();
    thread.WaitForExit(false);
    EXPECT_EQ(state.seenAfterLock, 1);
    // Free again: an uncontended lock and unlock on this thread do not block.
    state.lock.Lock();
    state.lock.Unlock();
}

constexpr int kContendingThreads = 4;
constexpr int kIncrements = 20000;

template <typename Lock>
struct Counter {
    Lock lock;
    // Deliberately not atomic: two unguarded increments can read the same value and lose one,
    // which leaves the total short.
    int value = 0;
};

// Threads that each increment one counter many times through `increment`: the count comes out
// whole only when the lock keeps them apart.
template <typename Lock, void (*Increment)(Counter<Lock>&)>
int CountFromContendingThreads() {
    Counter<Lock> counter;
    Thread threads[kContendingThreads];
    for (Thread& thread : threads) {
        thread.Run([](void* userData) {
            Counter<Lock>& c = *static_cast<Counter<Lock>*>(userData);
            for (int i = 0; i < kIncrements; ++i) Increment(c);
            return 0;
        }, &counter);
    }
    // The threads use the counter on this stack frame, so all of them are joined before it is read
    // and before the function returns.
    for (Thread& thread : threads) thread.WaitForExit(false);
    return counter.value;
}

void IncrementUnderLightweightLock(Counter<LightweightMutex>& c) {
    c.lock.Lock();
    ++c.value;
    c.lock.Unlock();
}

// A thread's nested lock is part of its own hold: only the outer unlock lets the others in.
void IncrementUnderNestedLock(Counter<Mutex>& c) {
    Mutex::AutoLock outer(c.lock);
    // Reading and writing are split around the nested lock. If the inner unlock released the
    // mutex, another thread could count in between and its increment would be overwritten.
    const int before = c.value;
    { Mutex::AutoLock inner(c.lock); }
    c.value = before + 1;
}

TEST(LightweightMutex, ExcludesManyContendingThreads) {
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments. The expected total is 4 * 20000 = 80000.
    EXPECT_EQ((CountFromContendingThreads<LightweightMutex, &IncrementUnderLightweightLock>()),
              kContendingThreads * kIncrements);
}

TEST(Mutex, ExcludesManyContendingThreadsThatLockItAgain) {
    EXPECT_EQ((CountFromContendingThreads<Mutex, &IncrementUnderNestedLock>()), kContendingThreads * kIncrements);
}

}}  // namespace ::ORVEX_FILE_ID
