// What a request keeps between polls: its transfer, the response being read and the events that
// wait for the next delivery. Shared by the request and the queue only.
#pragma once
#include <curl/curl.h>

#include <string>
#include <vector>

#include "Platform/Http/HttpRequest.h"

struct HttpEvent {
    enum Kind { kResponse, kData, kUploadProgress, kChallenge, kFailure, kFinished };
    Kind kind;
    HttpResponse response;
    std::vector<uint8_t> bytes;
    uint64_t sent = 0;
    uint64_t total = 0;
    std::string error;
};

struct HttpRequestState {
    HttpRequestListener* listener = nullptr;
    HttpRequestDesc desc;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    bool attached = false;
    bool cancelled = false;
    // The last event (failure or end) was delivered.
    bool ended = false;
    int challenges = 0;
    std::string user;
    std::string password;

    // The response of the current attempt.
    HttpResponse response;
    bool hasLocation = false;
    bool hasChallenge = false;
    // The body comes in chunks: a Content-Length beside them does not measure it.
    bool chunked = false;
    // The challenge offers Digest, which the credentials then answer in place of Basic.
    bool offersDigest = false;
    bool responseQueued = false;
    bool challengePending = false;
    // The transfer was stopped on purpose; its failure is queued already.
    bool stopped = false;
    // curl went on to a Location that the response carried but that is no redirect to follow:
    // the response already reported is the request's whole answer.
    bool endedAtResponse = false;
    uint64_t received = 0;
    uint64_t lastSent = 0;
    char errorText[CURL_ERROR_SIZE] = {};

    std::vector<HttpEvent> events;

    void ResetAttempt();
    void Queue(HttpEvent::Kind kind) { events.push_back(HttpEvent{kind, {}, {}, 0, 0, {}}); }
    void QueueFailure(const std::string& error);
    // Called by the queue when curl ends the transfer.
    void Complete(CURLcode result);
};
