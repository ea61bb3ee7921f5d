// The application's delegate: every method is optional, and the device layer calls only the
// ones whose flag `ImplementedMethods` reports, as a selector check would.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Device/DeviceValues.h"

// One bit per method, so that a single mask can report any combination. A new method needs an
// unused bit here as well as its virtual function below.
enum ApplicationDelegateMethod : uint32_t {
    kAppDidFinishLaunching = 1u << 0,
    kAppDidBecomeActive = 1u << 1,
    kAppWillResignActive = 1u << 2,
    kAppDidEnterBackground = 1u << 3,
    kAppWillEnterForeground = 1u << 4,
    kAppDidReceiveMemoryWarning = 1u << 5,
    kAppWillTerminate = 1u << 6,
    kAppOpenURL = 1u << 7,
    kAppDidReceiveLocalNotification = 1u << 8,
    kAppDidReceiveRemoteNotification = 1u << 9,
    kAppDidRegisterForRemoteNotifications = 1u << 10,
    kAppDidFailToRegisterForRemoteNotifications = 1u << 11,
};

// The empty defaults let a subclass override just the calls it cares about. Overriding is half of
// the work: the matching flag must also be in the mask, or the device layer passes the method by.
class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;
    // The one method a subclass must supply. One that handles DidBecomeActive and OpenURL returns
    // kAppDidBecomeActive | kAppOpenURL, which is 2 + 128 = 130.
    virtual uint32_t ImplementedMethods() const = 0;

    // The default answer is true, while OpenURL's is false.
    virtual bool DidFinishLaunching(const DeviceLaunchOptions& options) { (void)options; return true; }
    virtual void DidBecomeActive() {}
    virtual void WillResignActive() {}
    virtual void DidEnterBackground() {}
    virtual void WillEnterForeground() {}
    virtual void DidReceiveMemoryWarning() {}
    virtual void WillTerminate() {}
    // The opening application and the annotation are empty when the platform gives none.
    virtual bool OpenURL(const std::string& url, const std::string& sourceApplication, const std::string& annotation) {
        (void)url, (void)sourceApplication, (void)annotation;
        // A subclass that reports kAppOpenURL without overriding this method therefore answers
        // false for every URL.
        return false;
    }
    virtual void DidReceiveLocalNotification(const DeviceLocalNotification& notification) { (void)notification; }
    virtual void DidReceiveRemoteNotification(const DevicePropertyList& payload) { (void)payload; }
    // The token is raw bytes, so its length comes from the vector and zero bytes may occur in it.
    virtual void DidRegisterForRemoteNotifications(const std::vector<uint8_t>& deviceToken) { (void)deviceToken; }
    virtual void DidFailToRegisterForRemoteNotifications(const DeviceError& error) { (void)error; }
};

// Notification names posted alongside the delegate calls.
extern const char* const kDidFinishLaunchingNotification;
extern const char* const kDidBecomeActiveNotification;
extern const char* const kWillResignActiveNotification;
extern const char* const kDidEnterBackgroundNotification;
extern const char* const kWillEnterForegroundNotification;
extern const char* const kDidReceiveMemoryWarningNotification;
extern const char* const kWillTerminateNotification;
// Has neither a flag nor a delegate method above; the notification is the only form declared here.
extern const char* const kOrientationDidChangeNotification;
