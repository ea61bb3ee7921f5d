/*
 * Connects listener objects to the application's notifications, with one observer for each method
 * a listener reports. Registration walks a fixed table and keeps the tokens it gets back under the
 * listener's address. Unregistering looks that address up to drop the observers, and it must run
 * before the listener is destroyed because the observers hold a bare pointer.
 */
#include "Classes/PluginBase/LifeCycleListener.h"

#include <map>
#include <vector>

#include "Platform/Device/ApplicationDelegate.h"
#include "Platform/Device/NotificationCenter.h"

namespace { namespace ORVEX_FILE_ID {

struct ListenerMethod {
    LifeCycleListenerMethod method;
    const char* const* notification;
    void (LifeCycleListener::*call)(const std::string&);
};

const ListenerMethod kMethods[] = {
    {kListenDidFinishLaunching, &kDidFinishLaunchingNotification, &LifeCycleListener::DidFinishLaunching},
    {kListenDidBecomeActive, &kDidBecomeActiveNotification, &LifeCycleListener::DidBecomeActive},
    {kListenWillResignActive, &kWillResignActiveNotification, &LifeCycleListener::WillResignActive},
    {kListenDidEnterBackground, &kDidEnterBackgroundNotification, &LifeCycleListener::DidEnterBackground},
    {kListenWillEnterForeground, &kWillEnterForegroundNotification, &LifeCycleListener::WillEnterForeground},
    {kListenWillTerminate, &kWillTerminateNotification, &LifeCycleListener::WillTerminate},
};

std::map<LifeCycleListener*, std::vector<uint64_t>>& Registrations() {
    static std::map<LifeCycleListener*, std::vector<uint64_t>> registrations;
    return registrations;
}

}}  // namespace ::ORVEX_FILE_ID

void OrvexRegisterLifeCycleListener(LifeCycleListener* listener) {
    using namespace ORVEX_FILE_ID;
    if (listener == nullptr) return;
    // Asked once per registration: a mask that changes later has no effect on observers already
    // added.
    const uint32_t implemented = listener->ImplementedListenerMethods();
    for (const ListenerMethod& m : kMethods) {
        if ((implemented & m.method) == 0) continue;
        auto call = m.call;
        const uint64_t token = GetNotificationCenter().AddObserver(
            *m.notification, [listener, call](const std::string& name, const void*) { (listener->*call)(name); });
        // Registering again appends to the same entry, and one unregister then removes both sets.
        Registrations()[listener].push_back(token);
    }
}

void OrvexUnregisterLifeCycleListener(LifeCycleListener* listener) {
    using namespace ORVEX_FILE_ID;
    auto found = Registrations().find(listener);
    // A listener that reported no methods has no entry, so unregistering it does nothing, as does
    // a second unregister.
    if (found == Registrations().end()) return;
    for (uint64_t token : found->second) GetNotificationCenter().RemoveObserver(token);
    Registrations().erase(found);
}
