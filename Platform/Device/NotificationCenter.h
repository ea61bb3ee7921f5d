// In-process notification centre: synchronous, main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using NotificationCallback = std::function<void(const std::string& name, const void* object)>;

class NotificationCenter {
public:
    // Observes `name`; an empty name observes every notification. Returns a token for removal.
    uint64_t AddObserver(const std::string& name, NotificationCallback callback);
    void RemoveObserver(uint64_t token);

    // Calls the observers in the order they were added. Observers added during a post are not
    // called for it; observers removed during a post are not called after their removal.
    void Post(const std::string& name, const void* object = nullptr);

private:
    struct Observer {
        uint64_t token;
        std::string name;
        NotificationCallback callback;
    };
    std::vector<Observer> m_Observers;
    uint64_t m_NextToken = 1;
};

NotificationCenter& GetNotificationCenter();
