// One connection per connected screen: its window, view, GL context and rendering surface.
#pragma once
#include <vector>
#include <memory>

#include "Classes/Orvex/GlesHelper.h"
#include "Platform/GL/GLLayer.h"

struct DeviceScreen;
struct DeviceView;
struct DeviceWindow;

class DisplayConnection {
public:
    explicit DisplayConnection(DeviceScreen* screen);
    ~DisplayConnection();
    DisplayConnection(const DisplayConnection&) = delete;
    DisplayConnection& operator=(const DisplayConnection&) = delete;

    // Creates the window and view on the screen's bounds (once); the view's layer gives
    // the screen size in pixels.
    void CreateView(bool showRightAway);
    void ShouldShowWindow(bool show);
    // Creates the context (once), sharing with `share` when given.
    bool CreateContext(OrvexGLContext* share);
    SurfaceRebuild RecreateSurface(const RenderingSurfaceParams& params);
    // Presents the surface: headless, saves it when the current tick is captured. Rebuilds
    // the surface afterwards when a new rendering resolution was requested.
    void Present();
    void RequestRenderingResolution(float width, float height);

    DeviceScreen* screen = nullptr;
    DeviceWindow* window = nullptr;
    DeviceView* view = nullptr;
    float screenSize[2] = {0, 0};
    OrvexRenderingSurface surface;
    OrvexGLLayer layer;
    bool needRecreateSurface = false;
    float requestedRenderingSize[2] = {-1, -1};
    int presentCount = 0;
};

class DisplayManager {
public:
    // Registers every screen of the device's model; the first is the main display.
    static DisplayManager& Initialize();
    static DisplayManager& Instance();
    // Releases every connection (tests and shutdown).
    static void Shutdown();

    DisplayConnection* RegisterScreen(DeviceScreen* screen);
    int DisplayCount() const { return static_cast<int>(m_Connections.size()); }
    DisplayConnection* MainDisplay() const { return m_MainDisplay; }
    bool DisplayAvailable(DeviceScreen* screen) const { return Display(screen) != nullptr; }
    DisplayConnection* Display(DeviceScreen* screen) const;
    void PresentAll();
    void PresentAllButMain();
    void ScreenDidConnect(DeviceScreen* screen);
    void ScreenDidDisconnect(DeviceScreen* screen);

private:
    // In registration order, so presents run in the same order every run.
    std::vector<std::unique_ptr<DisplayConnection>> m_Connections;
    DisplayConnection* m_MainDisplay = nullptr;
};

int OrvexDisplayCount();

// The highest GL ES level the shell may create: 3, or 2 when the device layer refuses ES 3.
void SetShellMaxGLESLevel(int level);
bool ShellIsGLESApiAllowed(int level);
// A context sharing with `share` at its level; else level 3 (OS 7.0 and later) then level 2,
// each only when allowed. Null when none could be made.
OrvexGLContext* OrvexCreateContext(OrvexGLContext* share);
