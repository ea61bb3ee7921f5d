// The device as a whole: the simulated profile, the shared data model, the clock, the
// scripted events and the display link. The headless backend steps it one refresh per
// tick; the window backend drives the same object from its own loop.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Device/DeviceModel.h"
#include "Platform/Device/DeviceProfile.h"
#include "Platform/Device/DeviceValues.h"
#include "Platform/Device/EventScript.h"

class ApplicationDelegate;

struct DisplayLink {
    std::function<void()> target;
    int frameInterval = 1;  // refreshes per call, at least 1
    bool active = false;
};

class HeadlessDevice {
public:
    // Sets the profile, builds the main screen from it and resets the clock.
    void Start(const DeviceProfile& profile, bool virtualTime, int64_t startTimeSeconds, uint64_t seed);
    void Stop();

    const DeviceProfile& Profile() const { return m_Profile; }
    DeviceModel& Model() { return m_Model; }

    void SetDelegate(ApplicationDelegate* delegate) { m_Delegate = delegate; }
    void SetEvents(EventScript events) { m_Events = std::move(events); }
    // Called for every scripted input event (touch, key, sensor, controller, text, rotation)
    // at the start of the tick it is scripted for. Life-cycle events and URLs go to the delegate.
    void SetInputHandler(std::function<void(const DeviceEvent&)> handler) { m_InputHandler = std::move(handler); }

    // Called for the scripted events of a service the device does not model itself (`ad`; `gl`
    // for the shell, which owns the GL context), at the start of the tick they are scripted for.
    // The handler stays for the process.
    void SetServiceEventHandler(DeviceEventKind kind, std::function<void(const DeviceEvent&)> handler);

    // The display link; an interval below 1 is taken as 1.
    void CreateDisplayLink(std::function<void()> target, int frameInterval);
    void SetFrameInterval(int frameInterval);
    const DisplayLink& GetDisplayLink() const { return m_DisplayLink; }

    // Launch, then activate: what the application object does when no event script gives
    // a launch of its own.
    void Launch(const DeviceLaunchOptions& options = DeviceLaunchOptions());
    void DeliverLifeCycle(int event);
    // The system's answers to a remote-notification registration, and notifications arriving
    // while the application runs: to the delegate, when it implements them.
    void DeliverPushToken(const std::vector<uint8_t>& token);
    void DeliverPushError(const DeviceError& error);
    void DeliverLocalNotification(const DeviceLocalNotification& notification);
    void DeliverRemoteNotification(const DevicePropertyList& payload);
    // Routes one event as a scripted one would be: life cycle and URLs to the delegate,
    // everything else to the input handler. The window backend feeds its events here.
    void DeliverEvent(const DeviceEvent& event);

    // Runs in every tick after its scripted events, before the main-thread queue (the cameras
    // deliver their frames there). Hooks stay for the process.
    void AddTickHook(std::function<void()> hook) { m_TickHooks.push_back(std::move(hook)); }

    // One display refresh: scripted events of this tick, the tick hooks, the view animations
    // that end, the main-thread queue, then the display link when the tick count is a multiple of its interval. A
    // termination ends the tick's work at once: later events, hooks, the queue and the display link do not run. Returns the tick run.
    int64_t Tick();
    // The tick being run (inside Tick), else the number of ticks run.
    int64_t TickCount() const { return m_Tick; }
    bool Active() const { return m_Active; }

private:
    void DeliverScriptedSystemEvent(const DeviceEvent& event);
    void DeliverServiceEvent(const DeviceEvent& event);
    // The tick's work after its events: hooks, animation completions, the main-thread queue, the display link.
    void RunTickWork(int64_t tick);

    DeviceProfile m_Profile;
    DeviceModel m_Model;
    EventScript m_Events;
    DisplayLink m_DisplayLink;
    ApplicationDelegate* m_Delegate = nullptr;
    std::function<void(const DeviceEvent&)> m_InputHandler;
    std::vector<std::function<void()>> m_TickHooks;
    std::vector<std::pair<DeviceEventKind, std::function<void(const DeviceEvent&)>>> m_ServiceHandlers;
    int64_t m_Tick = 0;
    bool m_Launched = false;
    bool m_Active = false;
    bool m_InBackground = false;
    bool m_Terminated = false;
};

HeadlessDevice& GetDevice();
