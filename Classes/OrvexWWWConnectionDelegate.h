// Drives one HTTP request for an engine download and reports its events to the download that
// owns it. The plain functions are what the engine side calls.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Platform/Http/HttpRequest.h"
#include "Runtime/Core/Platform/WWW.h"

class iPhoneWWW;

class OrvexWWWConnectionDelegate : public HttpRequestListener {
public:
    // The user name and password of the URL are kept apart; the request goes without them.
    OrvexWWWConnectionDelegate(const char* url, iPhoneWWW* udata);
    virtual ~OrvexWWWConnectionDelegate();
    OrvexWWWConnectionDelegate(const OrvexWWWConnectionDelegate&) = delete;
    OrvexWWWConnectionDelegate& operator=(const OrvexWWWConnectionDelegate&) = delete;

    void Start(const char* method, const WWW::RequestHeaders& headers, const uint8_t* body, size_t length);
    // Stops the request and lets go of what it received.
    void Cleanup();

    const std::string& GetUrl() const { return m_Url; }
    const std::vector<uint8_t>& GetData() const { return m_Data; }
    void SetShouldAbort();

    void OnHttpResponse(const HttpResponse& response) override;
    void OnHttpData(const uint8_t* bytes, size_t length) override;
    void OnHttpUploadProgress(uint64_t sent, uint64_t total) override;
    bool OnHttpChallenge(int challenge, std::string& user, std::string& password) override;
    bool OnHttpServerTrust(bool passesStandardValidation) override;
    void OnHttpFailure(const std::string& error) override;
    void OnHttpFinished() override;

protected:
    // A subclass may answer a server-trust challenge itself: it sets `success` and returns whether
    // the peer is trusted; the base class then does nothing more.
    virtual bool HandleServerTrustChallenge(bool /*passesStandardValidation*/, bool& success) {
        success = false;
        return false;
    }

private:
    iPhoneWWW* m_Udata;
    std::unique_ptr<HttpRequest> m_Connection;
    std::string m_Url;
    std::string m_Scheme;
    std::string m_User;
    std::string m_Password;
    std::string m_ResponseHeader;
    int m_Status = 200;
    uint32_t m_EstimatedLength = 0;
    int m_RetryCount = 0;
    std::vector<uint8_t> m_Data;
    bool m_ShouldAbort = false;
};

// Answers server-trust challenges itself with the standard certificate validation.
class OrvexWWWConnectionSelfSignedCertDelegate final : public OrvexWWWConnectionDelegate {
public:
    using OrvexWWWConnectionDelegate::OrvexWWWConnectionDelegate;

protected:
    bool HandleServerTrustChallenge(bool passesStandardValidation, bool& success) override;
};

// Null, after a failed assertion and the owner's failure, when the configured delegate class is
// not known.
OrvexWWWConnectionDelegate* StartWWWConnectionGet(iPhoneWWW* owner, const WWW::RequestHeaders& headers, const char* url);
OrvexWWWConnectionDelegate* StartWWWConnectionPost(iPhoneWWW* owner, const WWW::RequestHeaders& headers,
                                                   const char* url, const void* body, int length);
void DestroyWWWConnection(OrvexWWWConnectionDelegate* connection);
// Null when nothing arrived.
const uint8_t* GetWWWConnectionData(OrvexWWWConnectionDelegate* connection);
size_t GetWWWConnectionDataLength(OrvexWWWConnectionDelegate* connection);
const char* GetWWWConnectionURL(OrvexWWWConnectionDelegate* connection);
void AbortWWWConnection(OrvexWWWConnectionDelegate* connection);
