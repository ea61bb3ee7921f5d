// A serial queue: tasks run one after another, in the order queued, on a worker thread of the
// queue's own.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

class MediaDispatchQueue {
public:
    explicit MediaDispatchQueue(std::string name);
    // Runs what is still queued, then ends the worker.
    ~MediaDispatchQueue();
    MediaDispatchQueue(const MediaDispatchQueue&) = delete;
    MediaDispatchQueue& operator=(const MediaDispatchQueue&) = delete;

    const std::string& Name() const { return m_Name; }
    void Async(std::function<void()> task);
    // Returns once every task queued before the call has run; never call it from a task.
    void WaitUntilIdle();
    // The name of the queue whose task the calling thread runs; empty elsewhere.
    static const std::string& CurrentQueueName();

private:
    void Run();

    std::string m_Name;
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::deque<std::function<void()>> m_Tasks;
    uint64_t m_Queued = 0;
    uint64_t m_Done = 0;
    bool m_Quit = false;
    std::thread m_Worker;
};
