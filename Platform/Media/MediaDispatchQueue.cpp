/*
 * Callers append tasks under a mutex and one worker thread takes them from the front. Two running
 * counts, queued and done, let a caller wait for its point in the order, and one condition
 * variable signals both new work and finished work.
 */
#include "Platform/Media/MediaDispatchQueue.h"

namespace { namespace ORVEX_FILE_ID {

thread_local const std::string* t_CurrentQueueName = nullptr;

}}  // namespace ::ORVEX_FILE_ID

// The worker is declared last in the class, so the members Run uses are built before the thread
// starts.
MediaDispatchQueue::MediaDispatchQueue(std::string name) : m_Name(std::move(name)), m_Worker([this] { Run(); }) {}

MediaDispatchQueue::~MediaDispatchQueue() {
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Quit = true;
    }
    m_Changed.notify_all();
    m_Worker.join();
}

void MediaDispatchQueue::Async(std::function<void()> task) {
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Tasks.push_back(std::move(task));
        ++m_Queued;
    }
    m_Changed.notify_all();
}

void MediaDispatchQueue::WaitUntilIdle() {
    std::unique_lock<std::mutex> lock(m_Mutex);
    // Fixed at entry, so tasks added during the wait do not prolong it: with 5 queued and 3 done,
    // it returns at 5 done.
    const uint64_t target = m_Queued;
    m_Changed.wait(lock, [&] { return m_Done >= target; });
}

const std::string& MediaDispatchQueue::CurrentQueueName() {
    static const std::string none;
    return ORVEX_FILE_ID::t_CurrentQueueName != nullptr ? *ORVEX_FILE_ID::t_CurrentQueueName : none;
}

void MediaDispatchQueue::Run() {
    ORVEX_FILE_ID::t_CurrentQueueName = &m_Name;
    std::unique_lock<std::mutex> lock(m_Mutex);
    for (;;) {
        m_Changed.wait(lock, [&] { return m_Quit || !m_Tasks.empty(); });
        // Quitting alone does not end the loop; the remaining tasks run first.
        if (m_Tasks.empty()) return;
        std::function<void()> task = std::move(m_Tasks.front());
        m_Tasks.pop_front();
        // Unlocked while the task runs, so that it can call Async on this queue.
        lock.unlock();
        task();
        lock.lock();
        ++m_Done;
        m_Changed.notify_all();
    }
}
