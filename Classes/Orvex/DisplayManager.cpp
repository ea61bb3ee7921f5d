/*
 * Follows the device's screens and gives them what the engine draws into, from window and view
 * through GL context to rendering surface. The manager is a lazily created singleton that
 * registers the known screens, then tracks changes through two notification observers. Secondary
 * contexts share with the main display's, so that one is made first and released last. A frame
 * ends in Present, which is also where a requested resolution change takes effect. The free
 * functions at the end serve the engine and scripts and reach the connections through the manager.
 */
#include "Classes/Orvex/DisplayManager.h"

#include <cmath>

#include "Classes/Orvex/FrameCapture.h"
#include "Classes/Orvex/ShellGraphicsSettings.h"
#include "Classes/Orvex/ShellRenderSurfaces.h"
#include "Classes/OrvexAppControllerRendering.h"
#include "Classes/ShellPendingEvents.h"
#include "Classes/SystemSettings.h"
#include "Classes/UI/OrvexAppControllerViewHandling.h"
#include "Classes/UI/OrvexView.h"
#include "Classes/UI/ScreenManagerIPhone.h"
#include "Platform/Device/DeviceModel.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Device/NotificationCenter.h"
#include "Platform/Device/SDLWindowBackend.h"
#include "Platform/GL/GLContext.h"
#include "Platform/GL/GLFunctions.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Core/Settings/PlayerSettings.h"
#include "Runtime/GfxDevice/GfxDevice.h"

namespace { namespace ORVEX_FILE_ID {

// A ceiling, not a choice: a value below 3 rules out level 3, while level 2 stays allowed whatever
// is stored here.
int s_MaxGLESLevel = 3;

// Empty until Initialize fills it and again after Shutdown, so a later Instance call builds a
// fresh manager.
std::unique_ptr<DisplayManager>& Singleton() {
    static std::unique_ptr<DisplayManager> manager;
    return manager;
}

}}  // namespace ::ORVEX_FILE_ID

// Bounds are in points and the scale turns them into pixels: 320 x 480 at scale 2 gives 640 x 960.
// The size is provisional, since creating the view or rebuilding the surface takes it from the
// view instead.
DisplayConnection::DisplayConnection(DeviceScreen* connectedScreen) : screen(connectedScreen) {
    if (screen) {
        screenSize[0] = screen->bounds.width * screen->scale;
        screenSize[1] = screen->bounds.height * screen->scale;
    }
}

DisplayConnection::~DisplayConnection() {
    if (surface.context) {
        // The surface's GL objects live in the context, so they go first. The context is then made
        // non-current if needed, so that no destroyed context stays bound on this thread.
        DestroyRenderingSurface(surface);
        if (OrvexGetCurrentContext() == surface.context) OrvexMakeContextCurrent(nullptr);
        OrvexDestroyGLContext(surface.context);
    }
}

void DisplayConnection::CreateView(bool showRightAway) {
    // Only the call that creates the view looks at showRightAway; later calls leave the window as
    // it is.
    if (view) return;
    window = GetDevice().Model().CreateWindow(screen);
    if (screen && screen->isMain) {
        view = InitOrvexView(window)->View();
    } else {
        view = window->CreateView("GLView", window->frame, nullptr);
        view->contentScale = screen ? screen->scale : 1.0f;
    }
    if (showRightAway) {
        window->AddSubview(nullptr, view);
        window->keyAndVisible = true;
    }
    // Rounding comes before scaling, which keeps the pixel size a whole number of points: a width
    // of 320.4 at scale 2 gives 640, not 640.8.
    screenSize[0] = std::round(view->bounds.width) * view->contentScale;
    screenSize[1] = std::round(view->bounds.height) * view->contentScale;
}

void DisplayConnection::ShouldShowWindow(bool show) {
    if (!window) return;
    window->keyAndVisible = show;
    // Hiding also detaches the window from its screen, and showing attaches it again; without a
    // window the call does nothing.
    window->screen = show ? screen : nullptr;
}

bool DisplayConnection::CreateContext(OrvexGLContext* share) {
    if (surface.context) return true;
    // The surface keeps a pointer to this connection's own layer. That holds because connections
    // cannot be copied and the manager stores them by pointer, so a growing list does not move
    // them.
    surface.layer = &layer;
    surface.context = OrvexCreateContext(share);
    return surface.context != nullptr;
}

SurfaceRebuild DisplayConnection::RecreateSurface(const RenderingSurfaceParams& params) {
    DisplayConnection* main = DisplayManager::Instance().MainDisplay();
    // The main display passes null and so starts the share group, while other connections join it.
    // A context that already exists is kept, so a rebuild replaces the surface but not the
    // context.
    CreateContext(main && main != this ? main->surface.context : nullptr);
    if (view) {
        // The view may have been resized since the last build, so its bounds are read again;
        // without a view the size already stored is used.
        screenSize[0] = std::round(view->bounds.width) * (screen ? screen->scale : 1.0f);
        screenSize[1] = std::round(view->bounds.height) * (screen ? screen->scale : 1.0f);
    }
    layer.width = static_cast<int>(screenSize[0]);
    layer.height = static_cast<int>(screenSize[1]);
    return RecreateRenderingSurface(surface, params);
}

// The order matters: the surface is prepared, then read back for a capture or the window, then
// counted, and only after that rebuilt. A rebuild any earlier would discard the frame being
// presented.
void DisplayConnection::Present() {
    if (!surface.context) return;
    DisplayConnection* main = DisplayManager::Instance().MainDisplay();
    PreparePresentRenderingSurface(surface, main ? main->surface.context : surface.context);
    {
        OrvexContextScope scope(surface.context);
        const int64_t tick = GetDevice().TickCount();
        const std::string path = PresentCapturePath(tick);
        // An empty path means that this tick is not captured. Success and failure are both
        // reported with the tick, so the outcome can be matched to the frame.
        if (!path.empty() && surface.systemFB) {
            if (CaptureFramebufferToPNG(surface.systemFB, static_cast<int>(surface.systemW), static_cast<int>(surface.systemH), path))
                NotePresentCaptured(tick);
            else
                NotePresentCaptureFailed(tick);
        }
        // In a window, the main display's frame is shown there.
        SDLWindowBackend* window = GetActiveWindowBackend();
        // The read-back stands last in the condition because it is the costly part: it runs only
        // for the main display with a window open. Its buffer is a member, so it can be reused
        // from frame to frame.
        if (window && surface.systemFB && this == DisplayManager::Instance().MainDisplay() &&
            ReadFramebufferPixels(surface.systemFB, static_cast<int>(surface.systemW), static_cast<int>(surface.systemH), m_WindowFrame))
            window->ShowFrame(m_WindowFrame.data(), static_cast<int>(surface.systemW), static_cast<int>(surface.systemH));
        gGL.BindRenderbuffer(GL_RENDERBUFFER, surface.systemColorRB);
        ++presentCount;
    }
    if (needRecreateSurface) {
        RenderingSurfaceParams params;
        // Everything but the size is copied from the present surface, so a resolution change keeps
        // the antialiasing, colour, depth and texture-cache choices.
        params.msaaSamples = surface.msaaSamples;
        params.renderW = static_cast<int>(requestedRenderingSize[0]);
        params.renderH = static_cast<int>(requestedRenderingSize[1]);
        params.use32bitColor = surface.use32bitColor;
        params.use24bitDepth = surface.use24bitDepth;
        params.useCVTextureCache = surface.cvTextureCache != nullptr;
        RecreateSurface(params);
        needRecreateSurface = false;
        // The request is replaced by the size the surface really got, which may differ from what
        // was asked.
        requestedRenderingSize[0] = static_cast<float>(surface.targetW);
        requestedRenderingSize[1] = static_cast<float>(surface.targetH);
    }
}

// Only notes the request; the last one before a present wins. Asking for 640 x 360 and then 1280 x
// 720 within a frame causes one rebuild, at 1280 x 720.
void DisplayConnection::RequestRenderingResolution(float width, float height) {
    requestedRenderingSize[0] = width;
    requestedRenderingSize[1] = height;
    needRecreateSurface = true;
}

DisplayManager& DisplayManager::Initialize() {
    std::unique_ptr<DisplayManager>& manager = ORVEX_FILE_ID::Singleton();
    // A second call logs an error but still returns the existing manager, so its connections are
    // untouched.
    if (manager) {
        ErrorString("[DisplayManager Initialize] called after creating handler");
        return *manager;
    }
    manager = std::make_unique<DisplayManager>();
    DeviceModel& model = GetDevice().Model();
    for (const std::unique_ptr<DeviceScreen>& screen : model.screens) manager->RegisterScreen(screen.get());
    manager->m_MainDisplay = manager->Display(model.MainScreen());
    NotificationCenter& center = GetNotificationCenter();
    // The callback looks the manager up again rather than capturing it. Observers pass the screen
    // as a const pointer, hence the cast back to the type the handlers take.
    manager->m_ConnectObserver = center.AddObserver(kScreenDidConnectNotification, [](const std::string&, const void* screen) {
        Instance().ScreenDidConnect(static_cast<DeviceScreen*>(const_cast<void*>(screen)));
    });
    manager->m_DisconnectObserver = center.AddObserver(kScreenDidDisconnectNotification, [](const std::string&, const void* screen) {
        Instance().ScreenDidDisconnect(static_cast<DeviceScreen*>(const_cast<void*>(screen)));
    });
    return *manager;
}

DisplayManager& DisplayManager::Instance() {
    std::unique_ptr<DisplayManager>& manager = ORVEX_FILE_ID::Singleton();
    return manager ? *manager : Initialize();
}

void DisplayManager::Shutdown() {
    std::unique_ptr<DisplayManager>& manager = ORVEX_FILE_ID::Singleton();
    if (!manager) return;
    // Observers go first: a screen notification arriving later would call Instance and bring a new
    // manager to life.
    GetNotificationCenter().RemoveObserver(manager->m_ConnectObserver);
    GetNotificationCenter().RemoveObserver(manager->m_DisconnectObserver);
    // The view hierarchy hangs on the main connection's window.
    ResetViewHierarchy();
    // The main display's context is shared by the others: release it last.
    std::vector<std::unique_ptr<DisplayConnection>>& connections = manager->m_Connections;
    DisplayConnection* main = manager->m_MainDisplay;
    // Walking backwards keeps the remaining indices valid, since an erase shifts only the elements
    // behind it.
    for (size_t i = connections.size(); i-- > 0;) {
        if (connections[i].get() != main) connections.erase(connections.begin() + static_cast<std::ptrdiff_t>(i));
    }
    manager.reset();
}

DisplayConnection* DisplayManager::RegisterScreen(DeviceScreen* screen) {
    // Registering the same screen twice yields the same connection, so a repeated connect
    // notification adds no duplicate.
    if (DisplayConnection* existing = Display(screen)) return existing;
    m_Connections.push_back(std::make_unique<DisplayConnection>(screen));
    return m_Connections.back().get();
}

DisplayConnection* DisplayManager::Display(DeviceScreen* screen) const {
    for (const std::unique_ptr<DisplayConnection>& connection : m_Connections) {
        if (connection->screen == screen) return connection.get();
    }
    return nullptr;
}

void DisplayManager::PresentAll() {
    for (std::unique_ptr<DisplayConnection>& connection : m_Connections) connection->Present();
}

void DisplayManager::PresentAllButMain() {
    for (std::unique_ptr<DisplayConnection>& connection : m_Connections) {
        if (connection.get() != m_MainDisplay) connection->Present();
    }
}

void DisplayManager::ScreenDidConnect(DeviceScreen* screen) {
    RegisterScreen(screen);
    UpdateDisplayListInOrvex();
}

void DisplayManager::ScreenDidDisconnect(DeviceScreen* screen) {
    for (size_t i = 0; i < m_Connections.size(); ++i) {
        DisplayConnection& connection = *m_Connections[i];
        // The main connection is never dropped here, even if its screen is reported gone, because
        // other contexts share with its context and m_MainDisplay points to it.
        if (connection.screen != screen || &connection == m_MainDisplay) continue;
        // Cameras must let go of the buffers while these still exist, with their context current
        // for the GL work. The erase below then destroys the surface and context.
        if (connection.surface.systemFB) {
            OrvexContextScope scope(connection.surface.context);
            ShellScreenDisconnected(connection.surface.orvexColorBuffer, connection.surface.orvexDepthBuffer);
        }
        m_Connections.erase(m_Connections.begin() + static_cast<std::ptrdiff_t>(i));
        UpdateDisplayListInOrvex();
        return;
    }
}

void DisplayManager::UpdateDisplayListInOrvex() { ShellUpdateDisplayList(); }

int OrvexDisplayCount() { return DisplayManager::Instance().DisplayCount(); }

int OrvexInitGLContext(DeviceWindow** window, int* width, int* height, int* apiLevel) {
    DisplayConnection* main = DisplayManager::Instance().MainDisplay();
    int w = 0, h = 0;
    TargetRenderingSize(w, h);
    ShellRequestResolution(static_cast<unsigned>(w), static_cast<unsigned>(h));
    const bool made = main && main->CreateContext(nullptr);
    if (made) OrvexMakeContextCurrent(main->surface.context);
    // The window is null until the main connection's view has been created; this function makes
    // only the context.
    if (window) *window = main ? main->window : nullptr;
    if (width) *width = w;
    if (height) *height = h;
    if (apiLevel) *apiLevel = made ? OrvexGetContextAPILevel(main->surface.context) : 0;
    return 1;
}

bool OrvexIsDisplayAvailable(DeviceScreen* screen) { return DisplayManager::Instance().DisplayAvailable(screen); }

void ShellScreenDisconnected(RenderSurfaceBase* color, RenderSurfaceBase* depth) {
    gGL.Finish();
    // Without a graphics device the camera search is skipped, but the GL work above has been
    // finished by then.
    if (!IsGfxDevice()) return;
    dynamic_array<Object*> cameras(kMemTempAlloc);
    Object::FindAllDerivedObjectPointers(kClassCamera, &cameras, true);
    for (Object* object : cameras) {
        Camera& camera = *static_cast<Camera*>(object);
        // Null buffers are left out of the comparison, so a camera without a target is not matched
        // by accident. One matching buffer, colour or depth, is enough.
        const bool rendersThere = (color && camera.GetTargetColorBuffer() == color) || (depth && camera.GetTargetDepthBuffer() == depth);
        if (rendersThere) camera.SetTargetTexture(nullptr);  // back to the device's default buffers
    }
}

DisplayConnection* EnsureDisplaySurface(DeviceScreen* screen) {
    DisplayManager& manager = DisplayManager::Instance();
    DisplayConnection* connection = manager.Display(screen);
    if (!connection) return nullptr;
    connection->CreateView(true);
    // A system framebuffer marks a surface that is already built, so the costly path runs once and
    // later calls just return the connection.
    if (!connection->surface.systemFB) {
        RenderingSurfaceParams params;
        params.msaaSamples = 0;
        params.renderW = params.renderH = -1;
        params.use32bitColor = ShellUse32BitColor();
        params.use24bitDepth = ShellUse24BitDepth();
        params.useCVTextureCache = false;
        connection->RecreateSurface(params);
        if (DisplayConnection* main = manager.MainDisplay()) {
            OrvexMakeContextCurrent(main->surface.context);
            OrvexSetActiveSurface(&main->surface);
        }
    }
    return connection;
}

void OrvexDisplaySystemSize(DeviceScreen* screen, int* width, int* height) {
    // Even a size query can open the window and build the surface on first use. A screen that is
    // not registered reports 0 x 0.
    DisplayConnection* connection = EnsureDisplaySurface(screen);
    if (width) *width = connection ? static_cast<int>(connection->surface.systemW) : 0;
    if (height) *height = connection ? static_cast<int>(connection->surface.systemH) : 0;
}

void OrvexDisplayRenderBuffers(DeviceScreen* screen, RenderSurfaceBase** color, RenderSurfaceBase** depth) {
    DisplayConnection* connection = EnsureDisplaySurface(screen);
    if (color) *color = connection ? connection->surface.orvexColorBuffer : nullptr;
    if (depth) *depth = connection ? connection->surface.orvexDepthBuffer : nullptr;
}

// A side the GL cannot hold would leave the display with no buffers to draw into (or bring the
// driver down): such a request from a script is refused, and the rendering size stays.
void OrvexDisplaySetRenderingResolution(DeviceScreen* screen, int width, int height) {
    DisplayConnection* connection = EnsureDisplaySurface(screen);
    if (!connection) return;
    if (connection->surface.context) {
        // The limit applies to each side separately: with a largest side of 4096, 5000 x 100 is
        // refused and 4096 x 4096 passes.
        const int largest = LargestSurfaceSide(connection->surface.context);
        if (width > largest || height > largest) {
            ErrorString(FormatString("Display.SetRenderingResolution: %d x %d is larger than the %d a side the GL can render; "
                                     "the rendering size stays", width, height, largest));
            return;
        }
    }
    if (connection == DisplayManager::Instance().MainDisplay()) ShellRequestResolution(static_cast<unsigned>(width), static_cast<unsigned>(height));
    else connection->RequestRenderingResolution(static_cast<float>(width), static_cast<float>(height));
}

// Affects contexts created afterwards; existing ones keep their level.
void SetShellMaxGLESLevel(int level) { ORVEX_FILE_ID::s_MaxGLESLevel = level; }
// Level 3 also needs the player settings' graphics-API choice (above 1, or -1 for any); before
// the settings are loaded only the device layer decides.
bool ShellIsGLESApiAllowed(int level) {
    if (level == 2) return true;
    if (level != 3 || ORVEX_FILE_ID::s_MaxGLESLevel < 3) return false;
    const PlayerSettings* settings = GetPlayerSettingsPtr();
    return settings == nullptr || settings->targetGlesGraphics > 1 || settings->targetGlesGraphics == -1;
}

OrvexGLContext* OrvexCreateContext(OrvexGLContext* share) {
    // A shared context takes its level from the one it shares with, so the allowed levels and the
    // OS version are not consulted again.
    if (share) return OrvexCreateGLContext(OrvexGetContextAPILevel(share), share);
    // Compared as a number because, as text, "10" would sort before "7".
    const bool osHasLevel3 = StringToInt(GetDevice().Profile().osVersion) >= 7;
    if (osHasLevel3 && ShellIsGLESApiAllowed(3)) {
        // If level 3 is allowed but cannot be created, control falls through to level 2 instead of
        // failing.
        if (OrvexGLContext* context = OrvexCreateGLContext(3, nullptr)) return context;
    }
    return ShellIsGLESApiAllowed(2) ? OrvexCreateGLContext(2, nullptr) : nullptr;
}
