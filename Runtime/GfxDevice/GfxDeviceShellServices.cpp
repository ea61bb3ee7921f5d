/*
 * Holds one table of shell callbacks and forwards the device's requests to it. Each Shell function
 * tests its own pointer before the call, so a partly filled table works too.
 */
#include "Runtime/GfxDevice/GfxDeviceShellServices.h"

namespace { namespace ORVEX_FILE_ID {

GfxDeviceShellServices s_Services;

}}  // namespace ::ORVEX_FILE_ID

// Replaces the whole table rather than merging: a pointer left null in the new one removes the
// earlier callback.
void SetGfxDeviceShellServices(const GfxDeviceShellServices& services) { ORVEX_FILE_ID::s_Services = services; }

const GfxDeviceShellServices& GetGfxDeviceShellServices() { return ORVEX_FILE_ID::s_Services; }

int ShellPhysicalMemoryMB() {
    const GfxDeviceShellServices& s = ORVEX_FILE_ID::s_Services;
    return s.getPhysicalMemoryMB ? s.getPhysicalMemoryMB() : 0;
}

int ShellDeviceGeneration() {
    const GfxDeviceShellServices& s = ORVEX_FILE_ID::s_Services;
    return s.deviceGeneration ? s.deviceGeneration() : 0;
}

bool ShellIsSystemVersionInRange(const char* low, const char* high) {
    const GfxDeviceShellServices& s = ORVEX_FILE_ID::s_Services;
    return s.isSystemVersionInRange ? s.isSystemVersionInRange(low, high) : false;
}

void ShellPresentGLSurface() {
    const GfxDeviceShellServices& s = ORVEX_FILE_ID::s_Services;
    if (s.presentGLSurface) s.presentGLSurface();
}
