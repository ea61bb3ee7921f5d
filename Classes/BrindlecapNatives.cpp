// The maker SDK's native plugin entries. Main thread, except _ShowNotice, which any thread may
// call: it copies its arguments and shows the alert from the main-thread queue.
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "Classes/DeviceIdentity.h"
#include "Classes/OrvexAppController.h"
#include "Classes/OrvexAppControllerBrindlecap.h"
#include "Classes/UI/KRRegisterForm.h"
#include "Libraries/NativePluginEntries.h"
#include "Libraries/Reachability.h"
#include "Platform/Device/DeviceApplication.h"
#include "Platform/Device/MainThreadQueue.h"

namespace { namespace ORVEX_FILE_ID {

// Null becomes an empty string here, because building a std::string from a null pointer is
// undefined behaviour.
std::string TextOrEmpty(const char* text) { return text != nullptr ? text : ""; }

// A copy the caller frees with the C allocator.
char* HeapCopy(const std::string& text) {
    // The extra byte holds the terminator, so empty text still yields a one-byte block; null comes
    // back only when malloc fails.
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy != nullptr) std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

}}  // namespace ::ORVEX_FILE_ID

void BrindlecapShowNotice(const char* title, const char* message) {
    DeviceAlert alert;
    alert.title = ORVEX_FILE_ID::TextOrEmpty(title);
    alert.message = ORVEX_FILE_ID::TextOrEmpty(message);
    alert.buttons = {"OK"};
    // The alert is moved into the closure, so the posted work refers to nothing on this stack
    // frame when it runs later.
    GetMainThreadQueue().Post([alert = std::move(alert)] { ShowDeviceAlert(alert); });
}

void BrindlecapOpenWebView(const char* url) { KRRegisterForm::Open(ORVEX_FILE_ID::TextOrEmpty(url)); }

char* BrindlecapGetLaunchArguments() {
    const OrvexAppController* controller = OrvexGetAppController();
    // No controller and no launch arguments look alike to the caller: both end as an allocated
    // empty string, which still has to be freed.
    std::optional<std::string> url = controller != nullptr ? BrindlecapLaunchArguments(*controller) : std::nullopt;
    return ORVEX_FILE_ID::HeapCopy(url.value_or(std::string()));
}

char* BrindlecapGetPushIdentifier() {
    const OrvexAppController* controller = OrvexGetAppController();
    std::optional<std::string> identifier = controller != nullptr ? BrindlecapPushIdentifier(*controller) : std::nullopt;
    return ORVEX_FILE_ID::HeapCopy(identifier.value_or(std::string()));
}

bool BrindlecapIsNetworkReachable() {
    OrvexAppController* controller = OrvexGetAppController();
    if (controller == nullptr) return false;
    const Reachability& reachability = BrindlecapReachability(*controller);
    // A status other than kNotReachable is not enough: a network that still requires a connection
    // to be made also counts as unreachable.
    return reachability.CurrentReachabilityStatus() != kNotReachable && !reachability.ConnectionRequired();
}

char* BrindlecapGetDeviceIdentifier() {
    const std::string identifier = DeviceVendorIdentifier();
    // Unlike the launch argument and push getters, this one turns an empty identifier into null,
    // not an allocated empty string.
    return identifier.empty() ? nullptr : ORVEX_FILE_ID::HeapCopy(identifier);
}
