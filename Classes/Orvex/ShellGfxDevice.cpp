/*
 * Ties the engine's graphics device to the shell's GL context. The service table installed here
 * leads the engine's request for a device back to ShellCreateGfxDevice, and a context-loss event
 * leads to ShellRecoverLostContext, which rebuilds the main display's surface in place. Table and
 * handler have to be installed before either is needed.
 */
#include "Classes/Orvex/ShellGfxDevice.h"

#include "Classes/Orvex/DisplayManager.h"
#include "Classes/Orvex/GlesHelper.h"
#include "Classes/Orvex/ShellRenderSurfaces.h"
#include "Classes/OrvexAppControllerRendering.h"
#include "Classes/PlatformQueries.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/GL/GLContext.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GfxDeviceShellServices.h"
#include "Runtime/GfxDevice/GLES20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/GLES30/GfxDeviceGLES30.h"

namespace { namespace ORVEX_FILE_ID {

void PresentMainDisplay() {
    // Without a device there are no frame statistics, so the present reports nothing.
    if (IsGfxDevice()) ShellReportFrameStats(GetGfxDevice().GetFrameStats());
}

}}  // namespace ::ORVEX_FILE_ID

GfxDevice* ShellCreateGfxDevice() {
    // An apiLevel left at 0 matches neither test below, so the caller gets null instead of a
    // device.
    int width = 0, height = 0, apiLevel = 0;
    OrvexInitGLContext(nullptr, &width, &height, &apiLevel);
    GetRenderManager().SetWindowRect(RenderWindowRect(0.0f, 0.0f, float(width), float(height)));
    if (apiLevel == 3) return CreateGfxDeviceGLES30();
    if (apiLevel == 2) return CreateGfxDeviceGLES20();
    return nullptr;
}

void InstallShellGfxDeviceServices() {
    GfxDeviceShellServices services;
    services.createGraphicsDevice = &ShellCreateGfxDevice;
    services.presentGLSurface = &ORVEX_FILE_ID::PresentMainDisplay;
    services.getPhysicalMemoryMB = &GetPhysicalMemoryMB;
    services.deviceGeneration = &GetDeviceGenerationCode;
    services.isSystemVersionInRange = &IsSystemVersionInRange;
    SetGfxDeviceShellServices(services);
    GetDevice().SetServiceEventHandler(DeviceEventKind::kContextLoss, [](const DeviceEvent&) { ShellRecoverLostContext(); });
}

void ShellRecoverLostContext() {
    DisplayConnection* main = DisplayManager::Instance().MainDisplay();
    if (main == nullptr || main->surface.context == nullptr) {
        LogString("GL context lost before the main display had one: nothing to make again");
        return;
    }
    OrvexRenderingSurface& surface = main->surface;
    if (!OrvexDropGLContext(surface.context)) return;
    // The buffers and the engine's surfaces over them come first, so that what the reload binds
    // or clears is the new back buffer; they are registered again after it, which forgot every
    // framebuffer.
    main->RecreateSurface(ForgetLostRenderingSurface(surface));
    // The reload needs the rebuilt back buffer active and the context current. The same call after
    // UpdateEngineSurfaces makes the pair active once more, now that its framebuffer is registered
    // again.
    OrvexSetActiveSurface(&surface);
    OrvexContextScope scope(surface.context);
    if (IsGfxDevice()) GetGfxDevice().ReloadResources();
    UpdateEngineSurfaces(surface);
    OrvexSetActiveSurface(&surface);
}
