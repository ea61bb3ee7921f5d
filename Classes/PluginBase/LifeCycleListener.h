// Objects that hear the application's life-cycle notifications. Every method is optional:
// only those `ImplementedListenerMethods` reports are observed and called.
#pragma once
#include <cstdint>
#include <string>

enum LifeCycleListenerMethod : uint32_t {
    kListenDidFinishLaunching = 1u << 0,
    kListenDidBecomeActive = 1u << 1,
    kListenWillResignActive = 1u << 2,
    kListenDidEnterBackground = 1u << 3,
    kListenWillEnterForeground = 1u << 4,
    kListenWillTerminate = 1u << 5,
};

class LifeCycleListener {
public:
    virtual ~LifeCycleListener() = default;
    virtual uint32_t ImplementedListenerMethods() const { return 0; }

    // Each receives the notification's name.
    virtual void DidFinishLaunching(const std::string&) {}
    virtual void DidBecomeActive(const std::string&) {}
    virtual void WillResignActive(const std::string&) {}
    virtual void DidEnterBackground(const std::string&) {}
    virtual void WillEnterForeground(const std::string&) {}
    virtual void WillTerminate(const std::string&) {}
};

// Observes the application notification of every method the listener implements.
void OrvexRegisterLifeCycleListener(LifeCycleListener* listener);
// Removes every observation the listener was registered with (its owner does, before it goes).
void OrvexUnregisterLifeCycleListener(LifeCycleListener* listener);
