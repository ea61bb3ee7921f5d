/*
 * Keeps observers in the order they registered and calls the matching ones directly from Post,
 * before it returns.
 */
#include "Platform/Device/NotificationCenter.h"

#include <algorithm>

uint64_t NotificationCenter::AddObserver(const std::string& name, NotificationCallback callback) {
    // Tokens only count up and are not reused, so removing with an old token cannot hit a newer
    // observer.
    const uint64_t token = m_NextToken++;
    m_Observers.push_back({token, name, std::move(callback)});
    return token;
}

void NotificationCenter::RemoveObserver(uint64_t token) {
    m_Observers.erase(std::remove_if(m_Observers.begin(), m_Observers.end(),
                                     [token](const Observer& o) { return o.token == token; }),
                      m_Observers.end());
}

void NotificationCenter::Post(const std::string& name, const void* object) {
    // Tokens rise with insertion, so a snapshot bound marks observers added meanwhile.
    const uint64_t bound = m_NextToken;
    std::vector<uint64_t> tokens;
    for (const Observer& o : m_Observers) {
        if (o.token < bound && (o.name.empty() || o.name == name)) tokens.push_back(o.token);
    }
    // Each observer is looked up again because a callback may change the vector. If 1, 2 and 3
    // match and 1 removes 2, the search for 2 fails and 3 is called next.
    for (uint64_t token : tokens) {
        auto it = std::find_if(m_Observers.begin(), m_Observers.end(), [token](const Observer& o) { return o.token == token; });
        if (it == m_Observers.end()) continue;
        NotificationCallback callback = it->callback;  // the observer may remove itself
        callback(name, object);
    }
}

NotificationCenter& GetNotificationCenter() {
    static NotificationCenter center;
    return center;
}
