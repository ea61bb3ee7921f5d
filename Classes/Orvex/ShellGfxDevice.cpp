#include "Classes/Orvex/ShellGfxDevice.h"

#include "Classes/Orvex/DisplayManager.h"
#include "Classes/OrvexAppControllerRendering.h"
#include "Classes/PlatformQueries.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GfxDeviceShellServices.h"
#include "Runtime/GfxDevice/GLES20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/GLES30/GfxDeviceGLES30.h"

namespace { namespace ORVEX_FILE_ID {

void PresentMainDisplay() {
    if (IsGfxDevice()) ShellReportFrameStats(GetGfxDevice().GetFrameStats());
}

}}  // namespace ::ORVEX_FILE_ID

GfxDevice* ShellCreateGfxDevice() {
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
}
