/*
 * Checks in which order the notification centre and the main-thread queue do their work, and what
 * happens when they are changed while at it. What is added during a Post or a Drain waits for the
 * next one, while an observer removed during a Post is no longer called by it. Each test uses its
 * own instance, so nothing carries over.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "Platform/Device/MainThreadQueue.h"
#include "Platform/Device/NotificationCenter.h"

namespace { namespace ORVEX_FILE_ID {

TEST(NotificationCenter, CallsMatchingObserversInOrder) {
    NotificationCenter center;
    std::vector<std::string> calls;
    center.AddObserver("A", [&](const std::string& n, const void*) { calls.push_back("first " + n); });
    center.AddObserver("B", [&](const std::string& n, const void*) { calls.push_back("other " + n); });
    center.AddObserver("", [&](const std::string& n, const void*) { calls.push_back("all " + n); });
    center.Post("A");
    EXPECT_EQ(calls, (std::vector<std::string>{"first A", "all A"}));
}

TEST(NotificationCenter, RemovalAndAdditionDuringPostAreSafe) {
    NotificationCenter center;
    int second = 0, added = 0;
    uint64_t secondToken = 0;
    // The token is captured by reference because the second observer is added only afterwards; by
    // the time of the post it holds the real value.
    center.AddObserver("N", [&](const std::string&, const void*) {
        center.RemoveObserver(secondToken);
        center.AddObserver("N", [&](const std::string&, const void*) { ++added; });
    });
    secondToken = center.AddObserver("N", [&](const std::string&, const void*) { ++second; });
    center.Post("N");
    EXPECT_EQ(second, 0);
    EXPECT_EQ(added, 0);
    center.Post("N");
    // The second post runs the observer added during the first one and also adds another, which
    // has to wait; hence 1 and not 2.
    EXPECT_EQ(added, 1);
}

TEST(NotificationCenter, ObserverMayRemoveItself) {
    NotificationCenter center;
    int calls = 0;
    uint64_t token = 0;
    // The observer is still running when it removes itself, so its captures must stay valid until
    // it returns.
    token = center.AddObserver("N", [&](const std::string&, const void*) { ++calls; center.RemoveObserver(token); });
    center.Post("N");
    center.Post("N");
    EXPECT_EQ(calls, 1);
}

TEST(MainThreadQueue, TasksPostedDuringDrainWaitForTheNext) {
    MainThreadQueue queue;
    std::vector<int> ran;
    queue.Post([&] { ran.push_back(1); queue.Post([&] { ran.push_back(3); }); });
    queue.Post([&] { ran.push_back(2); });
    // The first drain runs 1 and 2 and reports two tasks. Task 3, posted while 1 ran, stays
    // pending for the second drain.
    EXPECT_EQ(queue.Drain(), 2u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(queue.Pending(), 1u);
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(ran.back(), 3);
}

TEST(MainThreadQueue, AcceptsTasksFromOtherThreads) {
    MainThreadQueue queue;
    int count = 0;
    // The counter needs no lock: the worker only posts, and the increments run in the drain on
    // this thread, after the join has made sure that all 100 are queued.
    std::thread worker([&] { for (int i = 0; i < 100; ++i) queue.Post([&] { ++count; }); });
    worker.join();
    queue.Drain();
    EXPECT_EQ(count, 100);
}

// A worker that answers late, as a loaded machine makes it, still has its answer run by the first
// drain after the request: the drain waits for the worker it was given.
TEST(MainThreadQueue, ADrainWaitsForItsWorkersSoALateAnswerArrivesOnTheSameTick) {
    MainThreadQueue queue;
    std::atomic<bool> requested{false};
    std::atomic<bool> answered{false};
    bool ran = false;
    std::thread worker([&] {
        while (!requested) std::this_thread::yield();
        // The pause makes the answer arrive well after the drain has begun, so a drain that did
        // not wait would return 0.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        queue.Post([&] { ran = true; });
        answered = true;
    });
    // The settler holds the drain until the answer is marked as given. The worker sets that flag
    // after posting, so once the settler returns the task is already in the queue.
    queue.AddSettler([&] { while (requested && !answered) std::this_thread::yield(); });
    requested = true;
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_TRUE(ran);
    worker.join();
}

}}  // namespace ::ORVEX_FILE_ID
