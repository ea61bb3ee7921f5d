// One HTTP request over http or https. Events reach the listener only from PollHttpRequests on
// the main thread, in order: the response, data, upload progress, then one failure or the end.
// Destroying or cancelling a request stops it at once; no event follows.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequestDesc {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    // Sent when the method is "POST".
    std::vector<uint8_t> body;
};

struct HttpResponse {
    int status = 0;
    // 0 when the server gives no length.
    uint64_t expectedLength = 0;
    // "Name: value\n" per header, in the order they came.
    std::string headerText;
};

class HttpRequestListener {
public:
    virtual void OnHttpResponse(const HttpResponse& response) = 0;
    virtual void OnHttpData(const uint8_t* bytes, size_t length) = 0;
    virtual void OnHttpUploadProgress(uint64_t sent, uint64_t total) = 0;
    // The server asks for credentials; true, with both filled in, answers and sends the request
    // again. `challenge` counts the challenges before this one.
    virtual bool OnHttpChallenge(int challenge, std::string& user, std::string& password) = 0;
    // Asked before an https connection trusts its peer, with what the standard certificate
    // validation says; a peer that validation refuses stays refused.
    virtual bool OnHttpServerTrust(bool passesStandardValidation) { return passesStandardValidation; }
    virtual void OnHttpFailure(const std::string& error) = 0;
    virtual void OnHttpFinished() = 0;

protected:
    ~HttpRequestListener() = default;
};

struct HttpRequestState;

class HttpRequest {
public:
    // Never null: a request that cannot start reports its failure at the next poll.
    static std::unique_ptr<HttpRequest> Start(const HttpRequestDesc& desc, HttpRequestListener& listener);
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    void Cancel();
    // False once finished, failed or cancelled.
    bool IsRunning() const;

    // The URL without user name and password, and those two, decoded. The URL is kept as it
    // was written otherwise (brackets of an IPv6 host, percent-encoding).
    struct UrlParts {
        std::string url;
        std::string user;
        std::string password;
        std::string scheme;  // lower case
        // The URL cannot be read at all (a space in it, say).
        bool malformed = false;
    };
    // False for a URL that is not http or https, or that is malformed.
    static bool SplitCredentials(const std::string& url, UrlParts& parts);

private:
    HttpRequest() = default;
    friend struct HttpRequestState;
    friend class HttpRequestQueue;
    std::unique_ptr<HttpRequestState> m_State;
};

// Main thread, once a tick: moves every running request on and delivers its events.
void PollHttpRequests();
// Whether any request is still running.
bool HasRunningHttpRequests();
