// One connection per connected screen: its window, view, GL context and rendering surface.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "Classes/Orvex/GlesHelper.h"
#include "Platform/GL/GLLayer.h"

struct DeviceScreen;
struct DeviceView;
struct RenderSurfaceBase;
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

private:
    std::vector<uint8_t> m_WindowFrame;  // the frame shown in the window backend
};

class DisplayManager {
public:
    // Registers every screen of the device's model (the first is the main display) and follows
    // screens connecting and disconnecting.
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
    // Each tells the engine and scripts of the new display list.
    void ScreenDidConnect(DeviceScreen* screen);
    void ScreenDidDisconnect(DeviceScreen* screen);
    static void UpdateDisplayListInOrvex();

private:
    // In registration order, so presents run in the same order every run.
    std::vector<std::unique_ptr<DisplayConnection>> m_Connections;
    DisplayConnection* m_MainDisplay = nullptr;
    uint64_t m_ConnectObserver = 0;
    uint64_t m_DisconnectObserver = 0;
};

int OrvexDisplayCount();
// For the engine's device creation: requests the rendering size (the player's target-resolution
// choice applied to the main screen), creates and makes current
// the main display's context, and gives the main window, the size and the API level (0 when
// no context could be made). Returns 1.
int OrvexInitGLContext(DeviceWindow** window, int* width, int* height, int* apiLevel);
bool OrvexIsDisplayAvailable(DeviceScreen* screen);
// The engine finishes its GL work with the surfaces of a screen that went away, and cameras
// rendering into them go back to the device's default buffers.
void ShellScreenDisconnected(RenderSurfaceBase* color, RenderSurfaceBase* depth);

// For the managed Display class. Each first gives the screen's connection a shown view and a
// surface (built at the screen's size with the player's colour and depth choices, after which
// the main display's context and surfaces are current again).
DisplayConnection* EnsureDisplaySurface(DeviceScreen* screen);
void OrvexDisplaySystemSize(DeviceScreen* screen, int* width, int* height);
void OrvexDisplayRenderBuffers(DeviceScreen* screen, RenderSurfaceBase** color, RenderSurfaceBase** depth);
// The main screen's resolution goes to the screen manager; another screen's is rebuilt after
// its next present.
void OrvexDisplaySetRenderingResolution(DeviceScreen* screen, int width, int height);

// The highest GL ES level the shell may create: 3, or 2 when the device layer refuses ES 3.
void SetShellMaxGLESLevel(int level);
// Level 2 always; level 3 when the device layer and the player settings allow it; no other.
bool ShellIsGLESApiAllowed(int level);
// A context sharing with `share` at its level; else level 3 (OS 7.0 and later) then level 2,
// each only when allowed. Null when none could be made.
OrvexGLContext* OrvexCreateContext(OrvexGLContext* share);
