/*
 * Checks that a dispatch queue runs its tasks in order on its own named thread and finishes them
 * before it is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Media/MediaDispatchQueue.h"

namespace { namespace ORVEX_FILE_ID {

TEST(MediaDispatchQueue, RunsTasksInOrderOnItsOwnNamedThread) {
    std::vector<int> order;
    std::vector<std::string> names;
    MediaDispatchQueue queue("cameraQueue");
    for (int i = 0; i < 20; ++i)
        queue.Async([&, i] {
            order.push_back(i);
            names.push_back(MediaDispatchQueue::CurrentQueueName());
        });
    // The vectors have no lock, so they are read only once the queue is idle.
    queue.WaitUntilIdle();
    ASSERT_EQ(order.size(), 20u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(order[i], i);
    for (const std::string& name : names) EXPECT_EQ(name, "cameraQueue");
    EXPECT_EQ(MediaDispatchQueue::CurrentQueueName(), "");
}

TEST(MediaDispatchQueue, DestructionRunsWhatIsStillQueued) {
    int ran = 0;
    {
        // The tasks write to ran by reference, so the destructor has to finish them before the
        // scope ends.
        MediaDispatchQueue queue("cameraQueue");
        for (int i = 0; i < 5; ++i) queue.Async([&] { ++ran; });
    }
    EXPECT_EQ(ran, 5);
}

}}  // namespace ::ORVEX_FILE_ID
