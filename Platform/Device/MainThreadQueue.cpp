/*
 * Carries work from any thread to the main thread, with one mutex guarding both the tasks and the
 * settlers.
 */
#include "Platform/Device/MainThreadQueue.h"

void MainThreadQueue::Post(std::function<void()> task) {
    Mutex::AutoLock lock(m_Mutex);
    m_Tasks.push_back(std::move(task));
}

void MainThreadQueue::AddSettler(std::function<void()> waitUntilIdle) {
    Mutex::AutoLock lock(m_Mutex);
    m_Settlers.push_back(std::move(waitUntilIdle));
}

size_t MainThreadQueue::Drain() {
    std::vector<std::function<void()>> settlers, tasks;
    {
        Mutex::AutoLock lock(m_Mutex);
        settlers = m_Settlers;
    }
    // Runs unlocked, since a worker may have to call Post, which takes the mutex, before it can
    // finish; what it posts here still makes this drain.
    for (std::function<void()>& settle : settlers) settle();
    {
        Mutex::AutoLock lock(m_Mutex);
        tasks.swap(m_Tasks);
    }
    for (std::function<void()>& task : tasks) task();
    return tasks.size();
}

size_t MainThreadQueue::Pending() {
    Mutex::AutoLock lock(m_Mutex);
    return m_Tasks.size();
}

MainThreadQueue& GetMainThreadQueue() {
    static MainThreadQueue queue;
    return queue;
}
