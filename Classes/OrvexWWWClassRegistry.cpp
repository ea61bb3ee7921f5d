/*
 * Maps class names to delegate factories and request providers, and picks the entry that the
 * current settings name when a download asks for one. The settings and both maps are shared by the
 * whole process and start out with the built-in classes, so the default names resolve without any
 * registration. The default provider also lives here and turns a method, URL and headers into a
 * request description.
 */
#include "Classes/OrvexWWWClassRegistry.h"

#include <strings.h>

#include <algorithm>
#include <map>

#include "Classes/OrvexWWWConnectionDelegate.h"
#include "Runtime/Core/Platform/DebugLog.h"

const char kOrvexWWWDelegateClassAssertion[] = "You MUST subclass OrvexWWWConnectionDelegate";
const char kOrvexWWWRequestProviderAssertion[] = "You MUST implement OrvexWWWRequestProvider protocol";

namespace { namespace ORVEX_FILE_ID {

OrvexWWWClassSettings s_Settings;

// A constructor has no address to store, so this template gives a delegate class a plain function
// with the factory's signature.
template <class Delegate>
std::unique_ptr<OrvexWWWConnectionDelegate> NewDelegate(const char* url, iPhoneWWW* udata) {
    return std::make_unique<Delegate>(url, udata);
}

std::map<std::string, OrvexWWWConnectionDelegateFactory>& DelegateClasses() {
    // Built on first use, so a registration made while other files' globals are still being
    // constructed finds the map ready.
    static std::map<std::string, OrvexWWWConnectionDelegateFactory> classes = {
        {"OrvexWWWConnectionDelegate", &NewDelegate<OrvexWWWConnectionDelegate>},
        {"OrvexWWWConnectionSelfSignedCertDelegate", &NewDelegate<OrvexWWWConnectionSelfSignedCertDelegate>},
    };
    return classes;
}

std::map<std::string, const OrvexWWWRequestProvider*>& ProviderClasses() {
    static const OrvexWWWRequestDefaultProvider s_DefaultProvider;
    static std::map<std::string, const OrvexWWWRequestProvider*> classes = {
        {"OrvexWWWRequestDefaultProvider", &s_DefaultProvider},
    };
    return classes;
}

void FailAssertion(const char* message) { DebugStringToConsole(message, 0, __FILE__, __LINE__, kLogModeAssert); }

}}  // namespace ::ORVEX_FILE_ID

HttpRequestDesc OrvexWWWRequestDefaultProvider::AllocRequestForHTTPMethod(const char* method, const std::string& url,
                                                                          const WWW::RequestHeaders& headers) const {
    HttpRequestDesc desc;
    desc.method = method;
    desc.url = url;
    // A field set again under another letter case replaces the value, as field names carry no case:
    // a request never goes out with two values of one field.
    for (const auto& header : headers) {
        // Meeting `Accept` and then `accept` leaves one field: it keeps the first spelling and
        // place but takes the second value.
        const auto same = std::find_if(desc.headers.begin(), desc.headers.end(), [&header](const auto& field) {
            return strcasecmp(field.first.c_str(), header.first.c_str()) == 0;
        });
        if (same != desc.headers.end()) same->second = header.second;
        else desc.headers.emplace_back(header.first, header.second);
    }
    return desc;
}

const OrvexWWWClassSettings& GetOrvexWWWClassSettings() { return ORVEX_FILE_ID::s_Settings; }
void SetOrvexWWWClassSettings(const OrvexWWWClassSettings& settings) { ORVEX_FILE_ID::s_Settings = settings; }

void RegisterOrvexWWWConnectionDelegateClass(const std::string& name, OrvexWWWConnectionDelegateFactory factory) {
    // A name registered twice keeps the later factory, so a built-in class can be replaced under
    // its own name.
    ORVEX_FILE_ID::DelegateClasses()[name] = factory;
}

void RegisterOrvexWWWRequestProviderClass(const std::string& name, const OrvexWWWRequestProvider& provider) {
    // Only the address is stored; the map never frees a provider.
    ORVEX_FILE_ID::ProviderClasses()[name] = &provider;
}

std::unique_ptr<OrvexWWWConnectionDelegate> NewOrvexWWWConnectionDelegate(const char* url, iPhoneWWW* udata) {
    using namespace ORVEX_FILE_ID;
    // The name is looked up on every call, so changed settings affect the next delegate and leave
    // existing ones as they are.
    const auto found = DelegateClasses().find(s_Settings.connectionDelegateClassName);
    if (found == DelegateClasses().end()) {
        FailAssertion(kOrvexWWWDelegateClassAssertion);
        return nullptr;
    }
    return found->second(url, udata);
}

const OrvexWWWRequestProvider* GetOrvexWWWRequestProvider() {
    using namespace ORVEX_FILE_ID;
    const auto found = ProviderClasses().find(s_Settings.requestProviderClassName);
    if (found == ProviderClasses().end()) {
        FailAssertion(kOrvexWWWRequestProviderAssertion);
        return nullptr;
    }
    return found->second;
}
