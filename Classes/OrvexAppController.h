// The application delegate: launching, activation, deactivation and termination, and the
// start routine that brings up graphics, the first scene and the display link.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "Classes/OrvexAppControllerRendering.h"
#include "Platform/Device/ApplicationDelegate.h"

class DisplayConnection;
class RenderPluginDelegate;
struct DeviceView;
struct DeviceWindow;

extern const char* const kOrvexOnOpenURL;

// The object of the "kOrvexOnOpenURL" notification: the controller, and the arguments given
// under "url", "sourceApplication" and "annotation".
struct OrvexOpenURLInfo {
    class OrvexAppController* controller = nullptr;
    std::map<std::string, std::string> userInfo;
};

class OrvexAppController : public ApplicationDelegate {
public:
    OrvexAppController();
    ~OrvexAppController() override;

    uint32_t ImplementedMethods() const override;
    bool DidFinishLaunching(const std::string& launchURL) override;
    void DidBecomeActive() override;
    void WillResignActive() override;
    void DidEnterBackground() override;
    void WillEnterForeground() override;
    void DidReceiveMemoryWarning() override;
    void WillTerminate() override;
    bool OpenURL(const std::string& url, const std::string& sourceApplication, const std::string& annotation) override;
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
};

// The application's delegate (null before one is made); what the accessors below go through.
OrvexAppController* OrvexGetAppController();
DeviceWindow* OrvexGetMainWindow();
DeviceView* OrvexGetMainView();
// The one-time set-up once the graphics device exists (extension flags, first surface); the
// graphics start-up calls it before the engine's graphics initialise.
void OrvexNotifyGfxInited();
