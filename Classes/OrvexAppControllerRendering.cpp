/*
 * Runs the display-link tick and decides whether a drawn frame reaches the main display.
 * Presenting is not a step of the tick for that display: the graphics device reports back through
 * ShellReportFrameStats to OrvexNotifyPresent, which asks ShellShouldPresent first. That answer
 * combines the controller's state flags with a flag held here around an unpresented frame. Target
 * frame rates are turned into whole numbers of refreshes between ticks, by separate rules for
 * creation and for later changes.
 */
#include "Classes/OrvexAppControllerRendering.h"

#include "Classes/Orvex/DisplayManager.h"
#include "Classes/OrvexAppController.h"
#include "Classes/PlatformQueries.h"
#include "Classes/ShellEngine.h"
#include "Classes/UI/OrvexAppControllerViewHandling.h"
#include "Classes/UI/OrvexView.h"
#include "Classes/UI/ScreenManagerIPhone.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/GL/GLContext.h"
#include "Runtime/GfxDevice/GfxDeviceStats.h"

namespace { namespace ORVEX_FILE_ID {

bool s_InUnpresentedFrame = false;

}}  // namespace ::ORVEX_FILE_ID

int ShellTargetFrameRate(int targetFrameRate) {
    if (targetFrameRate <= 0) return 30;
    return targetFrameRate > 60 ? 60 : targetFrameRate;
}

int DisplayLinkIntervalAtCreation(int targetFrameRate) {
    // The fraction is dropped: a target of 25 gives 2.4 and so 2 refreshes, 45 gives 1, and 0 is
    // first taken as 30 and gives 2.
    const int interval = static_cast<int>(60.0 / ShellTargetFrameRate(targetFrameRate));
    // The clamp above keeps this at 1 or more.
    return interval < 1 ? 1 : interval;
}

int DisplayLinkIntervalOnChange(int targetFrameRate) {
    // Unlike at creation, 0 or less means every refresh, not 30 frames a second.
    if (targetFrameRate < 1) return 1;
    const int interval = static_cast<int>(60.0f / static_cast<float>(targetFrameRate));
    // Targets are not capped on this path: 120 gives 0.5, cut to 0, and is raised to 1 here.
    return interval < 1 ? 1 : interval;
}

int DisplayTicksToNextFrame() {
    const HeadlessDevice& device = GetDevice();
    const int interval = device.GetDisplayLink().frameInterval;
    // With an interval of 2, tick 5 gives 1 and tick 4 gives 2: on a multiple of the interval the
    // result is the full interval, not 0. The interval is a divisor and must not be 0.
    return interval - static_cast<int>(device.TickCount() % interval);
}

OrvexContextScope::OrvexContextScope(OrvexGLContext* context) : m_Previous(OrvexGetCurrentContext()), m_Context(context) {
    if (m_Context != m_Previous) OrvexMakeContextCurrent(m_Context);
}

OrvexContextScope::~OrvexContextScope() {
    // Compares the two saved pointers, not the context current now, so a scope that changed
    // nothing on entry restores nothing on exit.
    if (m_Previous != m_Context) OrvexMakeContextCurrent(m_Previous);
}

void OrvexPrepareMainFrame() {
    OrvexView* view = GetOrvexViewHierarchy().orvexView.get();
    if (!view) return;
    const int requested = ShellRequestedOrientation();
    // 5 is the auto-rotation request, which leaves the view as it is. Turning comes before the
    // surface check, so the check sees the view already turned.
    if (requested != 5 && requested != view->ContentOrientation()) OrientOrvex(requested);
    view->RecreateGLESSurfaceIfNeeded();
}

void ShellDisplayLinkTick(const ShellRenderingState& state, const ShellFrameSteps& steps) {
    if (state.paused) return;
    if (steps.bindMainSurface) steps.bindMainSurface();
    if (steps.prepareFrame) steps.prepareFrame();
    if (!state.playerPaused) {
        if (steps.updateInput) steps.updateInput();
        if (steps.playerLoop) steps.playerLoop();
    }
    // Runs with the player paused too; only input and the player loop are held back.
    if (steps.presentOtherDisplays) steps.presentOtherDisplays();
    // The step before may leave another display's surface bound.
    if (steps.bindMainSurface) steps.bindMainSurface();
}

bool ShellShouldPresent(const ShellRenderingState& state) {
    return !state.inSurfaceRecreate && !state.paused && !ORVEX_FILE_ID::s_InUnpresentedFrame;
}

void OrvexRenderUnpresentedFrame() {
    bool& flag = ORVEX_FILE_ID::s_InUnpresentedFrame;
    // The earlier value is put back instead of false, so a nested call does not end the outer
    // frame's suppression.
    const bool outer = flag;
    flag = true;
    ShellPlayerLoopWithInput();
    flag = outer;
}

void OrvexNotifyPresent(const OrvexFrameStats*) {
    OrvexAppController* controller = OrvexGetAppController();
    if (!controller || !ShellShouldPresent(controller->RenderingState())) return;
    if (DisplayConnection* main = controller->MainDisplay()) main->Present();
}

// The display link is the application controller's: without one there is nothing to retune.
void OrvexNotifyFramerateChange(int targetFrameRate) {
    if (OrvexGetAppController() == nullptr) return;
    GetDevice().SetFrameInterval(DisplayLinkIntervalOnChange(targetFrameRate));
}

void ShellReportFrameStats(GfxDeviceStats& deviceStats) {
    OrvexFrameStats stats;
    stats.timeSinceStartup = GetTimeSinceStartup();
    stats.clientFrameTime = deviceStats.GetClientFrameTime();
    const GfxDeviceStats::DrawStats& draws = deviceStats.GetDrawStats();
    stats.drawCalls = draws.calls;
    stats.triangles = draws.tris;
    stats.vertices = draws.verts;
    stats.batches = draws.batches;
    stats.drawTime = draws.drawTime;
    // The record lives on this stack frame, so the pointer is good only during the call.
    OrvexNotifyPresent(&stats);
}
