// The one curl multi handle that carries every running request.
#pragma once
#include <vector>

struct HttpRequestState;

class HttpRequestQueue {
public:
    static HttpRequestQueue& Get();
    HttpRequestQueue(const HttpRequestQueue&) = delete;
    HttpRequestQueue& operator=(const HttpRequestQueue&) = delete;

    void Add(HttpRequestState& state);
    // Takes the request's transfer off the handle; its slot empties.
    void Remove(HttpRequestState& state);
    // Starts or restarts the transfer of a listed request.
    void Attach(HttpRequestState& state);
    void Detach(HttpRequestState& state);
    void Poll();
    bool HasRunning() const;

private:
    HttpRequestQueue();
    void CollectCompletions();
    void Deliver();

    void* m_Multi = nullptr;
    std::vector<HttpRequestState*> m_Requests;
    bool m_HasEmptySlots = false;
};
