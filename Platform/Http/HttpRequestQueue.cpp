#include "Platform/Http/HttpRequestQueue.h"

#include <algorithm>

#include "Platform/Http/HttpRequestState.h"

namespace { namespace ORVEX_FILE_ID {

CURLM* Multi(void* handle) { return static_cast<CURLM*>(handle); }

// Delivers one event; false when the request ended with it.
bool DeliverEvent(HttpRequestState& state, HttpEvent& event) {
    HttpRequestListener& listener = *state.listener;
    switch (event.kind) {
    case HttpEvent::kResponse: listener.OnHttpResponse(event.response); return true;
    case HttpEvent::kData: listener.OnHttpData(event.bytes.data(), event.bytes.size()); return true;
    case HttpEvent::kUploadProgress: listener.OnHttpUploadProgress(event.sent, event.total); return true;
    case HttpEvent::kChallenge: return true;
    case HttpEvent::kFailure:
        state.ended = true;
        listener.OnHttpFailure(event.error);
        return false;
    case HttpEvent::kFinished:
        state.ended = true;
        listener.OnHttpFinished();
        return false;
    }
    return false;
}

}}  // namespace ::ORVEX_FILE_ID

// Never destroyed: downloads may still be let go while the process ends.
HttpRequestQueue& HttpRequestQueue::Get() {
    static HttpRequestQueue* const queue = new HttpRequestQueue();
    return *queue;
}

HttpRequestQueue::HttpRequestQueue() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_Multi = curl_multi_init();
}

void HttpRequestQueue::Add(HttpRequestState& state) { m_Requests.push_back(&state); }

void HttpRequestQueue::Remove(HttpRequestState& state) {
    Detach(state);
    auto found = std::find(m_Requests.begin(), m_Requests.end(), &state);
    if (found == m_Requests.end()) return;
    *found = nullptr;
    m_HasEmptySlots = true;
}

void HttpRequestQueue::Attach(HttpRequestState& state) {
    if (state.attached || state.easy == nullptr) return;
    state.ResetAttempt();
    state.attached = curl_multi_add_handle(ORVEX_FILE_ID::Multi(m_Multi), state.easy) == CURLM_OK;
    if (!state.attached) state.QueueFailure("The request could not be started.");
}

void HttpRequestQueue::Detach(HttpRequestState& state) {
    if (!state.attached) return;
    curl_multi_remove_handle(ORVEX_FILE_ID::Multi(m_Multi), state.easy);
    state.attached = false;
}

void HttpRequestQueue::Poll() {
    int running = 0;
    curl_multi_perform(ORVEX_FILE_ID::Multi(m_Multi), &running);
    CollectCompletions();
    Deliver();
    if (m_HasEmptySlots) {
        m_Requests.erase(std::remove(m_Requests.begin(), m_Requests.end(), nullptr), m_Requests.end());
        m_HasEmptySlots = false;
    }
}

void HttpRequestQueue::CollectCompletions() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(ORVEX_FILE_ID::Multi(m_Multi), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        HttpRequestState* state = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &state);
        const CURLcode result = message->data.result;
        if (state == nullptr) continue;
        Detach(*state);
        state->Complete(result);
    }
}

// A listener may start, cancel or destroy requests from its events: slots are read by index,
// and a request is looked at again after every event.
void HttpRequestQueue::Deliver() {
    using namespace ORVEX_FILE_ID;
    for (size_t i = 0; i < m_Requests.size(); ++i) {
        HttpRequestState* state = m_Requests[i];
        if (state == nullptr || state->events.empty()) continue;
        std::vector<HttpEvent> events;
        events.swap(state->events);
        for (HttpEvent& event : events) {
            if (event.kind == HttpEvent::kChallenge) {
                std::string user, password;
                const int challenge = state->challenges++;
                if (state->listener->OnHttpChallenge(challenge, user, password)) {
                    if (m_Requests[i] != state || state->cancelled) break;
                    // curl keeps the Digest nonce of the challenge it read, so the next request answers it.
                    const unsigned long method = state->offersDigest ? CURLAUTH_DIGEST : CURLAUTH_BASIC;
                    curl_easy_setopt(state->easy, CURLOPT_HTTPAUTH, static_cast<long>(method));
                    state->user = user;
                    state->password = password;
                    curl_easy_setopt(state->easy, CURLOPT_USERNAME, state->user.c_str());
                    curl_easy_setopt(state->easy, CURLOPT_PASSWORD, state->password.c_str());
                    Attach(*state);
                    break;
                }
                if (m_Requests[i] != state || state->cancelled) break;
                event.kind = HttpEvent::kFailure;
                event.error = "The server asked for credentials, and none were given.";
            }
            if (!DeliverEvent(*state, event) || m_Requests[i] != state || state->cancelled) break;
        }
    }
}

bool HttpRequestQueue::HasRunning() const {
    return std::any_of(m_Requests.begin(), m_Requests.end(),
                       [](const HttpRequestState* state) { return state != nullptr && !state->cancelled && !state->ended; });
}
