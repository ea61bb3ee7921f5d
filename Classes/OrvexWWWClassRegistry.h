// The connection delegate and request provider classes downloads use, looked up by the names the
// settings give. Each registry knows its classes by name; tests may add their own.
#pragma once
#include <memory>
#include <string>

#include "Platform/Http/HttpRequest.h"
#include "Runtime/Core/Platform/WWW.h"

class OrvexWWWConnectionDelegate;
class iPhoneWWW;

// Makes the request a download sends.
class OrvexWWWRequestProvider {
public:
    virtual HttpRequestDesc AllocRequestForHTTPMethod(const char* method, const std::string& url,
                                                      const WWW::RequestHeaders& headers) const = 0;

protected:
    ~OrvexWWWRequestProvider() = default;
};

// The method, the URL and every header as given.
class OrvexWWWRequestDefaultProvider final : public OrvexWWWRequestProvider {
public:
    HttpRequestDesc AllocRequestForHTTPMethod(const char* method, const std::string& url,
                                              const WWW::RequestHeaders& headers) const override;
};

struct OrvexWWWClassSettings {
    std::string connectionDelegateClassName = "OrvexWWWConnectionDelegate";
    std::string requestProviderClassName = "OrvexWWWRequestDefaultProvider";
};

const OrvexWWWClassSettings& GetOrvexWWWClassSettings();
void SetOrvexWWWClassSettings(const OrvexWWWClassSettings& settings);

using OrvexWWWConnectionDelegateFactory = std::unique_ptr<OrvexWWWConnectionDelegate> (*)(const char* url,
                                                                                        iPhoneWWW* udata);
void RegisterOrvexWWWConnectionDelegateClass(const std::string& name, OrvexWWWConnectionDelegateFactory factory);
// The provider must outlive every download.
void RegisterOrvexWWWRequestProviderClass(const std::string& name, const OrvexWWWRequestProvider& provider);

// A new delegate of the configured class; null after a failed assertion when the setting names
// no delegate class.
std::unique_ptr<OrvexWWWConnectionDelegate> NewOrvexWWWConnectionDelegate(const char* url, iPhoneWWW* udata);
// The configured provider; null after a failed assertion when the setting names no provider.
const OrvexWWWRequestProvider* GetOrvexWWWRequestProvider();

extern const char kOrvexWWWDelegateClassAssertion[];
extern const char kOrvexWWWRequestProviderAssertion[];
