/*
 * Follows requests through the queue: each gets a handle, updateQueue spends a search budget on
 * them, requestStatus reports how far one has come, and takeResult hands over its polygons and a
 * stamp. Status 0 means the search has not begun, kNavInProgress that it has, and kNavFailed that
 * the queue holds no such handle. Every test builds its own fixture, so handles and slots never
 * carry over.
 */
#include <gtest/gtest.h>

#include "Runtime/Navigation/MeshLibrary/PathQueue.h"
#include "Tests/Runtime/Navigation/MeshLibrary/NavTestMeshes.h"

using namespace NavTestMeshes;

namespace { namespace ORVEX_FILE_ID {

struct QueueFixture : MeshFixture {
    // The base constructor runs first, so the mesh exists before the queue is bound to it. gtest's
    // ASSERT macros return from the function and cannot be used in a constructor, hence
    // EXPECT_TRUE.
    explicit QueueFixture(int maxPath = 256) : MeshFixture(wallGapLayout()) { EXPECT_TRUE(queue.initQueue(maxPath, 4096, mesh)); }
    PathQueueHandle request(const Vector3f& from, const Vector3f& to) { return queue.requestPath(polyAt(from), polyAt(to), from, to, filter); }
    PathQueue queue;
};

const Vector3f kStart(2.5f, 0, 2.5f), kGoal(2.5f, 0, 17.5f);

TEST(PathQueue, HoldsEightRequests) {
    QueueFixture f;
    PathQueueHandle handles[8];
    for (PathQueueHandle& handle : handles) {
        handle = f.request(kStart, kGoal);
        EXPECT_NE(handle, 0u);
    }
    EXPECT_EQ(handles[1], handles[0] + 1);
    // All eight slots are taken and no update has run, so the ninth request gets 0, the value that
    // stands for no handle.
    EXPECT_EQ(f.request(kStart, kGoal), 0u);
    EXPECT_EQ(f.queue.requestStatus(handles[3]), 0u);  // not started
    EXPECT_EQ(f.queue.requestStatus(12345), kNavFailed);
}

TEST(PathQueue, UncollectedResultsAreDroppedAfterThreeUpdates) {
    QueueFixture f;
    const PathQueueHandle handle = f.request(kStart, kGoal);
    f.queue.updateQueue(1000);
    EXPECT_TRUE(NavStatusSucceeded(f.queue.requestStatus(handle)));
    // The update that finished the search does not count towards the three: the second and third
    // keep the result, the fourth drops it.
    f.queue.updateQueue(1000);
    f.queue.updateQueue(1000);
    EXPECT_TRUE(NavStatusSucceeded(f.queue.requestStatus(handle)));
    f.queue.updateQueue(1000);
    EXPECT_EQ(f.queue.requestStatus(handle), kNavFailed);
    NavPolyRef path[8];
    int count = 0;
    EXPECT_EQ(f.queue.takeResult(handle, path, &count, nullptr, 8), kNavFailed);
}

TEST(PathQueue, BudgetSpentOnTheFirstSearchMakesTheSecondWait) {
    QueueFixture f;
    const PathQueueHandle first = f.request(kStart, kGoal);
    const PathQueueHandle second = f.request(Vector3f(17.5f, 0, 2.5f), Vector3f(17.5f, 0, 17.5f));
    // A budget of 3 runs out inside the first search, so the second is not even started.
    f.queue.updateQueue(3);
    EXPECT_EQ(f.queue.requestStatus(first), kNavInProgress);
    EXPECT_EQ(f.queue.requestStatus(second), 0u);
    // Stopping as soon as the second succeeds matters, since further updates would drop the first
    // result, still uncollected.
    for (int i = 0; i < 20 && !NavStatusSucceeded(f.queue.requestStatus(second)); ++i) f.queue.updateQueue(10);
    EXPECT_TRUE(NavStatusSucceeded(f.queue.requestStatus(first)));
    EXPECT_TRUE(NavStatusSucceeded(f.queue.requestStatus(second)));

    NavPolyRef path[64];
    int count = 0;
    uint32_t stamp = 0;
    EXPECT_EQ(f.queue.takeResult(first, path, &count, &stamp, 64), kNavSucceeded);
    EXPECT_EQ(path[0], f.polyAt(kStart));
    EXPECT_EQ(path[count - 1], f.polyAt(kGoal));
    EXPECT_EQ(stamp, f.mesh->modificationCount());
    // Invalidating a finished request keeps its path; only the stamp, now 0, tells the caller that
    // it is stale.
    f.queue.invalidateRequest(second);
    EXPECT_EQ(f.queue.takeResult(second, path, &count, &stamp, 64), kNavSucceeded);
    EXPECT_EQ(stamp, 0u);
}

TEST(PathQueue, ARequestInvalidatedBeforeItsSearchBeganComesBackStale) {
    QueueFixture f;
    const PathQueueHandle first = f.request(kStart, kGoal);
    const PathQueueHandle waiting = f.request(Vector3f(17.5f, 0, 2.5f), Vector3f(17.5f, 0, 17.5f));
    f.queue.updateQueue(3);
    ASSERT_EQ(f.queue.requestStatus(waiting), 0u);
    f.queue.invalidateRequest(waiting);
    for (int i = 0; i < 20 && !NavStatusSucceeded(f.queue.requestStatus(waiting)); ++i) f.queue.updateQueue(10);
    NavPolyRef path[64];
    int count = 0;
    // Starts at 1 so that the 0 expected below must have been written by takeResult.
    uint32_t stamp = 1;
    EXPECT_EQ(f.queue.takeResult(waiting, path, &count, &stamp, 64), kNavSucceeded);
    EXPECT_EQ(stamp, 0u);
    EXPECT_EQ(f.queue.takeResult(first, path, &count, &stamp, 64), kNavSucceeded);
    EXPECT_EQ(stamp, f.mesh->modificationCount());
}

TEST(PathQueue, LongPathsComeBackTruncated) {
    // The queue's limit of 3 polygons does the cutting, as the buffer below has room for 8.
    QueueFixture f(3);
    const PathQueueHandle handle = f.request(kStart, kGoal);
    f.queue.updateQueue(1000);
    const NavStatus status = f.queue.requestStatus(handle);
    EXPECT_TRUE(NavStatusSucceeded(status));
    EXPECT_TRUE(NavStatusHas(status, kNavResultTruncated));
    NavPolyRef path[8];
    int count = 0;
    f.queue.takeResult(handle, path, &count, nullptr, 8);
    EXPECT_EQ(count, 3);
}

}}  // namespace ::ORVEX_FILE_ID
