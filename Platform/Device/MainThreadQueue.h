// Tasks for the main thread ("perform after 0", main-queue hops), drained once per tick.
#pragma once
#include <functional>
#include <vector>

#include "Runtime/Core/Platform/Mutex.h"

class MainThreadQueue {
public:
    // Any thread may post.
    void Post(std::function<void()> task);

    // A worker that posts results for the main thread gives a function that returns once it has
    // finished what it was asked: each drain first waits for every worker, so the tick a result
    // arrives on never follows a thread's timing.
    void AddSettler(std::function<void()> waitUntilIdle);

    // Main thread: settles the workers, then runs the tasks posted before the call, in order;
    // tasks they post wait for the next drain. Returns how many ran.
    size_t Drain();
    size_t Pending();

private:
    Mutex m_Mutex;
    std::vector<std::function<void()>> m_Tasks;
    std::vector<std::function<void()>> m_Settlers;
};

MainThreadQueue& GetMainThreadQueue();
