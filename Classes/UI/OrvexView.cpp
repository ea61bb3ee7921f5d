/*
 * Keeps the main display's GL surface in step with the view's size and the wanted graphics
 * settings. A layout records the new size, hands it to the screen state in pixels and raises a
 * rebuild flag if the size changed. DidRotate and RecreateGLESSurfaceIfNeeded act on that flag,
 * and RecreateGLESSurface lowers it. A rotation must therefore run WillRotateTo, then the layout,
 * then DidRotate. Touches go straight on to the shell.
 */
#include "Classes/UI/OrvexView.h"

#include "Classes/Orvex/DisplayManager.h"
#include "Classes/Orvex/ShellGraphicsSettings.h"
#include "Classes/Orvex/ShellRenderSurfaces.h"
#include "Classes/OrvexAppController.h"
#include "Classes/OrvexAppControllerRendering.h"
#include "Classes/PluginBase/RenderPluginDelegate.h"
#include "Classes/ShellEngine.h"
#include "Classes/TouchTable.h"
#include "Classes/UI/Orientation.h"
#include "Classes/UI/ScreenManagerIPhone.h"
#include "Platform/Device/NotificationCenter.h"

const char* const kOrvexViewWillRotate = "kOrvexViewWillRotate";
const char* const kOrvexViewDidRotate = "kOrvexViewDidRotate";

// The window creates the view and this class keeps a plain pointer, which its destructor does not
// release.
GLView::GLView(DeviceWindow* window, const DeviceRect& frame, float scale) : m_View(window->CreateView("OrvexView", frame, nullptr)) {
    m_View->contentScale = scale;
}

OrvexView::OrvexView(DeviceWindow* window, const DeviceRect& frame, float scale) : GLView(window, frame, scale) {
    View()->multipleTouch = true;
    View()->exclusiveTouch = true;
    // Touches on the views measured in the main view's coordinates map through this one.
    SetTouchMainView(View());
    // Records the first size without raising the rebuild flag, so a first layout with the same
    // bounds asks for nothing. It reads contentScale, which the base constructor has set by now.
    OnUpdateSurfaceSize(frame.width, frame.height);
}

OrvexView* OrvexView::InitFromMainScreen(DeviceWindow* window) {
    const DeviceScreen* screen = window->screen;
    const DeviceRect bounds = screen ? screen->bounds : DeviceRect();
    return new OrvexView(window, bounds, screen ? screen->scale : 1.0f);
}

void OrvexView::OnUpdateSurfaceSize(float width, float height) {
    m_SurfaceSize[0] = width;
    m_SurfaceSize[1] = height;
    const float scale = View()->contentScale;
    // The member keeps the unscaled size, while the screen state gets pixels with fractions cut
    // off: 320 by 480 at scale 2 is passed on as 640 by 960.
    ShellUpdateScreenSize(static_cast<unsigned>(width * scale), static_cast<unsigned>(height * scale),
                          EngineOrientationFromInterface(ContentOrientation()));
}

void OrvexView::LayoutSubviews() {
    const DeviceRect& bounds = View()->bounds;
    // The comparison must come before OnUpdateSurfaceSize, which overwrites the old size. The flag
    // is only raised here, so an earlier pending rebuild is not lost.
    if (bounds.width != m_SurfaceSize[0] || bounds.height != m_SurfaceSize[1]) m_RecreateView = true;
    OnUpdateSurfaceSize(bounds.width, bounds.height);
}

void OrvexView::WillRotateTo(int orientation) {
    // Stored before anyone is told, so plug-ins and observers that ask for ContentOrientation get
    // the new value.
    m_CurOrientation = orientation;
    RenderPluginArgument argument;
    argument.orientation = orientation;
    OrvexRenderDelegatePerformWithArg(kRenderOrientationChange, argument);
    GetNotificationCenter().Post(kOrvexViewWillRotate, this);
}

void OrvexView::DidRotate() {
    if (m_RecreateView) {
        RecreateGLESSurface();
        // Runs one pass of the player loop on the new surface before observers hear that the
        // rotation is over.
        ShellPlayerLoopWithInput();
    }
    GetNotificationCenter().Post(kOrvexViewDidRotate, this);
}

void OrvexView::RecreateGLESSurfaceIfNeeded() {
    DisplayConnection* main = DisplayManager::Instance().MainDisplay();
    if (!main) return;
    const OrvexRenderingSurface& s = main->surface;
    unsigned renderW = 0, renderH = 0, systemW = 0, systemH = 0;
    ShellGetRenderingSize(&renderW, &renderH);
    ShellGetSystemSize(&systemW, &systemH);
    bool same = s.use32bitColor == ShellUse32BitColor() && s.use24bitDepth == ShellUse24BitDepth() && s.targetW == renderW &&
                s.targetH == renderH && s.systemW == systemW && s.systemH == systemH;
    // The sample count is compared only where multisampling exists. Elsewhere a count that never
    // matched would force a rebuild at every call.
    if (GetOrvexGLExtensionFlags().multisample) same = same && s.msaaSamples == ShellMSAASampleCount();
    if (same && !m_RecreateView) return;
    RecreateGLESSurface();
}

void OrvexView::RecreateGLESSurface() {
    OrvexAppController* controller = OrvexGetAppController();
    DisplayConnection* main = DisplayManager::Instance().MainDisplay();
    if (controller && controller->GfxInited() && main) {
        unsigned renderW = 0, renderH = 0;
        ShellGetRenderingSize(&renderW, &renderH);
        RenderingSurfaceParams params;
        params.msaaSamples = ShellMSAASampleCount();
        params.renderW = static_cast<int>(renderW);
        params.renderH = static_cast<int>(renderH);
        params.use32bitColor = ShellUse32BitColor();
        params.use24bitDepth = ShellUse24BitDepth();
        params.useCVTextureCache = false;
        RenderPluginArgument argument;
        // Points at a local variable, so a plug-in may use the parameters only during the call.
        argument.params = &params;
        OrvexRenderDelegatePerformWithArg(kRenderBeforeSurfaceRecreate, argument);
        main->RecreateSurface(params);
        OrvexSetActiveSurface(&main->surface);
        // Takes the size the surface really got, not the one asked for, so that touches and the
        // render window match it.
        ShellSetRenderingSize(main->surface.targetW, main->surface.targetH);
        OrvexRenderDelegatePerform(kRenderAfterSurfaceRecreate);
        if (controller->EngineStarted()) {
            // Draws a frame into the new surface and finishes it before returning; before the
            // engine has started, this is skipped.
            OrvexRenderUnpresentedFrame();
            ShellFinishRendering();
        }
    }
    // Lowered even when the graphics or the main display were not there and nothing was rebuilt.
    m_RecreateView = false;
}

void OrvexView::TouchesBegan(const ShellTouchSet& touches, const ShellTouchEvent& event) { ShellTouchesBegan(touches, event); }

void OrvexView::TouchesEnded(const ShellTouchSet& touches, const ShellTouchEvent& event) { ShellTouchesEnded(touches, event); }

void OrvexView::TouchesCancelled(const ShellTouchSet& touches, const ShellTouchEvent& event) {
    ShellTouchesCancelled(touches, event);
}

void OrvexView::TouchesMoved(const ShellTouchSet& touches, const ShellTouchEvent& event) { ShellTouchesMoved(touches, event); }
