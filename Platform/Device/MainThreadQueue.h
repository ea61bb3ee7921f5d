// Tasks for the main thread ("perform after 0", main-queue hops), drained once per tick.
#pragma once
#include <functional>
#include <vector>

#include "Runtime/Core/Platform/Mutex.h"

class MainThreadQueue {
public:
    // Any thread may post.
    void Post(std::function<void()> task);

    // Main thread: runs the tasks posted before the call, in order; tasks they post wait for
    // the next drain. Returns how many ran.
    size_t Drain();
    size_t Pending();

private:
    Mutex m_Mutex;
    std::vector<std::function<void()>> m_Tasks;
};

MainThreadQueue& GetMainThreadQueue();
