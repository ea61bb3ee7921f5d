/*
 * Carries one download from start to finish: the start functions get a delegate from the class
 * registry, and Start has the configured provider build the request and then launches it with the
 * delegate as listener. The HTTP callbacks gather the body in one buffer and pass progress, errors
 * and completion to the owning iPhoneWWW. The caller owns the returned raw pointer, reads the
 * bytes through the accessor functions and must end with DestroyWWWConnection.
 */
#include "Classes/OrvexWWWConnectionDelegate.h"

#include "Classes/OrvexWWWClassRegistry.h"
#include "Classes/iPhoneWWW.h"
#include "Platform/Http/HttpSettings.h"
#include "Platform/Http/HttpStatusText.h"

namespace { namespace ORVEX_FILE_ID {
constexpr size_t kInitialCapacity = 1024;
}}  // namespace ::ORVEX_FILE_ID

OrvexWWWConnectionDelegate::OrvexWWWConnectionDelegate(const char* url, iPhoneWWW* udata) : m_Udata(udata) {
    HttpRequest::UrlParts parts;
    m_Url = url != nullptr ? url : "";
    // If the split fails, the URL stays as given and the user name stays empty, which makes
    // OnHttpChallenge refuse.
    if (HttpRequest::SplitCredentials(m_Url, parts)) {
        m_Url = parts.url;
        m_Scheme = parts.scheme;
        m_User = parts.user;
        m_Password = parts.password;
    }
}

OrvexWWWConnectionDelegate::~OrvexWWWConnectionDelegate() { Cleanup(); }

void OrvexWWWConnectionDelegate::Start(const char* method, const WWW::RequestHeaders& headers, const uint8_t* body,
                                       size_t length) {
    const OrvexWWWRequestProvider* provider = GetOrvexWWWRequestProvider();
    if (provider == nullptr) {
        // The owner hears of this failure before the start function has returned the delegate to
        // it. No request exists then, which is why SetShouldAbort tests the pointer.
        m_Udata->OnFailure(kOrvexWWWRequestProviderAssertion);
        return;
    }
    HttpRequestDesc desc = provider->AllocRequestForHTTPMethod(method, m_Url, headers);
    if (body != nullptr) desc.body.assign(body, body + length);
    m_Connection = HttpRequest::Start(desc, *this);
}

void OrvexWWWConnectionDelegate::Cleanup() {
    // The request goes first because it has this object as its listener. Left to the destructor's
    // member order, the buffer and strings would be destroyed before it.
    m_Connection.reset();
    m_ResponseHeader.clear();
    m_Data.clear();
    // Clearing keeps the capacity; this asks for the memory back as well.
    m_Data.shrink_to_fit();
}

// Acts at once: waiting for the next chunk would keep a stalled download running.
void OrvexWWWConnectionDelegate::SetShouldAbort() {
    m_ShouldAbort = true;
    if (m_Connection) m_Connection->Cancel();
}

void OrvexWWWConnectionDelegate::OnHttpResponse(const HttpResponse& response) {
    m_Status = 200;
    m_ResponseHeader = response.headerText;
    m_Status = response.status;
    m_EstimatedLength = static_cast<uint32_t>(response.expectedLength);
    // Success is 200 to 299: a 204 passes, while a 304 is reported with its status text and the
    // request is cancelled.
    if (m_Status < 200 || m_Status > 299) {
        m_Udata->OnStatusError(m_Status, GetHttpStatusText(m_Status));
        m_Connection->Cancel();
    }
    m_Udata->OnResponse(m_EstimatedLength, m_ResponseHeader);
}

void OrvexWWWConnectionDelegate::OnHttpData(const uint8_t* bytes, size_t length) {
    {
        // Growing the buffer moves it: not while a reader on another thread holds the bytes.
        Mutex::AutoLock arriving(m_Udata->PartialDataMutex());
        // The first chunk sizes the buffer: an expected length of 5000 reserves 5000 bytes, an
        // unknown one (0) reserves 1024. Later chunks may still grow it.
        if (m_Data.capacity() == 0) m_Data.reserve(m_EstimatedLength != 0 ? m_EstimatedLength : ORVEX_FILE_ID::kInitialCapacity);
        m_Data.insert(m_Data.end(), bytes, bytes + length);
    }
    // Called after the lock is released, and with the total so far: chunks of 1000 and 500 bytes
    // report 1000 and then 1500.
    m_Udata->OnData(m_Data.size(), m_EstimatedLength);
}

void OrvexWWWConnectionDelegate::OnHttpUploadProgress(uint64_t sent, uint64_t total) {
    m_Udata->OnUploadProgress(static_cast<float>(sent) / static_cast<float>(total));
}

// Only the first challenge is answered, and over plain http only when the settings allow it:
// there the password would cross the network readable.
bool OrvexWWWConnectionDelegate::OnHttpChallenge(int, std::string& user, std::string& password) {
    // The count rises even when the answer is a refusal, so a later challenge is refused whatever
    // the settings say by then.
    const int before = m_RetryCount++;
    const bool secure = m_Scheme == "https" || GetHttpSettings().allowCredentialsOverHttp;
    if (before != 0 || m_User.empty() || m_Password.empty() || !secure) return false;
    user = m_User;
    password = m_Password;
    return true;
}

bool OrvexWWWConnectionDelegate::OnHttpServerTrust(bool passesStandardValidation) {
    bool success = false;
    const bool trusted = HandleServerTrustChallenge(passesStandardValidation, success);
    // `success` tells whether the hook made a decision. The base hook leaves it false, and the
    // standard validation result then stands.
    return success ? trusted : passesStandardValidation;
}

// The standard validation decides; a peer it refuses is refused.
bool OrvexWWWConnectionSelfSignedCertDelegate::HandleServerTrustChallenge(bool passesStandardValidation, bool& success) {
    success = true;
    return passesStandardValidation;
}

void OrvexWWWConnectionDelegate::OnHttpFailure(const std::string& error) { m_Udata->OnFailure(error); }

void OrvexWWWConnectionDelegate::OnHttpFinished() { m_Udata->OnFinished(); }

namespace { namespace ORVEX_FILE_ID {
OrvexWWWConnectionDelegate* NewConnection(iPhoneWWW* owner, const char* url) {
    std::unique_ptr<OrvexWWWConnectionDelegate> connection = NewOrvexWWWConnectionDelegate(url, owner);
    if (!connection) owner->OnFailure(kOrvexWWWDelegateClassAssertion);
    // Ownership leaves the smart pointer here; a null delegate is released as null.
    return connection.release();
}
}}  // namespace ::ORVEX_FILE_ID

OrvexWWWConnectionDelegate* StartWWWConnectionGet(iPhoneWWW* owner, const WWW::RequestHeaders& headers, const char* url) {
    OrvexWWWConnectionDelegate* connection = ORVEX_FILE_ID::NewConnection(owner, url);
    if (connection != nullptr) connection->Start("GET", headers, nullptr, 0);
    return connection;
}

OrvexWWWConnectionDelegate* StartWWWConnectionPost(iPhoneWWW* owner, const WWW::RequestHeaders& headers,
                                                   const char* url, const void* body, int length) {
    OrvexWWWConnectionDelegate* connection = ORVEX_FILE_ID::NewConnection(owner, url);
    if (connection == nullptr) return nullptr;
    WWW::RequestHeaders withLength = headers;
    // Set on a copy, so the caller's headers stay unchanged. A `Content-Length` the caller gave
    // under this spelling is overwritten.
    withLength["Content-Length"] = std::to_string(length);
    connection->Start("POST", withLength, static_cast<const uint8_t*>(body), static_cast<size_t>(length));
    return connection;
}

// The virtual destructor lets a registered subclass be deleted through the base pointer, and
// deleting null does nothing.
void DestroyWWWConnection(OrvexWWWConnectionDelegate* connection) { delete connection; }

const uint8_t* GetWWWConnectionData(OrvexWWWConnectionDelegate* connection) {
    // The pointer lasts only until the buffer grows or is cleaned up, so a reader on another
    // thread must hold the owner's PartialDataMutex while using it.
    return connection == nullptr || connection->GetData().empty() ? nullptr : connection->GetData().data();
}

size_t GetWWWConnectionDataLength(OrvexWWWConnectionDelegate* connection) {
    return connection != nullptr ? connection->GetData().size() : 0;
}

const char* GetWWWConnectionURL(OrvexWWWConnectionDelegate* connection) {
    return connection != nullptr ? connection->GetUrl().c_str() : "";
}

void AbortWWWConnection(OrvexWWWConnectionDelegate* connection) {
    if (connection != nullptr) connection->SetShouldAbort();
}
