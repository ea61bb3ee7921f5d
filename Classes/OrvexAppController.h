// The application delegate: launching, activation, deactivation and termination, and the
// start routine that brings up graphics, the first scene and the display link.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/OrvexAppControllerRendering.h"
#include "Platform/Device/ApplicationDelegate.h"

class DisplayConnection;
class RenderPluginDelegate;
struct DeviceView;
struct DeviceWindow;

extern const char* const kOrvexOnOpenURL;
extern const char* const kOrvexDidReceiveLocalNotification;
extern const char* const kOrvexDidReceiveRemoteNotification;
extern const char* const kOrvexDidRegisterForRemoteNotificationsWithDeviceToken;
extern const char* const kOrvexDidFailToRegisterForRemoteNotificationsWithError;

// The object of the "kOrvexOnOpenURL" notification: the controller, and the arguments given
// under "url", "sourceApplication" and "annotation".
struct OrvexOpenURLInfo {
    class OrvexAppController* controller = nullptr;
    std::map<std::string, std::string> userInfo;
};

// The object of the four notification events' notifications: the controller, and the one
// argument of the event that posted it.
struct OrvexNotificationInfo {
    class OrvexAppController* controller = nullptr;
    const DeviceLocalNotification* localNotification = nullptr;
    const DevicePropertyList* remoteNotification = nullptr;
    const std::vector<uint8_t>* deviceToken = nullptr;
    const DeviceError* error = nullptr;
};

// The application-event methods that a module may exchange for its own when it loads, before
// the application starts, as the platform's method exchange does: the delegate calls go
// through this table, and a replacement keeps the implementation it displaced to continue with.
struct OrvexAppControllerMethods {
    bool (*didFinishLaunching)(class OrvexAppController&, const DeviceLaunchOptions&);
    bool (*openURL)(class OrvexAppController&, const std::string& url, const std::string& sourceApplication,
                    const std::string& annotation);
    void (*didRegisterForRemoteNotifications)(class OrvexAppController&, const std::vector<uint8_t>& deviceToken);
    void (*didFailToRegisterForRemoteNotifications)(class OrvexAppController&, const DeviceError& error);
};
OrvexAppControllerMethods& OrvexAppControllerMethodTable();

class OrvexAppController : public ApplicationDelegate {
public:
    OrvexAppController();
    ~OrvexAppController() override;

    uint32_t ImplementedMethods() const override;
    bool DidFinishLaunching(const DeviceLaunchOptions& options) override;
    void DidBecomeActive() override;
    void WillResignActive() override;
    void DidEnterBackground() override;
    void WillEnterForeground() override;
    void DidReceiveMemoryWarning() override;
    void WillTerminate() override;
    bool OpenURL(const std::string& url, const std::string& sourceApplication, const std::string& annotation) override;
    void DidReceiveLocalNotification(const DeviceLocalNotification& notification) override;
    void DidReceiveRemoteNotification(const DevicePropertyList& payload) override;
    void DidRegisterForRemoteNotifications(const std::vector<uint8_t>& deviceToken) override;
    void DidFailToRegisterForRemoteNotifications(const DeviceError& error) override;
    // The controller's own implementations of the exchangeable methods.
    bool OrvexDidFinishLaunching(const DeviceLaunchOptions& options);
    bool OrvexOpenURL(const std::string& url, const std::string& sourceApplication, const std::string& annotation);
    void OrvexDidRegisterForRemoteNotifications(const std::vector<uint8_t>& deviceToken);
    void OrvexDidFailToRegisterForRemoteNotifications(const DeviceError& error);
    // Portrait, upside down and both landscapes.
    int SupportedInterfaceOrientations() const { return 30; }

    // The start routine; the first activation schedules it for the next run-loop turn.
    void StartOrvex();
    // Hooks for subclasses: before the engine starts, before the render delegate hears of
    // the main display.
    virtual void PreStartOrvex() {}
    virtual void ShouldAttachRenderDelegate() {}

    // One display-link tick: input, player loop, other displays.
    void Repaint();

    DisplayConnection* MainDisplay() const { return m_MainDisplay; }
    DeviceWindow* Window() const { return m_Window; }
    RenderPluginDelegate* renderDelegate = nullptr;

    bool EngineStarted() const { return m_EngineStarted; }
    bool GfxInited() const { return m_GfxInited; }
    bool StartScheduled() const { return m_StartScheduled; }
    const ShellRenderingState& RenderingState() const { return m_Rendering; }

    // Values other modules attach to the controller, released with it; null when none is set.
    std::shared_ptr<void> GetAssociatedObject(const void* key) const;
    void SetAssociatedObject(const void* key, std::shared_ptr<void> value);

private:
    friend void OrvexNotifyGfxInited();
    void CallbackGfxInited();
    void ShowGameUI();
    void CreateDisplayLink();

    DisplayConnection* m_MainDisplay = nullptr;
    DeviceWindow* m_Window = nullptr;
    ShellRenderingState m_Rendering;
    bool m_EngineStarted = false;
    bool m_GfxInited = false;
    bool m_StartScheduled = false;  // a start routine waits on the main-thread queue
    std::map<const void*, std::shared_ptr<void>> m_AssociatedObjects;
};

// The application's delegate (null before one is made); what the accessors below go through.
OrvexAppController* OrvexGetAppController();
DeviceWindow* OrvexGetMainWindow();
DeviceView* OrvexGetMainView();
// The one-time set-up once the graphics device exists (extension flags, first surface); the
// graphics start-up calls it before the engine's graphics initialise.
void OrvexNotifyGfxInited();
// Whether the main display, once set up, has a surface the engine can draw into: false (with
// the reason logged) when its screen has no pixel or more than the GL can hold. True without a main
// display's context, where there is nothing to draw.
bool OrvexMainSurfaceUsable();
