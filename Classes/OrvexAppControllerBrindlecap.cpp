/*
 * Keeps a launch URL, a push identifier and a reachability object as associated values of the
 * application controller, and puts its own handlers in front of the controller's for four
 * application events. While the library loads, the handlers are swapped into the shared method
 * table, so a delegate call reaches them first; each then continues with the displaced
 * implementation now held in s_Brindlecap. A URL is stored on the controller for later reads and,
 * when it comes through OpenURL, is also sent as a message to a scene object. Pausing and resuming
 * use none of this state and act on the device model and the shell engine.
 */
#include "Classes/OrvexAppControllerBrindlecap.h"

#include <memory>
#include <utility>

#include "Classes/OrvexAppController.h"
#include "Classes/SendMessageQueue.h"
#include "Classes/ShellEngine.h"
#include "Libraries/Reachability.h"
#include "Platform/Device/DeviceApplication.h"
#include "Platform/Device/HeadlessDevice.h"

const char* const kBrindlecapObjectName = "BrindlecapSDK";
const char* const kBrindlecapLaunchArgumentsMessage = "SetLaunchArguments";

namespace { namespace ORVEX_FILE_ID {

// The keys of the controller's associated values.
char kLaunchArgumentsKey;
// The addresses of these chars are the map keys, so each needs to be a distinct object; their
// values are never read.
char kPushIdentifierKey;
char kReachabilityKey;

// Badge, sound and alert.
constexpr uint32_t kRemoteNotificationTypes = 7;
// Landscape right.
constexpr int kResumeStatusBarOrientation = 3;

std::optional<std::string> ReadString(const OrvexAppController& controller, const void* key) {
    std::shared_ptr<void> value = controller.GetAssociatedObject(key);
    // A missing value and a stored empty text stay distinct: the first gives nullopt, the second
    // an optional holding "".
    if (!value) return std::nullopt;
    // The stored pointer carries no type, so the cast holds only for keys whose value was written
    // by WriteString; the reachability key must not be read here.
    return *static_cast<const std::string*>(value.get());
}

void WriteString(OrvexAppController& controller, const void* key, const std::string& text) {
    controller.SetAssociatedObject(key, std::make_shared<std::string>(text));
}

bool DidFinishLaunching(OrvexAppController& controller, const DeviceLaunchOptions& options);
bool OpenURL(OrvexAppController& controller, const std::string& url, const std::string& source, const std::string& annotation);
void DidRegister(OrvexAppController& controller, const std::vector<uint8_t>& token);
void DidFailToRegister(OrvexAppController& controller, const DeviceError& error);

// The category's own methods; after the exchange each slot holds the controller's
// implementation that its method continues with.
OrvexAppControllerMethods s_Brindlecap = {&DidFinishLaunching, &OpenURL, &DidRegister, &DidFailToRegister};

bool DidFinishLaunching(OrvexAppController& controller, const DeviceLaunchOptions& options) {
    // A launch without a URL leaves the value unset. One with a URL is only stored here, not sent
    // as a message, and is stored before the displaced launch code runs so that it can already be
    // read there.
    if (!options.url.empty()) SetBrindlecapLaunchArguments(controller, options.url);
    RegisterDeviceForRemoteNotifications(kRemoteNotificationTypes);
    // After the swap this slot holds the displaced implementation. Without the swap it would still
    // point at this very function, and the call would recurse without end.
    return s_Brindlecap.didFinishLaunching(controller, options);
}

bool OpenURL(OrvexAppController& controller, const std::string& url, const std::string& source, const std::string& annotation) {
    SetBrindlecapLaunchArguments(controller, url);
    // Stored before it is sent, so whoever handles the message finds the same URL on the
    // controller.
    OrvexSendMessage(kBrindlecapObjectName, kBrindlecapLaunchArgumentsMessage, url.c_str());
    return s_Brindlecap.openURL(controller, url, source, annotation);
}

void DidRegister(OrvexAppController& controller, const std::vector<uint8_t>& token) {
    SetBrindlecapPushIdentifier(controller, PushIdentifierFromTokenDescription(DeviceDataDescription(token)));
    s_Brindlecap.didRegisterForRemoteNotifications(controller, token);
}

void DidFailToRegister(OrvexAppController& controller, const DeviceError& error) {
    s_Brindlecap.didFailToRegisterForRemoteNotifications(controller, error);
}

template <class Method> void Swizzle(Method OrvexAppControllerMethods::*method) {
    // A swap both installs the handler and saves the one it replaces; running it a second time for
    // the same method would take the handler out again.
    std::swap(s_Brindlecap.*method, OrvexAppControllerMethodTable().*method);
}

// When the library loads, before the application starts.
bool Load() {
    Swizzle(&OrvexAppControllerMethods::didFinishLaunching);
    Swizzle(&OrvexAppControllerMethods::openURL);
    Swizzle(&OrvexAppControllerMethods::didRegisterForRemoteNotifications);
    Swizzle(&OrvexAppControllerMethods::didFailToRegisterForRemoteNotifications);
    return true;
}
// The initialiser exists to run Load before main. s_Brindlecap is built from constant function
// addresses, so it is already filled when the swaps happen.
const bool s_Loaded = Load();

}}  // namespace ::ORVEX_FILE_ID

std::optional<std::string> BrindlecapLaunchArguments(const OrvexAppController& controller) {
    return ORVEX_FILE_ID::ReadString(controller, &ORVEX_FILE_ID::kLaunchArgumentsKey);
}

void SetBrindlecapLaunchArguments(OrvexAppController& controller, const std::string& url) {
    ORVEX_FILE_ID::WriteString(controller, &ORVEX_FILE_ID::kLaunchArgumentsKey, url);
}

std::optional<std::string> BrindlecapPushIdentifier(const OrvexAppController& controller) {
    return ORVEX_FILE_ID::ReadString(controller, &ORVEX_FILE_ID::kPushIdentifierKey);
}

void SetBrindlecapPushIdentifier(OrvexAppController& controller, const std::string& identifier) {
    ORVEX_FILE_ID::WriteString(controller, &ORVEX_FILE_ID::kPushIdentifierKey, identifier);
}

Reachability& BrindlecapReachability(OrvexAppController& controller) {
    const void* key = &ORVEX_FILE_ID::kReachabilityKey;
    if (std::shared_ptr<void> attached = controller.GetAssociatedObject(key)) return *static_cast<Reachability*>(attached.get());
    std::shared_ptr<Reachability> reachability = Reachability::ReachabilityForInternetConnection();
    reachability->StartNotifier();
    // The controller's share keeps the object alive once the local pointer is gone, which is what
    // makes the returned reference valid; later calls return this same object.
    controller.SetAssociatedObject(key, reachability);
    return *reachability;
}

void BrindlecapPauseOrvex(OrvexAppController& controller) {
    (void)controller;
    ShellRefreshAudio(false);
    ShellSetPaused(true);
}

void BrindlecapResumeOrvex(OrvexAppController& controller) {
    (void)controller;
    GetDevice().Model().statusBarOrientation = ORVEX_FILE_ID::kResumeStatusBarOrientation;
    ShellRefreshAudio(true);
    ShellSetPaused(false);
}

std::string PushIdentifierFromTokenDescription(const std::string& description) {
    std::string identifier;
    // "<0a1b2c3d 4e5f6071>" becomes "0a1b2c3d4e5f6071"; an empty description gives an empty
    // identifier.
    for (char c : description)
        if (c != '<' && c != '>' && c != ' ') identifier += c;
    return identifier;
}
