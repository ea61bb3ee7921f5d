/*
 * Runs HTTP requests on libcurl and turns what happens into events queued on HttpRequestState.
 * Start registers the state with the request queue, checks the URL and headers, configures an easy
 * handle and attaches it; a refusal becomes a queued failure, not a null result. During the
 * transfer the curl callbacks parse header blocks, collect the body and report upload progress,
 * and Complete adds the closing events. Flags on the state tell Complete why a callback stopped
 * curl, because the result code alone would show an error. The callbacks hold the state's address,
 * so it has to stay in place until the handle is gone.
 */
#include "Platform/Http/HttpRequest.h"

#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

#include <algorithm>
#include <cstring>
#include <strings.h>

#include "Platform/Http/HttpRequestQueue.h"
#include "Platform/Http/HttpRequestState.h"
#include "Platform/Http/HttpSettings.h"

namespace { namespace ORVEX_FILE_ID {

// The explicit length of 3 takes in the NUL, at which a plain literal would end. A line break
// inside a header would begin another header line.
bool HasControlBytes(const std::string& text) { return text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos; }

// The URL as an error names it: a user and password before the host stay out of the log.
std::string UrlWithoutCredentials(const std::string& url) {
    const size_t scheme = url.find("://");
    const size_t start = scheme == std::string::npos ? 0 : scheme + 3;
    const size_t end = std::min(url.find_first_of("/?#", start), url.size());
    const size_t at = url.rfind('@', end == 0 ? 0 : end - 1);
    if (at == std::string::npos || at < start) return url;
    return url.substr(0, start) + "***" + url.substr(at);
}

// The length test comes first, so a longer name that merely begins with the wanted one does not
// match; case is ignored, as HTTP requires.
bool IsHeader(const std::string& line, size_t colon, const char* name) {
    return colon == std::strlen(name) && strncasecmp(line.c_str(), name, colon) == 0;
}

// The status code of a status line "HTTP/x.y 200 OK".
int ParseStatus(const std::string& line) {
    const size_t blank = line.find(' ');
    if (blank == std::string::npos) return 0;
    int status = 0;
    // Reads at most three digits after the first blank: "HTTP/1.1 200 OK" gives 200 and "HTTP/2
    // 204" gives 204. A line without a blank or digits gives 0.
    for (size_t i = blank + 1; i < line.size() && i < blank + 4 && line[i] >= '0' && line[i] <= '9'; ++i)
        status = status * 10 + (line[i] - '0');
    return status;
}

bool IsFollowedRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

std::string MaximumSizeError(uint64_t maximum) {
    return "The response is larger than the maximum of " + std::to_string(maximum) + " bytes.";
}

// The end of a header block decides what the block was: an interim response, a redirect that
// curl follows, a challenge, or the response itself. False stops the transfer.
bool EndHeaderBlock(HttpRequestState& state) {
    const int status = state.response.status;
    if (status < 200) return true;
    // A redirect status without a Location leads nowhere, so it falls through and is delivered as
    // the response.
    if (IsFollowedRedirect(status) && state.hasLocation) return true;
    // The challenge is noted before the transfer is stopped, so that Complete reports a challenge
    // instead of curl's abort error. A 401 without a challenge header is an ordinary response.
    if (status == 401 && state.hasChallenge) {
        state.challengePending = true;
        return false;
    }
    // The chunked encoding overrides any Content-Length, so the length counts as unknown, which is
    // 0 here.
    if (state.chunked) state.response.expectedLength = 0;
    HttpEvent event{HttpEvent::kResponse, state.response, {}, 0, 0, {}};
    state.events.push_back(std::move(event));
    state.responseQueued = true;
    const uint64_t maximum = GetHttpSettings().maximumBodyBytes;
    // The response event is already queued, so the listener gets the status and headers before the
    // failure. An unknown length of 0 passes and is checked by OnBody as bytes arrive.
    if (state.response.expectedLength > maximum) {
        state.QueueFailure(MaximumSizeError(maximum));
        return false;
    }
    return true;
}

bool ReadHeaderLine(HttpRequestState& state, std::string line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (line.compare(0, 5, "HTTP/") == 0) {
        // Each status line starts a new block, so headers of an interim or redirect response do
        // not mix with those of the next one.
        state.response = HttpResponse{ParseStatus(line), 0, {}};
        state.hasLocation = state.hasChallenge = state.chunked = false;
        return true;
    }
    if (line.empty()) return EndHeaderBlock(state);
    const size_t colon = line.find(':');
    if (colon == std::string::npos) return true;
    size_t value = colon + 1;
    while (value < line.size() && (line[value] == ' ' || line[value] == '\t')) ++value;
    // Headers are kept in one uniform shape: "Content-Length:   42\r\n" is stored as
    // "Content-Length: 42\n".
    state.response.headerText += line.substr(0, colon) + ": " + line.substr(value) + "\n";
    if (IsHeader(line, colon, "content-length")) {
        const long long length = std::strtoll(line.c_str() + value, nullptr, 10);
        // A negative or unreadable length becomes 0, that is, unknown; the cast would otherwise
        // turn -1 into a huge size and fail the request.
        state.response.expectedLength = length > 0 ? static_cast<uint64_t>(length) : 0;
    } else if (IsHeader(line, colon, "transfer-encoding")) {
        if (strcasestr(line.c_str() + value, "chunked") != nullptr) state.chunked = true;
    } else if (IsHeader(line, colon, "location")) {
        state.hasLocation = true;
    } else if (IsHeader(line, colon, "www-authenticate")) {
        state.hasChallenge = true;
        // A server may send several challenge headers; one that begins with Digest is enough, and
        // the others do not clear the flag.
        if (strncasecmp(line.c_str() + value, "Digest", 6) == 0) state.offersDigest = true;
    }
    return true;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) noexcept {
    try {
        auto& state = *static_cast<HttpRequestState*>(user);
        // The data has no terminating NUL, so the string is built with its length. Returning
        // anything but the full count makes curl abort the transfer.
        return ReadHeaderLine(state, std::string(data, size * count)) ? size * count : 0;
    } catch (...) {
        return 0;
    }
}

size_t OnBody(char* data, size_t size, size_t count, void* user) noexcept {
    try {
        auto& state = *static_cast<HttpRequestState*>(user);
        const size_t length = size * count;
        // The body of an interim or redirect response is not the download.
        if (!state.responseQueued || length == 0) return length;
        const uint64_t maximum = GetHttpSettings().maximumBodyBytes;
        state.received += length;
        // A body of exactly the maximum passes: with a limit of 1000, pieces of 600 and 400 are
        // kept and one more byte fails. The piece that goes over is not queued.
        if (state.received > maximum) {
            state.QueueFailure(MaximumSizeError(maximum));
            return 0;
        }
        // Consecutive pieces grow one data event while it is still last in the queue, so many
        // small reads do not become as many events.
        if (state.events.empty() || state.events.back().kind != HttpEvent::kData) state.Queue(HttpEvent::kData);
        std::vector<uint8_t>& bytes = state.events.back().bytes;
        bytes.insert(bytes.end(), reinterpret_cast<const uint8_t*>(data), reinterpret_cast<const uint8_t*>(data) + length);
        return length;
    } catch (...) {
        return 0;
    }
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t uploadTotal, curl_off_t uploaded) noexcept {
    try {
        auto& state = *static_cast<HttpRequestState*>(user);
        // curl calls this repeatedly even when nothing moved, so an event is queued only when the
        // sent count changes. Without an upload the total is 0 and nothing is queued.
        if (uploadTotal > 0 && static_cast<uint64_t>(uploaded) != state.lastSent) {
            state.lastSent = static_cast<uint64_t>(uploaded);
            state.Queue(HttpEvent::kUploadProgress);
            state.events.back().sent = state.lastSent;
            state.events.back().total = static_cast<uint64_t>(uploadTotal);
        }
        return 0;
    } catch (...) {
        return 1;
    }
}

// curl follows a Location on any 3xx status; only the redirect statuses are followed, and the
// request after any other response never goes out.
int BeforeRequest(void* user, char*, char*, int, int) noexcept {
    auto& state = *static_cast<HttpRequestState*>(user);
    if (!state.responseQueued) return CURL_PREREQFUNC_OK;
    // Complete reads this flag to treat the abort as a normal end, because the response was
    // already queued.
    state.endedAtResponse = true;
    return CURL_PREREQFUNC_ABORT;
}

int VerifyPeer(X509_STORE_CTX* context, void* user) noexcept {
    try {
        auto& state = *static_cast<HttpRequestState*>(user);
        const bool passes = X509_verify_cert(context) == 1;
        // OpenSSL's chain check runs first and its outcome goes to the listener, whose answer is
        // what the handshake gets. An exception refuses the peer.
        return state.listener->OnHttpServerTrust(passes) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

CURLcode OnSslContext(CURL*, void* context, void* user) noexcept {
    // The callback replaces OpenSSL's own verification step, which is why VerifyPeer has to call
    // X509_verify_cert itself.
    SSL_CTX_set_cert_verify_callback(static_cast<SSL_CTX*>(context), &VerifyPeer, user);
    return CURLE_OK;
}

// An empty reason when the request may go out, else why it may not.
std::string CheckHeaders(const HttpHeaders& headers) {
    for (const auto& [name, value] : headers)
        if (name.empty() || HasControlBytes(name) || HasControlBytes(value) || name.find(':') != std::string::npos)
            return "The request header \"" + name.substr(0, name.find_first_of(std::string("\r\n\0", 3))) +
                   "\" holds a character that a header cannot carry.";
    return {};
}

bool HasHeader(const HttpHeaders& headers, const char* name) {
    return std::any_of(headers.begin(), headers.end(),
                       [&](const auto& header) { return strcasecmp(header.first.c_str(), name) == 0; });
}

curl_slist* BuildHeaderList(const HttpRequestDesc& desc) {
    curl_slist* list = nullptr;
    for (const auto& [name, value] : desc.headers) {
        // curl counts the body itself.
        if (strcasecmp(name.c_str(), "Content-Length") == 0) continue;
        // In curl's header list "Name;" sends a header with an empty value, while "Name:" removes
        // the header. curl copies each line, so the local string may go.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        list = curl_slist_append(list, line.c_str());
    }
    if (desc.method == "POST") {
        // Neither a content type nor a wait for "100 Continue" that the caller did not ask for.
        if (!HasHeader(desc.headers, "Content-Type")) list = curl_slist_append(list, "Content-Type:");
        list = curl_slist_append(list, "Expect:");
    }
    return list;
}

// A request that may go to the server twice without harm. curl sends a request again on a new
// connection when a pooled one dies before any reply, so any other request (a purchase, a score
// post) takes a new connection, on which a lost reply is a failure.
bool IsResendable(const std::string& method) { return method == "GET" || method == "HEAD"; }

void Configure(HttpRequestState& state) {
    const HttpSettings& settings = GetHttpSettings();
    CURL* easy = state.easy;
    curl_easy_setopt(easy, CURLOPT_URL, state.desc.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 20L);
    // Keeps curl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, settings.connectTimeoutSeconds);
    if (!IsResendable(state.desc.method)) curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
    if (settings.stallTimeoutSeconds > 0) {
        // Together with the time below, this fails a transfer that averages under 1 byte per
        // second for that many seconds. A setting of 0 leaves the stall check off.
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, settings.stallTimeoutSeconds);
    }
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &state);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &state);
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &OnSslContext);
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, &state);
    curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, &BeforeRequest);
    curl_easy_setopt(easy, CURLOPT_PREREQDATA, &state);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &state);
    // curl leaves progress reports off by default, and OnProgress would not be called without
    // this.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, state.errorText);
    // Lets code that holds only the easy handle get back to the state.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &state);
    state.headerList = BuildHeaderList(state.desc);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, state.headerList);
    if (state.desc.method == "POST") {
        // An empty vector may give a null pointer, and with null post fields curl would ask a read
        // callback for the body.
        static const char kNoBody[] = "";
        // The size is given explicitly because a body may contain zero bytes. curl does not copy
        // the data behind CURLOPT_POSTFIELDS, so desc.body must stay unchanged until the transfer
        // ends.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(state.desc.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS,
                         state.desc.body.empty() ? kNoBody : reinterpret_cast<const char*>(state.desc.body.data()));
    }
}

}}  // namespace ::ORVEX_FILE_ID

// Clears what one transfer learned, ready for another on the same state; the description, the
// handle and the events already queued stay.
void HttpRequestState::ResetAttempt() {
    response = HttpResponse{};
    hasLocation = hasChallenge = chunked = offersDigest = false;
    responseQueued = challengePending = stopped = endedAtResponse = false;
    received = lastSent = 0;
    errorText[0] = 0;
}

void HttpRequestState::QueueFailure(const std::string& error) {
    // Marks the failure as reported, so that Complete does not add a second one when curl ends
    // with an error.
    stopped = true;
    Queue(HttpEvent::kFailure);
    events.back().error = error;
}

void HttpRequestState::Complete(CURLcode result) {
    // The order matters: a challenge or a queued failure also makes curl return an error, so both
    // are tested before the result.
    if (challengePending) {
        Queue(HttpEvent::kChallenge);
    } else if (stopped) {
        // Its failure is queued already.
    } else if (result == CURLE_OK || endedAtResponse) {
        // No response was queued if, for example, the last header block was an interim one; the
        // listener still gets a response before the finish.
        if (!responseQueued) events.push_back(HttpEvent{HttpEvent::kResponse, response, {}, 0, 0, {}});
        Queue(HttpEvent::kFinished);
    } else {
        // The error buffer usually says more than the generic text, but curl may leave it empty.
        QueueFailure(errorText[0] != 0 ? std::string(errorText) : std::string(curl_easy_strerror(result)));
    }
}

bool HttpRequest::SplitCredentials(const std::string& url, UrlParts& parts) {
    CURLU* handle = curl_url();
    if (handle == nullptr) return false;
    bool ok = curl_url_set(handle, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK;
    parts.malformed = !ok;
    char* part = nullptr;
    if (ok && curl_url_get(handle, CURLUPART_SCHEME, &part, 0) == CURLUE_OK) {
        parts.scheme = part;
        std::transform(parts.scheme.begin(), parts.scheme.end(), parts.scheme.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        curl_free(part);
    }
    ok = ok && (parts.scheme == "http" || parts.scheme == "https");
    parts.user.clear();
    parts.password.clear();
    if (ok && curl_url_get(handle, CURLUPART_USER, &part, CURLU_URLDECODE) == CURLUE_OK) {
        parts.user = part;
        curl_free(part);
    }
    if (ok && curl_url_get(handle, CURLUPART_PASSWORD, &part, CURLU_URLDECODE) == CURLUE_OK) {
        parts.password = part;
        curl_free(part);
    }
    if (ok && (!parts.user.empty() || !parts.password.empty())) {
        curl_url_set(handle, CURLUPART_USER, nullptr, 0);
        curl_url_set(handle, CURLUPART_PASSWORD, nullptr, 0);
        ok = curl_url_get(handle, CURLUPART_URL, &part, 0) == CURLUE_OK;
        if (ok) {
            parts.url = part;
            curl_free(part);
        }
    } else {
        // Without credentials the caller's text is kept as it is and not rebuilt by curl.
        parts.url = url;
    }
    curl_url_cleanup(handle);
    return ok;
}

std::unique_ptr<HttpRequest> HttpRequest::Start(const HttpRequestDesc& desc, HttpRequestListener& listener) {
    using namespace ORVEX_FILE_ID;
    std::unique_ptr<HttpRequest> request(new HttpRequest());
    request->m_State = std::make_unique<HttpRequestState>();
    HttpRequestState& state = *request->m_State;
    state.listener = &listener;
    state.desc = desc;
    // Registered before the checks, so that a request refused below still has its failure event in
    // a state the queue knows.
    HttpRequestQueue::Get().Add(state);
    UrlParts parts;
    if (!SplitCredentials(desc.url, parts)) {
        state.QueueFailure(parts.malformed ? "The URL is malformed: " + ORVEX_FILE_ID::UrlWithoutCredentials(desc.url)
                                           : "Only http and https URLs can be requested: " + desc.url.substr(0, desc.url.find(':')));
        return request;
    }
    if (const std::string refused = CheckHeaders(desc.headers); !refused.empty()) {
        state.QueueFailure(refused);
        return request;
    }
    // From here on curl sees only the URL without user and password.
    state.desc.url = parts.url;
    state.easy = curl_easy_init();
    if (state.easy == nullptr) {
        state.QueueFailure("The request could not be created.");
        return request;
    }
    Configure(state);
    // Attached last, when the options are complete.
    HttpRequestQueue::Get().Attach(state);
    return request;
}

HttpRequest::~HttpRequest() {
    // The handle leaves the queue before it is cleaned up, and the header list is freed after the
    // handle that refers to it.
    Cancel();
    HttpRequestQueue::Get().Remove(*m_State);
    if (m_State->easy != nullptr) curl_easy_cleanup(m_State->easy);
    curl_slist_free_all(m_State->headerList);
}

void HttpRequest::Cancel() {
    HttpRequestQueue::Get().Detach(*m_State);
    // Events not yet delivered are dropped after the detach, so a cancelled request has nothing
    // left to report.
    m_State->events.clear();
    m_State->cancelled = true;
}

bool HttpRequest::IsRunning() const { return !m_State->cancelled && !m_State->ended; }

void PollHttpRequests() { HttpRequestQueue::Get().Poll(); }

bool HasRunningHttpRequests() { return HttpRequestQueue::Get().HasRunning(); }
